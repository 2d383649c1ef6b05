// Calls one routine on a pair of strings (4 KiB unless LENGTH says) a given
// number of times, for counting the PowerPC instructions it executes under
// qemu-ppc.  Run once with 0 calls and once with K: the difference, over K
// times the positions compared, is the cost of one position.
//   ppc_count routine|baseline identical|alternate-case|random-case CALLS [LENGTH]
#include "inputs.h"

#include <velk/velk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int velkns_strncasecmp_baseline(const char *, const char *, size_t);
extern "C" void velkns_kern_assert(const char *, ...) {}

int main(int argc, char **argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: ppc_count routine|baseline PATTERN CALLS [LENGTH]\n");
    return 2;
  }
  int (*f)(const char *, const char *, size_t) =
      std::strcmp(argv[1], "baseline") == 0 ? velkns_strncasecmp_baseline : velkns_strncasecmp;
  bench::Pattern p = bench::Pattern::kIdentical;
  if (std::strcmp(argv[2], "alternate-case") == 0) p = bench::Pattern::kAlternate;
  else if (std::strcmp(argv[2], "random-case") == 0) p = bench::Pattern::kRandomCase;
  const long calls = std::strtol(argv[3], nullptr, 10);

  bench::Rng rng(0x5eed);
  const size_t length = argc == 5 ? std::strtoul(argv[4], nullptr, 10) : 4096;
  const bench::Pair pair = bench::make_pair(p, length, rng);
  // The same work in every run but the calls themselves.
  const size_t positions = bench::positions(pair);
  volatile int sink = 0;
  for (long i = 0; i < calls; i++) sink = sink + f(pair.s1.c_str(), pair.s2.c_str(), pair.n);
  std::printf("%zu\n", positions);
  return sink == 0 ? 0 : 1;
}
