// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// The case helpers over every byte, the values just outside, and the int
// extremes.
#include "support/helpers_shim.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

bool is_ascii_upper(int ch) { return ch >= 0x41 && ch <= 0x5a; }

std::vector<int> helper_domain() {
  std::vector<int> v{INT_MIN, INT_MIN + 1, -256, -191, -129, -128, -2,
                     INT_MAX - 1, INT_MAX, 0x141, 0x161, 0x1ff};
  for (int ch = -1; ch <= 256; ch++) v.push_back(ch);
  return v;
}

TEST(Helpers, IsupperIsTheClosedRangeAtoZ) {
  for (int ch : helper_domain())
    EXPECT_EQ(shim_isupper(ch) != 0, is_ascii_upper(ch)) << "ch = " << ch;
}

TEST(Helpers, TolowerFoldsOnlyAtoZ) {
  for (int ch : helper_domain()) {
    const int want = is_ascii_upper(ch) ? ch + 0x20 : ch;
    EXPECT_EQ(shim_tolower(ch), want) << "ch = " << ch;
  }
}

}  // namespace
