/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * The portable scan of strncasecmp, for every machine that has no scan of
 * its own (the choice: strncasecmp.cpp).  Why it is shaped so:
 * docs/internals.md, "The scans".
 */
#ifndef _STRING_STRNCASECMP_SCAN_PORTABLE_H_
#define _STRING_STRNCASECMP_SCAN_PORTABLE_H_

#include <lib/libkern/casefold.h>
#include <lib/libkern/libkern.h>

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
 * past the first NUL or past n is ever touched.  Identical bytes are not
 * folded: only the NUL is tested.  At the first other pair a case pair
 * (bytes that differ only in bit 5, the upper-case one a letter) goes on,
 * anything else ends the scan.
 */
LIBKERN_INLINE int
strncasecmp_scan(const unsigned char *us1, const unsigned char *us2, size_t n)
{
	int c1, c2;
	size_t k, m;

	if (n == 0)
		return 0;

	/* The first position, folded with no branch on case. */
	c1 = casefold(*us1);
	c2 = casefold(*us2);
	HIDE_VALUE(c2);
	if (c1 != c2)
		return c1 - c2;
	if (c1 == 0 || --n == 0)
		return 0;
	us1++;
	us2++;

	/*
	 * Identical bytes, eight positions to a test of the count, then what
	 * is left of it in at most three runs, of 4, 2 and 1 (its bits): every
	 * position the count allows is on this path.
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
		return casefold(c1) - casefold(c2);
	/*
	 * A case pair: from here every position is folded, with no branch on
	 * case, four to a test of the count.
	 */
	us1++;
	us2++;
	n--;
	for (; n >= 4; us1 += 4, us2 += 4, n -= 4) {
#pragma GCC unroll 4
		for (size_t i = 0; i < 4; i++) {
			c1 = casefold(us1[i]);
			c2 = casefold(us2[i]);
			HIDE_VALUE(c2);
			if (c1 != c2)
				return c1 - c2;
			if (c1 == 0)
				return 0;
		}
	}
	for (; n != 0; us1++, us2++, n--) {
		c1 = casefold(*us1);
		c2 = casefold(*us2);
		HIDE_VALUE(c2);
		if (c1 != c2)
			return c1 - c2;
		if (c1 == 0)
			return 0;
	}
	return 0;
}

#endif /* !_STRING_STRNCASECMP_SCAN_PORTABLE_H_ */
