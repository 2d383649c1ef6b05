// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
/*
 * The benchmark's yardstick: the straightforward loop with the routine's
 * null test in front.  Same contract, same headers, same compiler flags as
 * the library's routine.
 */
#include "plain_loop.h"

extern "C" int strncasecmp_baseline(const char *, const char *, size_t);

int
strncasecmp_baseline(const char *s1, const char *s2, size_t n)
{
	/*
	 * The routine's null test, so that both pay it alike; reporting is
	 * the routine's business, not the yardstick's.
	 */
	if (__builtin_expect(s1 == nullptr || s2 == nullptr, 0))
		return n == 0 ? 0 : (s1 != nullptr) - (s2 != nullptr);
	return plain_loop(s1, s2, n);
}
