// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// The registration-order test's second routine on the bare core: a few
// rows, enough to show that its checks stand in the image's table and run.
#include "check.h"

extern "C" count_t velkns_strnlen(const char *, count_t);

namespace {

struct Row {
  const char *s;
  count_t n, want;
};

constexpr Row kRows[] = {
    {"", 0, 0}, {"", 4, 0}, {"abc", 0, 0}, {"abc", 2, 2}, {"abc", 3, 3}, {"abc", velk_cases::kMax, 3},
};

void run() {
  for (count_t i = 0; i < sizeof kRows / sizeof kRows[0]; i++) {
    const Row &r = kRows[i];
    const count_t got = velkns_strnlen(r.s, r.n);
    checked();
    if (got != r.want)
      check_failed("strnlen row", i, 0, r.n, static_cast<int>(got), static_cast<int>(r.want));
  }
}

VELK_BAREMETAL_CHECKS("strnlen", run);

}  // namespace
