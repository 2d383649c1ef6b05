/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
// The builds of velkns_strncasecmp that every harness checks, one table:
// the library's, and where the machine has a scan of its own, the same
// routine built with the portable scan (velkns_strncasecmp_portable, from
// the test-only archive velk_portable, which defines
// VELK_TEST_PORTABLE_SCAN for what links it), so that one run checks both.
// Freestanding, like cases.h, for the bare-metal image too.
#ifndef VELK_TESTS_SCANS_H
#define VELK_TESTS_SCANS_H

#include <velk/velk.h>

#ifdef VELK_TEST_PORTABLE_SCAN
extern "C" int velkns_strncasecmp_portable(const char *, const char *, size_t);
#endif

namespace velk_scans {

struct Scan {
  const char *name;
  int (*compare)(const char *, const char *, size_t);
};

inline constexpr Scan kScans[] = {
    {"velkns_strncasecmp", velkns_strncasecmp},
#ifdef VELK_TEST_PORTABLE_SCAN
    {"velkns_strncasecmp_portable", velkns_strncasecmp_portable},
#endif
};

}  // namespace velk_scans

#endif
