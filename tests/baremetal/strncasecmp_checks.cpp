// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// velkns_strncasecmp on the bare core, in every build of support/scans.h:
// the shared table both ways round, every byte pair, every place of the
// end, random pairs against the reference, and the assertion contract
// through the image's reporter.
#include "check.h"

#include "support/contract.h"
#include "support/scans.h"

namespace {

using velk_cases::same;

// The build being checked.
const velk_scans::Scan *scan;

int compare(const unsigned char *a, const unsigned char *b, count_t n) {
  return scan->compare(reinterpret_cast<const char *>(a), reinterpret_cast<const char *>(b), n);
}

void table(const char *what, const velk_cases::Case *rows, count_t count) {
  for (count_t i = 0; i < count; i++) {
    const velk_cases::Case &c = rows[i];
    const int got = scan->compare(c.s1, c.s2, c.n);
    const int back = scan->compare(c.s2, c.s1, c.n);
    checked(2);
    if (got != c.want) check_failed(what, i, 0, c.n, got, c.want);
    if (back != -c.want) check_failed(what, i, 1, c.n, back, -c.want);
  }
}

void every_pair() {
  velk_cases::for_each_byte_pair([](const unsigned char *a, const unsigned char *b, count_t n,
                                    unsigned x, unsigned y, const char *place) {
    const int got = compare(a, b, n);
    const int want = velk_cases::reference(a, b, n);
    checked();
    if (got != want) check_failed(place, x, y, n, got, want);
  });
}

void every_place() {
  velk_cases::for_each_place([](const unsigned char *a, const unsigned char *b, count_t n,
                                unsigned at, const char *what, const char *) {
    const int want = velk_cases::reference(a, b, n);
    const int got = compare(a, b, n);
    const int back = compare(b, a, n);
    checked(2);
    if (got != want || back != -want) check_failed(what, at, 0, n, got, want);
  });
}

constexpr unsigned kSeed = 0x5eed2026;
constexpr unsigned long kRandomPairs = 1000000;

void random_pairs() {
  console_printf("random pairs: %lu, seed 0x%x\n", kRandomPairs, kSeed);
  velk_cases::Rng rng(kSeed);
  unsigned char a[velk_cases::kPairRoom], b[velk_cases::kPairRoom];
  for (unsigned long round = 0; round < kRandomPairs; round++) {
    const count_t n = velk_cases::random_pair(rng, a, b);
    const int want = velk_cases::reference(a, b, n);
    const int got = compare(a, b, n);
    const int back = compare(b, a, n);
    checked(2);
    if (got != want || back != -want) check_failed("random pair", round, 0, n, got, want);
  }
}

// Address 0 holds "~NULL~" on this image, so a read through a null
// pointer would change a result rather than pass unseen.
void assertion_contract() {
  for (count_t i = 0; i < velk_cases::kNullCaseCount; i++) {
    const velk_cases::NullCase &r = velk_cases::kNullCases[i];
    unsigned count;
    take_reports(&count);
    const int got = scan->compare(r.s1, r.s2, r.n);
    const Report *reports = take_reports(&count);
    const int sign = (got > 0) - (got < 0);
    const velk_cases::FailedCheck want[] = {r.first, r.second};
    const unsigned want_count = velk_cases::report_count(r);
    checked();
    if (sign != r.sign || (r.sign == 0 && got != 0)) check_failed("null row, result", i, 0, r.n, got, r.sign);
    if (count != want_count) {
      check_failed("null row, reports", i, 0, r.n, static_cast<int>(count), static_cast<int>(want_count));
      continue;
    }
    for (unsigned k = 0; k < count; k++) {
      const Report &rep = reports[k];
      const bool s1 = want[k] == velk_cases::kCheckS1;
      const char *expression = s1 ? velk_contract::kCheckS1 : velk_contract::kCheckS2;
      const int line = s1 ? velk_contract::kLineS1 : velk_contract::kLineS2;
      checked();
      if (!same(rep.fmt, velk_contract::kFormat) || !same(rep.qualifier, velk_contract::kQualifier) ||
          !same(rep.expression, expression) || !same(rep.file, velk_contract::kFile) || rep.line != line) {
        check_failed("null row, report arguments", i, k, r.n, rep.line, line);
        console_printf("  got: \"%s\" \"%s\" \"%s\" \"%s\"\n", rep.fmt, rep.qualifier,
                       rep.expression, rep.file);
      }
    }
  }
}

// Each build's checks under its name, so that a FAIL line follows the
// name of the build it is about.
void run() {
  for (const velk_scans::Scan &s : velk_scans::kScans) {
    scan = &s;
    console_printf("%s:\n", s.name);
    table("table row", velk_cases::kCases, velk_cases::kCaseCount);
    every_pair();
    every_place();
    random_pairs();
    assertion_contract();
  }
}

VELK_BAREMETAL_CHECKS("strncasecmp", run);

}  // namespace
