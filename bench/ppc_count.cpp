// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// Runs the calls whose instructions bench/ppc-insns (and bench/isa-branches)
// count under qemu-user, which with -singlestep logs every instruction it
// executes, with the symbol it lies in:
//   ppc_count positions|calls|differ|workloads
// Each measurement is a run of calls of one routine, followed by a call of
// count_mark(), so that the log splits into measurements; for each it
// prints one line, in the same order:
//   ROW <tab> MODE <tab> ROUTINE <tab> DIVISOR
// and the figure is the routine's own instructions in that part of the
// log over DIVISOR.
//   positions  each PATTERN on 4 KiB strings, one call: instructions per
//              compared position (DIVISOR: the positions it compares)
//   calls      short strings, the lengths calls() lists: per call
//              (DIVISOR 1)
//   differ     short pairs that differ (kDiffer): per call
//   workloads  every lookup of the two workloads of bench/inputs.h: per
//              lookup (DIVISOR: the lookups); MODE is "-"
// MODE is the count n: u the largest size_t, c the length + 1 (the NUL
// ends the scan), x the length (the count ends it).  ROUTINE: routine
// (velkns_strncasecmp), portable (the portable scan built beside a
// machine's own, where there is one), checked (the straightforward loop,
// with the same null checks) and plain (that loop alone).
#include "inputs.h"

#include <velk/velk.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" int velkns_strncasecmp_baseline(const char *, const char *, size_t);
extern "C" int velkns_strncasecmp_plain(const char *, const char *, size_t);
#ifdef VELK_TEST_PORTABLE_SCAN
extern "C" int velkns_strncasecmp_portable(const char *, const char *, size_t);
#endif
extern "C" void velkns_kern_assert(const char *, ...) {}

// Where one measurement ends in the log.
extern "C" __attribute__((noinline)) void count_mark() { __asm__ volatile(""); }

namespace {

using Routine = int (*)(const char *, const char *, size_t);

const struct {
  const char *name;
  Routine f;
} kRoutines[] = {
    {"routine", velkns_strncasecmp},
#ifdef VELK_TEST_PORTABLE_SCAN
    {"portable", velkns_strncasecmp_portable},
#endif
    {"checked", velkns_strncasecmp_baseline},
    {"plain", velkns_strncasecmp_plain},
};

const char kModes[] = {'u', 'c', 'x'};

size_t count_for(char mode, size_t length) {
  return mode == 'u' ? SIZE_MAX : mode == 'c' ? length + 1 : length;
}

volatile int sink;

void measured(const char *row, char mode, const char *routine, size_t divisor) {
  count_mark();
  std::printf("%s\t%c\t%s\t%zu\n", row, mode, routine, divisor);
}

const struct {
  const char *name;
  bench::Pattern pattern;
} kPatterns[] = {{"identical", bench::Pattern::kIdentical},
                 {"alternate-case", bench::Pattern::kAlternate},
                 {"random-case", bench::Pattern::kRandomCase},
                 {"every-byte", bench::Pattern::kEveryByte},
                 {"first-only", bench::Pattern::kFirstOnly}};

// One call a measurement: the code is deterministic, so one is exact.
int positions() {
  for (const auto &p : kPatterns) {
    bench::Rng rng(0x5eed);
    bench::Pair pair = bench::make_pair(p.pattern, 4096, rng);
    for (char mode : kModes) {
      pair.n = count_for(mode, 4096);
      const size_t compared = bench::positions(pair);
      for (const auto &r : kRoutines) {
        sink = sink + r.f(pair.s1.c_str(), pair.s2.c_str(), pair.n);
        measured(p.name, mode, r.name, compared);
      }
    }
  }
  return 0;
}

// Identical bytes at every length up to 16 and at two longer ones, where
// the fixed cost and the tail are the figure, and case differing at every
// other byte at a keyword's lengths.
int calls() {
  struct Call {
    std::string name;
    bench::Pattern pattern;
    size_t length;
  };
  std::vector<Call> list;
  for (size_t length : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 32, 64})
    list.push_back({std::to_string(length) + " identical", bench::Pattern::kIdentical, length});
  for (size_t length : {8, 16})
    list.push_back({std::to_string(length) + ", every other byte's case differing",
                    bench::Pattern::kAlternate, length});
  for (const Call &c : list) {
    bench::Rng rng(0x5eed);
    bench::Pair pair = bench::make_pair(c.pattern, c.length, rng);
    for (char mode : kModes) {
      pair.n = count_for(mode, c.length);
      for (const auto &r : kRoutines) {
        sink = sink + r.f(pair.s1.c_str(), pair.s2.c_str(), pair.n);
        measured(c.name.c_str(), mode, r.name, 1);
      }
    }
  }
  return 0;
}

// Short pairs that differ: the first byte (another keyword, another
// directory entry), the third, and the third after a case pair at the
// first (a capitalised keyword that then differs), with each byte in
// either case and either the larger; the row names s1's byte and s2's.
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
    {"3rd after K/k, b/d", "Kebwords", "kedwords"},
    {"3rd after K/k, d/b", "Kedwords", "kebwords"},
    {"3rd after K/k, b/D", "Kebwords", "keDwords"},
    {"3rd after K/k, d/B", "Kedwords", "keBwords"},
    {"3rd after K/k, B/d", "KeBwords", "kedwords"},
    {"3rd after K/k, D/b", "KeDwords", "kebwords"},
    {"3rd after K/k, B/D", "KeBwords", "keDwords"},
    {"3rd after K/k, D/B", "KeDwords", "keBwords"},
    {"3rd after k/K, b/d", "kebwords", "Kedwords"},
    {"3rd after k/K, d/b", "kedwords", "Kebwords"},
    {"3rd after k/K, b/D", "kebwords", "KeDwords"},
    {"3rd after k/K, d/B", "kedwords", "KeBwords"},
    {"3rd after k/K, B/d", "keBwords", "Kedwords"},
    {"3rd after k/K, D/b", "keDwords", "Kebwords"},
    {"3rd after k/K, B/D", "keBwords", "KeDwords"},
    {"3rd after k/K, D/B", "keDwords", "KeBwords"},
};

int differ() {
  for (const Differ &d : kDiffer) {
    const size_t length = std::max(std::strlen(d.s1), std::strlen(d.s2));
    for (char mode : kModes)
      for (const auto &r : kRoutines) {
        sink = sink + r.f(d.s1, d.s2, count_for(mode, length));
        measured(d.name, mode, r.name, 1);
      }
  }
  return 0;
}

int workloads() {
  int wrong = 0;
  for (const bench::Workload &w : {bench::option_parsing(), bench::directory_lookup()}) {
    // The answers, from the reference, where no routine is counted.
    std::vector<int> want, got(w.queries.size());
    for (const std::string &q : w.queries)
      want.push_back(bench::lookup(w, q, [](const char *a, const char *b, size_t n) {
        return velk_cases::reference(a, b, n);
      }));
    for (const auto &r : kRoutines) {
      for (size_t i = 0; i < w.queries.size(); i++) got[i] = bench::lookup(w, w.queries[i], r.f);
      measured(w.name, '-', r.name, w.queries.size());
      if (got != want) {
        std::fprintf(stderr, "ppc_count: %s finds another row in %s\n", r.name, w.name);
        wrong++;
      }
    }
  }
  return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  const char *what = argc == 2 ? argv[1] : "";
  if (std::strcmp(what, "positions") == 0) return positions();
  if (std::strcmp(what, "calls") == 0) return calls();
  if (std::strcmp(what, "differ") == 0) return differ();
  if (std::strcmp(what, "workloads") == 0) return workloads();
  std::fprintf(stderr, "usage: ppc_count positions|calls|differ|workloads\n");
  return 2;
}
