/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * The straightforward loop of bench/baseline/ without the null checks in
 * front: the least a call of the plain loop can cost, for the instruction
 * counts.  The fold and the loop are the yardstick's, so the two differ
 * only by those checks.
 */
#include <lib/libkern/libkern.h>

extern "C" int strncasecmp_plain(const char *, const char *, size_t);

static inline int
fold(int c)
{
	return static_cast<unsigned>(c - 'A') < 26 ? c + 0x20 : c;
}

int
strncasecmp_plain(const char *s1, const char *s2, size_t n)
{
	if (n == 0)
		return 0;

	const unsigned char *us1 = reinterpret_cast<const unsigned char *>(s1);
	const unsigned char *us2 = reinterpret_cast<const unsigned char *>(s2);

	for (;;) {
		const int c1 = fold(*us1);
		int c2 = fold(*us2);

		/* As in the yardstick: keeps GCC from branching on case here. */
		__asm__("" : "+r"(c2));
		if (c1 != c2)
			return c1 - c2;
		if (c1 == 0 || --n == 0)
			return 0;
		us1++;
		us2++;
	}
}
