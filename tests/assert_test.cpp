// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// The assertion contract: what the reporter receives for a null string, in
// which order, how often, and what the routine returns when it comes back;
// in every build of support/scans.h.
#include "support/assert_recorder.h"
#include "support/cases.h"
#include "support/contract.h"
#include "support/scans.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using velk_cases::kNullCases;
using velk_scans::kScans;
using velk_scans::Scan;

const char *expression(velk_cases::FailedCheck c) {
  return c == velk_cases::kCheckS1 ? velk_contract::kCheckS1 : velk_contract::kCheckS2;
}

int sign_of(int v) { return (v > 0) - (v < 0); }

TEST(Assert, ReportsEachNullStringOnceInOrder) {
  for (const Scan &scan : kScans) {
    take_assert_reports();
    for (size_t i = 0; i < velk_cases::kNullCaseCount; i++) {
      const velk_cases::NullCase &r = kNullCases[i];
      const int got = scan.compare(r.s1, r.s2, r.n);
      const std::vector<AssertReport> reports = take_assert_reports();
      EXPECT_EQ(sign_of(got), r.sign) << scan.name << ", row " << i << ": result " << got;
      if (r.sign == 0) EXPECT_EQ(got, 0) << scan.name << ", row " << i;
      std::vector<std::string> want;
      for (velk_cases::FailedCheck c : {r.first, r.second})
        if (c != velk_cases::kNoCheck) want.emplace_back(expression(c));
      ASSERT_EQ(reports.size(), want.size()) << scan.name << ", row " << i;
      for (size_t k = 0; k < reports.size(); k++)
        EXPECT_EQ(reports[k].expression, want[k]) << scan.name << ", row " << i << ", report " << k;
    }
  }
}

TEST(Assert, ReportArgumentsAreExact) {
  // The format, byte for byte: the quotes are plain '"' and it ends in
  // exactly one blank (which contract.cmake adds to the page's text).
  ASSERT_EQ(std::strlen(velk_contract::kFormat), 51u);
  // Embedders parse these texts: a change to one, a tidied check
  // included, breaks them, and must come with the pages' and the major
  // version's.
  const std::string why = std::string("the reporter's contract, as ") + velk_contract::kPages +
                          " state it (and the routine must pass it as they do)";
  for (const Scan &scan : kScans) {
    take_assert_reports();
    scan.compare(nullptr, nullptr, 0);
    const std::vector<AssertReport> reports = take_assert_reports();
    ASSERT_EQ(reports.size(), 2u) << scan.name;
    for (const AssertReport &r : reports) {
      EXPECT_EQ(r.format, velk_contract::kFormat) << scan.name << ": " << why;
      EXPECT_EQ(r.qualifier, velk_contract::kQualifier) << scan.name << ": " << why;
      EXPECT_EQ(r.file, velk_contract::kFile) << scan.name << ": " << why;
    }
    EXPECT_EQ(reports[0].expression, velk_contract::kCheckS1) << scan.name << ": " << why;
    EXPECT_EQ(reports[0].line, velk_contract::kLineS1) << scan.name;
    EXPECT_EQ(reports[1].expression, velk_contract::kCheckS2) << scan.name << ": " << why;
    EXPECT_EQ(reports[1].line, velk_contract::kLineS2) << scan.name;
  }
}

}  // namespace
