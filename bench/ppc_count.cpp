// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// Calls one routine for counting the PowerPC instructions it executes under
// qemu-ppc, in one of three ways:
//   ppc_count ROUTINE PATTERN u|c|x CALLS [LENGTH]
//     a pair of strings (4 KiB unless LENGTH says) CALLS times.  Run once
//     with 0 calls and once with K: the difference, over K times the
//     positions compared, is the cost of one position.  It prints the
//     positions one call compares.  PATTERN: identical, alternate-case,
//     random-case, every-byte, first-only.
//   ppc_count ROUTINE differ u|c|x
//     each of a list of short pairs that differ, once, with a call of
//     count_mark() after each, so that the trace splits into calls.  It
//     prints the pairs' names, one a line.
//   ppc_count ROUTINE option-parsing|directory-lookup
//     every lookup of the workload (bench/inputs.h) once.  It prints the
//     number of lookups.
// ROUTINE: routine (velkns_strncasecmp), checked (the straightforward loop,
// with the same null checks) or plain (that loop alone).  The count n: u
// the largest size_t, c the length + 1 (the NUL ends the scan), x the
// length (the count ends it).
#include "inputs.h"

#include <velk/velk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int velkns_strncasecmp_baseline(const char *, const char *, size_t);
extern "C" int velkns_strncasecmp_plain(const char *, const char *, size_t);
extern "C" void velkns_kern_assert(const char *, ...) {}

// Where one call ends in the trace.
extern "C" __attribute__((noinline)) void count_mark() { __asm__ volatile(""); }

namespace {

using Routine = int (*)(const char *, const char *, size_t);

// Short pairs that differ: the first byte (another keyword, another
// directory entry), the third, and the third after a case pair, with each
// byte in either case and either the larger.
struct Differ {
  const char *name, *s1, *s2;
};
const Differ kDiffer[] = {
    {"1st byte b/d", "barchive", "darchive"},  {"1st byte d/b", "darchive", "barchive"},
    {"1st byte b/D", "barchive", "Darchive"},  {"1st byte d/B", "darchive", "Barchive"},
    {"1st byte B/d", "Barchive", "darchive"},  {"1st byte D/b", "Darchive", "barchive"},
    {"1st byte B/D", "Barchive", "Darchive"},  {"1st byte D/B", "Darchive", "Barchive"},
    {"1st byte 0/b", "0archive", "barchive"},  {"1st byte b/0", "barchive", "0archive"},
    {"1st byte 0/B", "0archive", "Barchive"},  {"1st byte B/0", "Barchive", "0archive"},
    {"1st byte NUL/b", "", "barchive"},        {"1st byte NUL/B", "", "Barchive"},
    {"3rd byte b/d", "kebwords", "kedwords"},  {"3rd byte d/b", "kedwords", "kebwords"},
    {"3rd byte b/D", "kebwords", "keDwords"},  {"3rd byte d/B", "kedwords", "keBwords"},
    {"3rd byte B/d", "keBwords", "kedwords"},  {"3rd byte D/b", "keDwords", "kebwords"},
    {"3rd byte B/D", "keBwords", "keDwords"},  {"3rd byte D/B", "keDwords", "keBwords"},
    {"3rd, pair first, b/d", "kebwords", "Kedwords"},
    {"3rd, pair first, b/D", "kebwords", "KeDwords"},
};

size_t count_for(char mode, size_t length) {
  return mode == 'u' ? SIZE_MAX : mode == 'c' ? length + 1 : length;
}

int differ(Routine f, char mode) {
  volatile int sink = 0;
  for (const Differ &d : kDiffer) {
    const size_t length = std::max(std::strlen(d.s1), std::strlen(d.s2));
    sink = sink + f(d.s1, d.s2, count_for(mode, length));
    count_mark();
  }
  for (const Differ &d : kDiffer) std::printf("%s\n", d.name);
  return 0;
}

int workload(Routine f, const bench::Workload &w) {
  // The answers first, from the reference, outside what is counted.
  std::vector<int> want;
  for (const std::string &q : w.queries)
    want.push_back(bench::lookup(w, q, [](const char *a, const char *b, size_t n) {
      return velk_cases::reference(a, b, n);
    }));
  int wrong = 0;
  for (size_t i = 0; i < w.queries.size(); i++) wrong += bench::lookup(w, w.queries[i], f) != want[i];
  std::printf("%zu\n", w.queries.size());
  if (wrong != 0) std::fprintf(stderr, "ppc_count: %d lookups found the wrong row\n", wrong);
  return wrong == 0 ? 0 : 1;
}

int usage() {
  std::fprintf(stderr,
               "usage: ppc_count routine|checked|plain PATTERN u|c|x CALLS [LENGTH]\n"
               "       ppc_count routine|checked|plain differ u|c|x\n"
               "       ppc_count routine|checked|plain option-parsing|directory-lookup\n");
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) return usage();
  Routine f = std::strcmp(argv[1], "routine") == 0   ? velkns_strncasecmp
              : std::strcmp(argv[1], "checked") == 0 ? velkns_strncasecmp_baseline
              : std::strcmp(argv[1], "plain") == 0   ? velkns_strncasecmp_plain
                                                     : nullptr;
  if (f == nullptr) return usage();
  if (argc == 3 && std::strcmp(argv[2], "option-parsing") == 0)
    return workload(f, bench::option_parsing());
  if (argc == 3 && std::strcmp(argv[2], "directory-lookup") == 0)
    return workload(f, bench::directory_lookup());
  if (argc < 4) return usage();
  const char mode = argv[3][0];
  if ((mode != 'u' && mode != 'c' && mode != 'x') || argv[3][1] != 0) return usage();
  if (argc == 4 && std::strcmp(argv[2], "differ") == 0) return differ(f, mode);
  if (argc != 5 && argc != 6) return usage();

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
  if (p == nullptr) {
    std::fprintf(stderr, "ppc_count: unknown pattern %s\n", argv[2]);
    return 2;
  }
  const long calls = std::strtol(argv[4], nullptr, 10);

  bench::Rng rng(0x5eed);
  const size_t length = argc == 6 ? std::strtoul(argv[5], nullptr, 10) : 4096;
  bench::Pair pair = bench::make_pair(*p, length, rng);
  pair.n = count_for(mode, length);
  // The same work in every run but the calls themselves.
  const size_t positions = bench::positions(pair);
  volatile int sink = 0;
  for (long i = 0; i < calls; i++) sink = sink + f(pair.s1.c_str(), pair.s2.c_str(), pair.n);
  std::printf("%zu\n", positions);
  return sink == 0 ? 0 : 1;
}
