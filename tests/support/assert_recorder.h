/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
// A velkns_kern_assert for tests: it records each report and returns, so
// that what the routine does after a failed check can be observed.
#ifndef VELK_TESTS_ASSERT_RECORDER_H
#define VELK_TESTS_ASSERT_RECORDER_H

#include <string>
#include <vector>

struct AssertReport {
  std::string format;
  std::string qualifier;
  std::string expression;
  std::string file;
  int line;
};

// Reports since the last call, oldest first; the record is then emptied.
std::vector<AssertReport> take_assert_reports();

#endif
