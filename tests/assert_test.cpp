// The assertion contract: what the reporter receives for a null string, in
// which order, how often, and what the routine returns when it comes back.
#include "support/assert_recorder.h"

#include <velk/velk.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char kFormat[] = "kernel %sassertion \"%s\" failed: file \"%s\", line %d ";
const char kSource[] = "common/lib/libc/string/strncasecmp.cpp";
const char kCheckS1[] = "s1 != ((void *)0)";
const char kCheckS2[] = "s2 != ((void *)0)";

enum Sign { kNegative = -1, kZero = 0, kPositive = 1 };

struct Row {
  const char *s1;
  const char *s2;
  size_t n;
  Sign sign;
  std::vector<const char *> checks;  // the expressions reported, in order
};

const Row kRows[] = {
    {nullptr, "abc", 0, kZero, {kCheckS1}},
    {"abc", nullptr, 0, kZero, {kCheckS2}},
    {nullptr, nullptr, 0, kZero, {kCheckS1, kCheckS2}},
    // The reporter returned: no read through null, and a missing string
    // never matches a real one, not even the empty string.
    {nullptr, "abc", 5, kNegative, {kCheckS1}},
    {"abc", nullptr, 5, kPositive, {kCheckS2}},
    {nullptr, "", SIZE_MAX, kNegative, {kCheckS1}},
    {"", nullptr, 1, kPositive, {kCheckS2}},
    {nullptr, nullptr, 1, kZero, {kCheckS1, kCheckS2}},
    {nullptr, nullptr, SIZE_MAX, kZero, {kCheckS1, kCheckS2}},
    // Valid strings are never reported.
    {"abc", "ABC", 0, kZero, {}},
    {"abc", "ABD", 3, kNegative, {}},
    {"", "", SIZE_MAX, kZero, {}},
};

Sign sign_of(int v) { return v < 0 ? kNegative : v > 0 ? kPositive : kZero; }

// Line number (from 1) of the only line of the source holding `text`, or
// 0 if there is not exactly one.
int line_of(const std::string &text) {
  std::ifstream in(std::string(VELK_SOURCE_DIR) + "/" + kSource);
  std::string line;
  int found = 0;
  for (int no = 1; std::getline(in, line); no++) {
    if (line.find(text) == std::string::npos) continue;
    if (found != 0) return 0;
    found = no;
  }
  return found;
}

TEST(Assert, ReportsEachNullStringOnceInOrder) {
  take_assert_reports();
  for (size_t i = 0; i < sizeof kRows / sizeof kRows[0]; i++) {
    const Row &r = kRows[i];
    const int got = velkns_strncasecmp(r.s1, r.s2, r.n);
    const std::vector<AssertReport> reports = take_assert_reports();
    EXPECT_EQ(sign_of(got), r.sign) << "row " << i << ": result " << got;
    if (r.sign == kZero) EXPECT_EQ(got, 0) << "row " << i;
    ASSERT_EQ(reports.size(), r.checks.size()) << "row " << i;
    for (size_t k = 0; k < reports.size(); k++)
      EXPECT_EQ(reports[k].expression, r.checks[k]) << "row " << i << ", report " << k;
  }
}

TEST(Assert, ReportArgumentsAreExact) {
  take_assert_reports();
  velkns_strncasecmp(nullptr, nullptr, 0);
  const std::vector<AssertReport> reports = take_assert_reports();
  ASSERT_EQ(reports.size(), 2u);

  // The format, byte for byte: the quotes are plain '"' and it ends in
  // exactly one blank.
  ASSERT_EQ(std::strlen(kFormat), 51u);
  EXPECT_EQ(kFormat[50], ' ');
  for (const AssertReport &r : reports) {
    EXPECT_EQ(r.format, kFormat);
    EXPECT_EQ(r.qualifier, "");
    EXPECT_EQ(r.file, kSource);
  }
  const int line1 = line_of(kCheckS1);
  const int line2 = line_of(kCheckS2);
  ASSERT_GT(line1, 0) << "no single line checks s1 in " << kSource;
  ASSERT_GT(line2, 0) << "no single line checks s2 in " << kSource;
  EXPECT_LT(line1, line2);
  EXPECT_EQ(reports[0].line, line1);
  EXPECT_EQ(reports[1].line, line2);
}

}  // namespace
