// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// velkns_strncasecmp inside a Linux module: the shared table of cases both
// ways round (and the 64-bit counts where size_t has 64 bits), the
// null-string rows with the reporter's exact arguments, and every row again
// with each string ending right before a page that is not mapped.
#include <velk/velk.h>

#include "support/cases.h"
#include "support/contract.h"
#include "velktest.h"

namespace {

using velk_cases::count_t;
using velk_cases::readable;
using velk_cases::same;

struct Run {
  velktest_counts *counts;
  void check(bool ok, const char *what, count_t row, unsigned long way, int got, int want) {
    counts->checks++;
    if (!ok) {
      counts->failures++;
      velktest_failed(what, row, way, got, want);
    }
  }
};

void table(Run &run, const velk_cases::Case *rows, count_t count) {
  for (count_t i = 0; i < count; i++) {
    const velk_cases::Case &c = rows[i];
    const int got = velkns_strncasecmp(c.s1, c.s2, c.n);
    const int back = velkns_strncasecmp(c.s2, c.s1, c.n);
    run.check(got == c.want, "table row", i, 0, got, c.want);
    run.check(back == -c.want, "table row", i, 1, back, -c.want);
    run.counts->rows++;
  }
}

void null_rows(Run &run) {
  for (count_t i = 0; i < velk_cases::kNullCaseCount; i++) {
    const velk_cases::NullCase &r = velk_cases::kNullCases[i];
    const velktest_report *reports;
    velktest_take_reports(&reports);
    const int got = velkns_strncasecmp(r.s1, r.s2, r.n);
    const unsigned count = velktest_take_reports(&reports);
    const int sign = (got > 0) - (got < 0);
    run.check(sign == r.sign && (r.sign != 0 || got == 0), "null row, result", i, 0, got, r.sign);
    const velk_cases::FailedCheck want[] = {r.first, r.second};
    const unsigned want_count = velk_cases::report_count(r);
    run.check(count == want_count, "null row, reports", i, 0, static_cast<int>(count),
              static_cast<int>(want_count));
    for (unsigned k = 0; k < count && k < want_count; k++) {
      const velktest_report &rep = reports[k];
      const bool s1 = want[k] == velk_cases::kCheckS1;
      const int line = s1 ? velk_contract::kLineS1 : velk_contract::kLineS2;
      run.check(same(rep.fmt, velk_contract::kFormat) &&
                    same(rep.qualifier, velk_contract::kQualifier) &&
                    same(rep.expression, s1 ? velk_contract::kCheckS1 : velk_contract::kCheckS2) &&
                    same(rep.file, velk_contract::kFile) && rep.line == line,
                "null row, report arguments", i, k, rep.line, line);
    }
    run.counts->null_rows++;
  }
}

const char *place(char *page, unsigned long size, const char *s, count_t len) {
  char *at = page + size - len;
  for (count_t i = 0; i < len; i++) at[i] = s[i];
  return at;
}

// Each string against its guard page, facing the table's copy, then both,
// each way round: the last byte the scan may read is the last mapped one.
void guarded(Run &run, const velktest_guard &guard, const velk_cases::Case *rows, count_t count) {
  for (count_t i = 0; i < count; i++) {
    const velk_cases::Case &r = rows[i];
    const char *g1 = place(guard.page[0], guard.size, r.s1, readable(r.s1, r.n));
    const char *g2 = place(guard.page[1], guard.size, r.s2, readable(r.s2, r.n));
    const int got[] = {velkns_strncasecmp(g1, r.s2, r.n), velkns_strncasecmp(r.s2, g1, r.n),
                       velkns_strncasecmp(r.s1, g2, r.n), velkns_strncasecmp(g2, r.s1, r.n),
                       velkns_strncasecmp(g1, g2, r.n),   velkns_strncasecmp(g2, g1, r.n)};
    for (unsigned way = 0; way < 6; way++) {
      const int want = way % 2 == 0 ? r.want : -r.want;
      run.check(got[way] == want, "guarded row", i, way, got[way], want);
    }
    run.counts->guarded_rows++;
  }
}

}  // namespace

extern "C" void velktest_run(const velktest_guard *guard, velktest_counts *counts) {
  Run run{counts};
  table(run, velk_cases::kCases, velk_cases::kCaseCount);
#if __SIZEOF_SIZE_T__ == 8
  table(run, velk_cases::kWideCases, velk_cases::kWideCaseCount);
#endif
  null_rows(run);
  guarded(run, *guard, velk_cases::kCases, velk_cases::kCaseCount);
#if __SIZEOF_SIZE_T__ == 8
  guarded(run, *guard, velk_cases::kWideCases, velk_cases::kWideCaseCount);
#endif
}
