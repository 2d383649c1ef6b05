/*
 * Bounded, ASCII-only, case-insensitive comparison of two strings.
 */
#include <lib/libkern/libkern.h>

/*
 * A null string: report it, and never read through it.  Out of line, so
 * that the reporter's arguments cost the comparison nothing.
 */
static __attribute__((__noinline__, __cold__)) int
null_string(const char *s1, const char *s2, size_t n)
{
	KASSERT(s1 != ((void *)0));
	KASSERT(s2 != ((void *)0));

	if (n == 0)
		return 0;
	/* Never call a missing string equal to a real one: it sorts first. */
	return (s1 != nullptr) - (s2 != nullptr);
}

/* 32-bit PowerPC has its loop in assembly; everything else, in C. */
#if defined(__powerpc__) && !defined(__powerpc64__)
#define PPC32_LOOP
#else
/*
 * The second byte has been folded as a value.  Without this the compiler
 * merges its fold into the comparison as a branch on case, which
 * mixed-case input mispredicts at every pair.
 */
#define FOLDED(c)	__asm__("" : "+r"(c))
#endif

int
strncasecmp(const char *s1, const char *s2, size_t n)
{
	if (__builtin_expect(s1 == nullptr || s2 == nullptr, 0))
		return null_string(s1, s2, n);
#ifndef PPC32_LOOP	/* the loop below tests n only where it keeps one */
	if (n == 0)
		return 0;
#endif

	/* Unsigned bytes, so 0x80..0xff sort above ASCII on every ISA. */
	const unsigned char *us1 = reinterpret_cast<const unsigned char *>(s1);
	const unsigned char *us2 = reinterpret_cast<const unsigned char *>(s2);
	int c1, c2;

	/*
	 * One position at a time, each tested before the next is read, so
	 * nothing past the first NUL or past n is ever touched.  Identical
	 * bytes, the usual case, need no folding: only the NUL test.  The
	 * scan leaves the fast path at the first other pair; a case pair
	 * (bytes that differ only in bit 5, the upper-case one a letter)
	 * goes on, anything else ends the scan.
	 */
#ifdef PPC32_LOOP
	/*
	 * Five instructions a position of identical bytes: addic sets the
	 * carry exactly when c1 != 0, so subfe. (c1 - c2 - 1 + carry) is
	 * zero exactly when c1 == c2 != 0.  A case pair takes six more:
	 * V = (c1 & c2) | (c1 ^ c2) << 8 is a pair exactly when
	 * V - 0x2041 < 26 unsigned.  With n the largest size the count could
	 * only run out after 2^32 - 1 positions with no NUL, more than the
	 * address space holds (this code alone has NUL bytes), so that loop
	 * keeps none, nor a test for 0; any other n is counted in ctr, and a
	 * pair on the last position allowed must not resume.  The difference
	 * leaves in the return register, ready for a conditional return.
	 */
	register int d __asm__("r3");
	int t, x;
	__asm__(
	    "	cmpwi	%[n],-1\n"
	    "	beq	0f\n"
	    /* ctr: the positions allowed after the current one. */
	    "	li	%[c1],0\n"
	    "	li	%[c2],0\n"
	    "	cmpwi	%[n],0\n"
	    "	beq	9f\n"
	    "	addi	%[p1],%[p1],-1\n"
	    "	addi	%[p2],%[p2],-1\n"
	    "	mtctr	%[n]\n"
	    "6:	lbzu	%[c1],1(%[p1])\n"
	    "	lbzu	%[c2],1(%[p2])\n"
	    "	addic	%[t],%[c1],-1\n"
	    "	subfe.	%[t],%[c2],%[c1]\n"
	    "	bdnzt	eq,6b\n"
	    "	and	%[t],%[c1],%[c2]\n"
	    "	xor	%[x],%[c1],%[c2]\n"
	    "	rlwimi	%[t],%[x],8,16,23\n"
	    "	addi	%[t],%[t],-0x2041\n"
	    "	cmplwi	1,%[t],26\n"
	    "	mfctr	%[x]\n"
	    "	cmplwi	7,%[x],0\n"
	    "	crandc	4,4,30\n"		/* a pair, and a position left */
	    "	blt	1,6b\n"
	    "	b	9f\n"
	    /* n is the largest size: no count to keep. */
	    "0:	lbz	%[c1],0(%[p1])\n"
	    "	lbz	%[c2],0(%[p2])\n"
	    "	addic	%[t],%[c1],-1\n"
	    "	subfe.	%[t],%[c2],%[c1]\n"
	    "	bne	2f\n"
	    "1:	lbzu	%[c1],1(%[p1])\n"
	    "	lbzu	%[c2],1(%[p2])\n"
	    "	addic	%[t],%[c1],-1\n"
	    "	subfe.	%[t],%[c2],%[c1]\n"
	    "	beq	1b\n"
	    "2:	and	%[t],%[c1],%[c2]\n"
	    "	xor	%[x],%[c1],%[c2]\n"
	    "	rlwimi	%[t],%[x],8,16,23\n"
	    "	addi	%[t],%[t],-0x2041\n"
	    "	cmplwi	%[t],26\n"
	    "	blt	1b\n"
	    "9:	subf	%[d],%[c2],%[c1]\n"
	    : [c1] "=&r"(c1), [c2] "=&r"(c2), [d] "=r"(d), [t] "=&b"(t), [x] "=&r"(x),
	      [p1] "+b"(us1), [p2] "+b"(us2)
	    : [n] "r"(n)
	    : "cr0", "cr1", "cr7", "ctr", "xer", "memory");
	/* The common NUL, or n positions equal. */
	if (d == 0)
		return 0;
	return d + (tolower(c1) - c1) - (tolower(c2) - c2);
#else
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
#endif
}
