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
 * past the first NUL or past n is ever touched.  A position costs
 *
 *   lbz(u) c1; lbz(u) c2; addic t,c1,-1; subfe. t,c2,c1; branch
 *
 * addic sets the carry exactly when c1 != 0, so t = c1 - c2 - 1 + carry is
 * zero exactly when c1 == c2 != 0, and otherwise its sign is known: t < 0
 * when c1 < c2 or c1 is the NUL (t = -c2 - 1), t > 0 when c1 > c2.  Only
 * the smaller byte of a case pair can be the upper-case letter, so one
 * rotate-and-insert builds K = t * 256 + that byte, and the pair test is
 * one add and one unsigned compare: K - 0x2041 < 26 when t > 0, and
 * K + 0x1fbf < 26 when t < 0.  The NUL never passes it.  The insert
 * overwrites the smaller byte, which an exit restores before the result.
 *
 * With n the largest size there is no count to keep: the count could only
 * run out after 2^32 - 1 positions with no NUL, more than the address
 * space holds (this code alone has NUL bytes).  Any other n is kept in
 * ctr, which PowerPC can only test by decrementing it: identical bytes
 * take five instructions a position (bdnzt) until the first case pair,
 * whose count is then checked once; from there a loop of six a position
 * (bne, bdnz) takes every later pair in ten, ending in bdnzt on the pair
 * test, so that mixed case costs eight a position and a pair on the last
 * position allowed stops the scan.
 *
 * The result leaves in the return register.
 */
LIBKERN_INLINE int
strncasecmp_scan(const unsigned char *us1, const unsigned char *us2, size_t n)
{
	register int d __asm__("r3");
	int c1, c2, t, x;

	__asm__(
	    "	cmpwi	%[n],-1\n"
	    "	beq	20f\n"
	    "	cmpwi	%[n],0\n"
	    "	beq	98f\n"
	    /* A count: ctr holds the positions allowed after the current one. */
	    "	mtctr	%[n]\n"
	    "	lbz	%[c1],0(%[p1])\n"
	    "	lbz	%[c2],0(%[p2])\n"
	    "	addic	%[t],%[c1],-1\n"
	    "	subfe.	%[t],%[c2],%[c1]\n"
	    "	bdnzt	eq,1f\n"
	    "	b	2f\n"
	    "1:	lbzu	%[c1],1(%[p1])\n"
	    "	lbzu	%[c2],1(%[p2])\n"
	    "	addic	%[t],%[c1],-1\n"
	    "	subfe.	%[t],%[c2],%[c1]\n"
	    "	bdnzt	eq,1b\n"
	    /* Out of the first loop: the count, or another pair of bytes. */
	    "2:	beq	98f\n"
	    "	bgt	3f\n"
	    "	rlwimi	%[c1],%[t],8,0,23\n"
	    "	addi	%[x],%[c1],0x1fbf\n"
	    "	cmplwi	%[x],26\n"
	    "	blt	4f\n"
	    "	mr.	%[d],%[c2]\n"		/* the common NUL: 0 */
	    "	beq	99f\n"
	    "	clrlwi	%[c1],%[c1],24\n"
	    "	b	97f\n"
	    "3:	rlwimi	%[c2],%[t],8,0,23\n"
	    "	addi	%[x],%[c2],-0x2041\n"
	    "	cmplwi	%[x],26\n"
	    "	bge	96f\n"
	    /* The first case pair: on to the mixed-case loop, if n allows. */
	    "4:	mfctr	%[x]\n"
	    "	cmpwi	%[x],0\n"
	    "	beq	98f\n"
	    "5:	lbzu	%[c1],1(%[p1])\n"
	    "	lbzu	%[c2],1(%[p2])\n"
	    "	addic	%[t],%[c1],-1\n"
	    "	subfe.	%[t],%[c2],%[c1]\n"
	    "	bne	6f\n"
	    "	bdnz	5b\n"
	    "	b	98f\n"
	    "6:	bgt	7f\n"
	    "	rlwimi	%[c1],%[t],8,0,23\n"
	    "	addi	%[x],%[c1],0x1fbf\n"
	    "	cmplwi	1,%[x],26\n"
	    "	bdnzt	4*1+lt,5b\n"
	    "	mr.	%[d],%[c2]\n"		/* the common NUL: 0 */
	    "	beq	99f\n"
	    "	blt	1,98f\n"		/* a pair on the last position */
	    "	clrlwi	%[c1],%[c1],24\n"
	    "	b	97f\n"
	    "7:	rlwimi	%[c2],%[t],8,0,23\n"
	    "	addi	%[x],%[c2],-0x2041\n"
	    "	cmplwi	1,%[x],26\n"
	    "	bdnzt	4*1+lt,5b\n"
	    "	blt	1,98f\n"		/* a pair on the last position */
	    "	b	96f\n"
	    /* n is the largest size: no count to keep. */
	    "20:	lbz	%[c1],0(%[p1])\n"
	    "	lbz	%[c2],0(%[p2])\n"
	    "	addic	%[t],%[c1],-1\n"
	    "	subfe.	%[t],%[c2],%[c1]\n"
	    "	bne	22f\n"
	    "21:	lbzu	%[c1],1(%[p1])\n"
	    "	lbzu	%[c2],1(%[p2])\n"
	    "	addic	%[t],%[c1],-1\n"
	    "	subfe.	%[t],%[c2],%[c1]\n"
	    "	beq	21b\n"
	    "22:	bgt	23f\n"
	    "	rlwimi	%[c1],%[t],8,0,23\n"
	    "	addi	%[x],%[c1],0x1fbf\n"
	    "	cmplwi	%[x],26\n"
	    "	blt	21b\n"
	    "	mr.	%[d],%[c2]\n"		/* the common NUL: 0 */
	    "	beq	99f\n"
	    "	clrlwi	%[c1],%[c1],24\n"
	    "	b	97f\n"
	    "23:	rlwimi	%[c2],%[t],8,0,23\n"
	    "	addi	%[x],%[c2],-0x2041\n"
	    "	cmplwi	%[x],26\n"
	    "	blt	21b\n"
	    /* A difference: c2 (or c1, above) restored, both bytes folded. */
	    "96:	clrlwi	%[c2],%[c2],24\n"
	    "97:	addi	%[t],%[c1],-0x41\n"
	    "	cmplwi	%[t],25\n"
	    "	bgt	1f\n"
	    "	addi	%[c1],%[c1],0x20\n"
	    "1:	addi	%[t],%[c2],-0x41\n"
	    "	cmplwi	%[t],25\n"
	    "	bgt	1f\n"
	    "	addi	%[c2],%[c2],0x20\n"
	    "1:	subf	%[d],%[c2],%[c1]\n"
	    "	b	99f\n"
	    /* Equal over the positions compared. */
	    "98:	li	%[d],0\n"
	    "99:\n"
	    : [d] "=&r"(d), [c1] "=&b"(c1), [c2] "=&b"(c2), [t] "=&r"(t), [x] "=&r"(x),
	      [p1] "+b"(us1), [p2] "+b"(us2)
	    : [n] "r"(n)
	    : "cr0", "cr1", "ctr", "xer", "memory");
	return d;
}

#endif /* !_POWERPC_STRING_STRNCASECMP_SCAN_H_ */
