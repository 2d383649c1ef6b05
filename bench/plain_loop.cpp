/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * The straightforward loop of bench/baseline/ without the null test in
 * front: the least a call of the plain loop can cost, for the instruction
 * counts.  Its fold and its loop are the yardstick's, so that the two
 * differ by that test alone.
 */
#include <lib/libkern/libkern.h>

/* The portable scan's fold, as the yardstick has it. */
#include "../common/lib/libc/string/strncasecmp_scan.h"

extern "C" int strncasecmp_plain(const char *, const char *, size_t);

int
strncasecmp_plain(const char *s1, const char *s2, size_t n)
{
	if (n == 0)
		return 0;

	const unsigned char *us1 = reinterpret_cast<const unsigned char *>(s1);
	const unsigned char *us2 = reinterpret_cast<const unsigned char *>(s2);

	for (;;) {
		const int c1 = strncasecmp_fold(*us1);
		int c2 = strncasecmp_fold(*us2);

		/* As in the yardstick: keeps the second fold a value. */
		FOLDED(c2);
		if (c1 != c2)
			return c1 - c2;
		if (c1 == 0 || --n == 0)
			return 0;
		us1++;
		us2++;
	}
}
