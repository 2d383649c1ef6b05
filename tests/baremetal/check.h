/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
// What the image gives the checks of each routine: counting and failing,
// the console, the reports its reporter received, and a way to register.
#ifndef VELK_BAREMETAL_CHECK_H
#define VELK_BAREMETAL_CHECK_H

#include "console.h"

// The public header, as a kernel built -nostdinc includes it.
#include <velk/velk.h>

#include "support/cases.h"

using velk_cases::count_t;

// Count checks done; a failed one prints what it was (the first 20).
void checked(unsigned long count = 1);
void check_failed(const char *what, unsigned long a, unsigned long b, count_t n, int got, int want);

// What the reporter (velkns_kern_assert) received since the last call of
// take_reports, which empties the record.
struct Report {
  const char *fmt, *qualifier, *expression, *file;
  int line;
};
const Report *take_reports(unsigned *count);

// A routine's checks, run after the banner: VELK_BAREMETAL_CHECKS("name", run)
// at namespace scope puts them in the image's table of checks (a section
// of its own in read-only memory, see image.ld.in).
struct Checks {
  const char *name;
  void (*run)();
};
#define VELK_BAREMETAL_CHECKS(name, run)                                   \
  __attribute__((__section__(".velk_checks"), __used__)) constexpr Checks \
      velk_baremetal_checks_##run{name, run}

#endif
