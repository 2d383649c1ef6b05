/*
 * The scan of strncasecmp for 32-bit PowerPC, in one asm block.
 */
#ifndef _POWERPC_STRING_STRNCASECMP_SCAN_H_
#define _POWERPC_STRING_STRNCASECMP_SCAN_H_

#include <lib/libkern/libkern.h>

#if !defined(__powerpc__) || defined(__powerpc64__)
#error "this scan is for 32-bit PowerPC only"
#endif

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
 *
 * Five instructions a position of identical bytes: addic sets the carry
 * exactly when c1 != 0, so subfe. (c1 - c2 - 1 + carry) is zero exactly
 * when c1 == c2 != 0.  A case pair takes six more: V = (c1 & c2) |
 * (c1 ^ c2) << 8 is a pair exactly when V - 0x2041 < 26 unsigned.  With n
 * the largest size the count could only run out after 2^32 - 1 positions
 * with no NUL, more than the address space holds (this code alone has NUL
 * bytes), so that loop keeps none, nor a test for 0; any other n is
 * counted in ctr, and a pair on the last position allowed must not
 * resume.  The difference leaves in the return register, ready for a
 * conditional return.
 */
LIBKERN_INLINE int
strncasecmp_scan(const unsigned char *us1, const unsigned char *us2, size_t n)
{
	register int d __asm__("r3");
	int c1, c2, t, x;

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
}

#endif /* !_POWERPC_STRING_STRNCASECMP_SCAN_H_ */
