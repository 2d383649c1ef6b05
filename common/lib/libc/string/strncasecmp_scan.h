/*
 * The portable scan of strncasecmp, for every architecture that has no
 * scan of its own under arch/.
 */
#ifndef _STRING_STRNCASECMP_SCAN_H_
#define _STRING_STRNCASECMP_SCAN_H_

#include <lib/libkern/libkern.h>

/*
 * The second byte has been folded as a value.  Without this the compiler
 * merges its fold into the comparison as a branch on case, which
 * mixed-case input mispredicts at every pair.
 */
#define FOLDED(c)	__asm__("" : "+r"(c))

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

	if (n == 0)
		return 0;

	/*
	 * The first position folded as the loop below folds, with no branch
	 * on case: a short string, or one whose first byte differs in case,
	 * then costs no mispredicted branch before its first answer.
	 */
	c1 = tolower(*us1);
	c2 = tolower(*us2);
	FOLDED(c2);
	if (c1 != c2)
		return c1 - c2;
	if (c1 == 0 || --n == 0)
		return 0;
	us1++;
	us2++;

	/*
	 * Identical bytes, eight positions to a test of the count.  A count
	 * too small for that (a prefix, a short field) goes straight to the
	 * folding loop below, which costs no mispredicted branch.
	 */
	for (; n >= 8; us1 += 8, us2 += 8, n -= 8) {
#pragma GCC unroll 8
		for (size_t k = 0; k < 8; k++) {
			if (us1[k] != us2[k]) {
				us1 += k;
				us2 += k;
				n -= k;
				goto differ;
			}
			if (us1[k] == 0)
				return 0;
		}
	}
	goto fold;
differ:
	/* Read again here, so that the loop above keeps nothing for later. */
	c1 = *us1;
	c2 = *us2;
	if ((c1 ^ c2) != 0x20 || !isupper(c1 & c2))
		return tolower(c1) - tolower(c2);
	/*
	 * A case pair: mixed case is likely to go on, and a branch on it
	 * would be mispredicted at every pair.  From here every position is
	 * folded, with no branch on case, four to a test of the count.
	 */
	us1++;
	us2++;
	n--;
fold:
	for (; n >= 4; us1 += 4, us2 += 4, n -= 4) {
#pragma GCC unroll 4
		for (size_t k = 0; k < 4; k++) {
			c1 = tolower(us1[k]);
			c2 = tolower(us2[k]);
			FOLDED(c2);
			if (c1 != c2)
				return c1 - c2;
			if (c1 == 0)
				return 0;
		}
	}
	for (; n != 0; us1++, us2++, n--) {
		c1 = tolower(*us1);
		c2 = tolower(*us2);
		FOLDED(c2);
		if (c1 != c2)
			return c1 - c2;
		if (c1 == 0)
			return 0;
	}
	return 0;
}

#endif /* !_STRING_STRNCASECMP_SCAN_H_ */
