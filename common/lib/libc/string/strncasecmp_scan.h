/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause
 * The portable scan of strncasecmp, for every architecture that has no
 * scan of its own under arch/.
 */
#ifndef _STRING_STRNCASECMP_SCAN_H_
#define _STRING_STRNCASECMP_SCAN_H_

#include <lib/libkern/libkern.h>

/*
 * tolower(c), spelled so that the compiler makes no branch on case of it.
 * Where the machine has a conditional select (x86's cmov, ARM's csel and
 * IT blocks), tolower's own choice becomes one.  Elsewhere (PowerPC, IBM
 * Z, RISC-V, MIPS) it would become a branch, so isupper's 0 or 1 is
 * shifted into the distance from 'A' to 'a', as plain arithmetic.  The
 * straightforward loop that the benchmark measures against folds with
 * this too, so that on every machine it is the fastest plain form there.
 */
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__)
#define STRNCASECMP_FOLD_SELECT 1
#else
#define STRNCASECMP_FOLD_SELECT 0
#endif

LIBKERN_INLINE int
strncasecmp_fold(int c)
{
#if STRNCASECMP_FOLD_SELECT
	return tolower(c);
#else
	static_assert('a' - 'A' == 1 << 5, "the fold adds one bit");
	return c + (isupper(c) << 5);
#endif
}

/*
 * The second byte has been folded as a value.  Without this the compiler
 * merges its fold into the comparison as a branch on case, which
 * mixed-case input mispredicts at every pair.
 */
#define FOLDED(c)	__asm__("" : "+r"(c))

/*
 * Identical bytes over the next m positions: m if all are, m + 1 if the
 * common NUL comes first, else the position of the first other pair.
 * Each position is tested before the next is read.
 */
LIBKERN_INLINE size_t
strncasecmp_same(const unsigned char *us1, const unsigned char *us2, size_t m)
{
#pragma GCC unroll 8
	for (size_t k = 0; k < m; k++) {
		if (us1[k] != us2[k])
			return k;
		if (us1[k] == 0)
			return m + 1;
	}
	return m;
}

/*
 * strncasecmp's result for the strings at us1 and us2 over at most n
 * positions; neither pointer is null.
 *
 * One position at a time, each tested before the next is read, so nothing
 * past the first NUL or past n is ever touched.  Identical bytes, the
 * usual case, need no folding: only the NUL test.  The scan leaves the
 * fast path at the first other pair; a case pair (bytes that differ only
 * in bit 5, the upper-case one a letter) goes on, anything else ends the
 * scan.
 */
LIBKERN_INLINE int
strncasecmp_scan(const unsigned char *us1, const unsigned char *us2, size_t n)
{
	int c1, c2;
	size_t k, m;

	if (n == 0)
		return 0;

	/*
	 * The first position folded as the loop below folds, with no branch
	 * on case: a short string, or one whose first byte differs in case,
	 * then costs no mispredicted branch before its first answer.
	 */
	c1 = strncasecmp_fold(*us1);
	c2 = strncasecmp_fold(*us2);
	FOLDED(c2);
	if (c1 != c2)
		return c1 - c2;
	if (c1 == 0 || --n == 0)
		return 0;
	us1++;
	us2++;

	/*
	 * Identical bytes, eight positions to a test of the count, then what
	 * is left of the count in at most three runs, of 4, 2 and 1: a keyword
	 * or a field compared over its own length (or a prefix) stays on this
	 * path to its last byte.
	 */
	for (; n >= 8; us1 += 8, us2 += 8, n -= 8) {
		k = strncasecmp_same(us1, us2, m = 8);
		if (k != m)
			goto other;
	}
	if (n & 4) {
		k = strncasecmp_same(us1, us2, m = 4);
		if (k != m)
			goto other;
		us1 += 4;
		us2 += 4;
		n -= 4;
	}
	if (n & 2) {
		k = strncasecmp_same(us1, us2, m = 2);
		if (k != m)
			goto other;
		us1 += 2;
		us2 += 2;
		n -= 2;
	}
	if (n & 1) {
		k = strncasecmp_same(us1, us2, m = 1);
		if (k != m)
			goto other;
	}
	return 0;
other:
	/* The common NUL, or the first other pair. */
	if (k > m)
		return 0;
	us1 += k;
	us2 += k;
	n -= k;

	/* Read again here, so that the loops above keep nothing for later. */
	c1 = *us1;
	c2 = *us2;
	if ((c1 ^ c2) != 0x20 || !isupper(c1 & c2))
		return strncasecmp_fold(c1) - strncasecmp_fold(c2);
	/*
	 * A case pair: mixed case is likely to go on, and a branch on it
	 * would be mispredicted at every pair.  From here every position is
	 * folded, with no branch on case, four to a test of the count.
	 */
	us1++;
	us2++;
	n--;
	for (; n >= 4; us1 += 4, us2 += 4, n -= 4) {
#pragma GCC unroll 4
		for (size_t i = 0; i < 4; i++) {
			c1 = strncasecmp_fold(us1[i]);
			c2 = strncasecmp_fold(us2[i]);
			FOLDED(c2);
			if (c1 != c2)
				return c1 - c2;
			if (c1 == 0)
				return 0;
		}
	}
	for (; n != 0; us1++, us2++, n--) {
		c1 = strncasecmp_fold(*us1);
		c2 = strncasecmp_fold(*us2);
		FOLDED(c2);
		if (c1 != c2)
			return c1 - c2;
		if (c1 == 0)
			return 0;
	}
	return 0;
}

#endif /* !_STRING_STRNCASECMP_SCAN_H_ */
