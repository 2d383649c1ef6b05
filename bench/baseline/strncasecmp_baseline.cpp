// SPDX-License-Identifier: BSD-2-Clause
/*
 * The straightforward form of the comparison, kept as the benchmark's
 * yardstick: both bytes folded at every position, then compared, then the
 * NUL and the count tested.  Both folds are the portable scan's, which on
 * every machine is branch-free in the form fastest there (a conditional
 * move where the machine has one, plain arithmetic elsewhere), as the
 * fastest plain loop is: no branch in it depends on the case of a byte.
 * Same contract, same headers, same compiler flags as the library's
 * routine.
 */
#include <lib/libkern/libkern.h>

/* The portable scan's fold, even where an architecture has a scan of its own. */
#include "../../common/lib/libc/string/strncasecmp_scan.h"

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
	if (n == 0)
		return 0;

	const unsigned char *us1 = reinterpret_cast<const unsigned char *>(s1);
	const unsigned char *us2 = reinterpret_cast<const unsigned char *>(s2);

	for (;;) {
		const int c1 = strncasecmp_fold(*us1);
		int c2 = strncasecmp_fold(*us2);

		/* Else GCC turns the second fold back into a branch on case. */
		FOLDED(c2);
		if (c1 != c2)
			return c1 - c2;
		if (c1 == 0 || --n == 0)
			return 0;
		us1++;
		us2++;
	}
}
