// Calls one routine on a pair of strings (4 KiB unless LENGTH says) a given
// number of times, for counting the PowerPC instructions it executes under
// qemu-ppc.  Run once with 0 calls and once with K: the difference, over K
// times the positions compared, is the cost of one position.  It prints the
// positions one call compares.
//   ppc_count routine|baseline PATTERN u|c|x CALLS [LENGTH]
// PATTERN: identical, alternate-case, random-case, every-byte, first-only.
// The count n: u the largest size_t, c the length + 1 (the NUL ends the
// scan), x the length (the count ends it).
#include "inputs.h"

#include <velk/velk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int velkns_strncasecmp_baseline(const char *, const char *, size_t);
extern "C" void velkns_kern_assert(const char *, ...) {}

int main(int argc, char **argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: ppc_count routine|baseline PATTERN u|c|x CALLS [LENGTH]\n");
    return 2;
  }
  int (*f)(const char *, const char *, size_t) =
      std::strcmp(argv[1], "baseline") == 0 ? velkns_strncasecmp_baseline : velkns_strncasecmp;
  const struct {
    const char *name;
    bench::Pattern pattern;
  } patterns[] = {{"identical", bench::Pattern::kIdentical},
                  {"alternate-case", bench::Pattern::kAlternate},
                  {"random-case", bench::Pattern::kRandomCase},
                  {"every-byte", bench::Pattern::kEveryByte},
                  {"first-only", bench::Pattern::kFirstOnly}};
  const bench::Pattern *p = nullptr;
  for (const auto &c : patterns)
    if (std::strcmp(argv[2], c.name) == 0) p = &c.pattern;
  const char mode = argv[3][0];
  if (p == nullptr || (mode != 'u' && mode != 'c' && mode != 'x')) {
    std::fprintf(stderr, "ppc_count: unknown pattern or mode\n");
    return 2;
  }
  const long calls = std::strtol(argv[4], nullptr, 10);

  bench::Rng rng(0x5eed);
  const size_t length = argc == 6 ? std::strtoul(argv[5], nullptr, 10) : 4096;
  bench::Pair pair = bench::make_pair(*p, length, rng);
  pair.n = mode == 'u' ? SIZE_MAX : mode == 'c' ? length + 1 : length;
  // The same work in every run but the calls themselves.
  const size_t positions = bench::positions(pair);
  volatile int sink = 0;
  for (long i = 0; i < calls; i++) sink = sink + f(pair.s1.c_str(), pair.s2.c_str(), pair.n);
  std::printf("%zu\n", positions);
  return sink == 0 ? 0 : 1;
}
