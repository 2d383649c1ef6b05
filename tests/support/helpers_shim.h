/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
// The kernel header's inline helpers, reached from hosted test code.  The
// helpers share their names with the C library's, so they cannot be
// included beside it; a unit compiled as kernel code wraps them instead.
#ifndef VELK_TESTS_HELPERS_SHIM_H
#define VELK_TESTS_HELPERS_SHIM_H

extern "C" int shim_isupper(int ch);
extern "C" int shim_tolower(int ch);

#endif
