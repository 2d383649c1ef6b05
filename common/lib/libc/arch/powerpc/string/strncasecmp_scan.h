/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * The entry and scan of strncasecmp for 32-bit PowerPC, in one asm block.
 */
#ifndef _POWERPC_STRING_STRNCASECMP_SCAN_H_
#define _POWERPC_STRING_STRNCASECMP_SCAN_H_

#include <lib/libkern/libkern.h>

#if !defined(__powerpc__) || defined(__powerpc64__)
#error "this scan is for 32-bit PowerPC only"
#endif

/* strncasecmp calls strncasecmp_entry, which tests the pointers itself. */
#define STRNCASECMP_ENTRY 1

/*
 * strncasecmp(s1, s2, n): a null pointer goes to null_string with the
 * arguments as they came, by a call from the block with a frame of its
 * own, so that neither compiler sees a call and both make a leaf.
 *
 * One position at a time, each tested before the next is read, so nothing
 * past the first NUL or past n is ever touched.  A position costs
 *
 *   lbz(u) c1; lbz(u) c2; addic x,c1,-1; subfe. d,c2,c1; branch
 *
 * addic sets the carry exactly when c1 != 0, so d = c1 - c2 - 1 + carry
 * is zero exactly when c1 == c2 != 0, and otherwise its sign is known:
 * d < 0 when c1 < c2 or c1 is the NUL (d = -c2 - 1), d > 0 when c1 > c2,
 * and but for a NUL c1, d is c1 - c2.  A case pair has d = -32 with c1
 * upper case, or d = 32 with c1 lower case.  x holds c1 - 1, so one
 * rotate-and-insert builds K = d * 256 + c1 - 1 in it, and the pair test
 * is one add and one unsigned compare: K + 0x1fc0 < 26 when d < 0,
 * K - 0x2060 < 26 when d > 0.  The NUL never passes it (the low byte is
 * then 0xff), and both bytes are left as they were read.
 *
 * With n the largest size there is no count to keep: the count could only
 * run out after 2^32 - 1 positions with no NUL, more than the address
 * space holds (this code alone has NUL bytes).  Any other n is kept in
 * ctr, which PowerPC can only test by decrementing it: identical bytes
 * take five instructions a position (bdnzt) until the first case pair,
 * whose count is then checked once; from there a loop of six a position
 * (bne, bdnz) takes every later pair in ten, ending in bdnzt on the pair
 * test, so that mixed case costs eight a position and a pair on the last
 * position allowed stops the scan.  A count of 2 or more lets the first
 * position leave on its difference alone (bdnzf cannot end the count
 * there); a count of 0 or 1 has a few instructions of its own.
 *
 * Most calls end at their first position: another keyword, another
 * directory entry.  So a difference there goes straight to an exit that
 * looks at the smaller byte.  Above 'Z' it folds to nothing and is not the
 * NUL: neither byte folds, and d is the result.  Both bytes upper case: d
 * again.  An upper-case smaller byte against a bigger one above 'Z' makes
 * d + 32 or d - 32, which is 0 exactly for a case pair, and a pair goes on
 * into the scan.  Below 'A', only the other byte can fold.  With no count
 * the first position asks about a case pair first, in six instructions to
 * the loop's five, so that case differing at every byte stays at ten a
 * position; with a count the pair is the last question.  The loops leave
 * for the same exits once they have ruled out a case pair, but for the
 * first counted loop's c1 < c2, which keeps its own copy: falling through
 * from the loop saves a branch, and knowing there is no pair saves one
 * more after an upper-case c1's fold.
 *
 * The result leaves in the return register.
 */
template <int (*null_string)(const char *, const char *, size_t)>
LIBKERN_INLINE int
strncasecmp_entry(const char *s1, const char *s2, size_t n)
{
	register int d __asm__("r3");
	register const char *p2 __asm__("r4") = s2;
	register size_t count __asm__("r5") = n;
	register int x __asm__("r7");
	register int c2 __asm__("r8");
	register const char *p1 __asm__("r9");
	register int c1 __asm__("r10");

	__asm__ volatile(
	    "	mr.	%[p1],%[d]\n"
	    "	beq	97f\n"
	    "	cmpwi	%[p2],0\n"
	    "	beq	97f\n"
	    "	cmpwi	%[n],-1\n"
	    "	beq	20f\n"
	    "	cmplwi	1,%[n],1\n"		/* cr1 keeps it to the first exit */
	    "	ble	1,10f\n"
	    /* A count of 2 or more: ctr holds the positions allowed after the current one. */
	    "	mtctr	%[n]\n"
	    "	lbz	%[c1],0(%[p1])\n"
	    "	lbz	%[c2],0(%[p2])\n"
	    "	addic	%[x],%[c1],-1\n"
	    "	subfe.	%[d],%[c2],%[c1]\n"
	    "	bdnzf	eq,24f\n"
	    "1:	lbzu	%[c1],1(%[p1])\n"
	    "	lbzu	%[c2],1(%[p2])\n"
	    "	addic	%[x],%[c1],-1\n"
	    "	subfe.	%[d],%[c2],%[c1]\n"
	    "	bdnzt	eq,1b\n"
	    /* Out of the first loop: the count (d is 0), or another pair of bytes. */
	    "	beq	99f\n"
	    "	bgt	3f\n"
	    "	rlwimi	%[x],%[d],8,0,23\n"
	    "	addi	%[x],%[x],0x1fc0\n"
	    "	cmplwi	%[x],26\n"
	    "	blt	4f\n"
	    /*
	     * c1 < c2, or c1 is the NUL.  c1 - c2 is 0 only for the common
	     * NUL, and is d once c1 is not the NUL; this exit asks about c2
	     * before c1's case, so that upper-case c1 needs no branch after
	     * its fold.
	     */
	    "	subf.	%[d],%[c2],%[c1]\n"
	    "	beq	99f\n"
	    "	cmplwi	%[c1],'Z'\n"
	    "	bgt	99f\n"			/* neither folds */
	    "	cmplwi	%[c2],'Z'\n"
	    "	ble	30f\n"
	    "	addi	%[d],%[d],0x20\n"	/* c2 does not fold; c1 does if upper */
	    "	cmplwi	%[c1],'A'\n"
	    "	bge	99f\n"
	    "	addi	%[d],%[d],-0x20\n"
	    "	b	99f\n"
	    "30:	cmplwi	%[c1],'A'\n"
	    "	bge	99f\n"			/* both upper case */
	    "	cmplwi	%[c2],'A'\n"
	    "	blt	99f\n"			/* neither folds */
	    "	addi	%[d],%[d],-0x20\n"	/* only c2 folds */
	    "	b	99f\n"
	    "3:	rlwimi	%[x],%[d],8,0,23\n"
	    "	addi	%[x],%[x],-0x2060\n"
	    "	cmplwi	%[x],26\n"
	    "	bge	25f\n"
	    /* The first case pair: on to the mixed-case loop, if n allows. */
	    "4:	mfctr	%[x]\n"
	    "	cmpwi	%[x],0\n"
	    "	beq	98f\n"
	    "5:	lbzu	%[c1],1(%[p1])\n"
	    "	lbzu	%[c2],1(%[p2])\n"
	    "	addic	%[x],%[c1],-1\n"
	    "	subfe.	%[d],%[c2],%[c1]\n"
	    "	bne	6f\n"
	    "	bdnz	5b\n"
	    "	b	99f\n"			/* the count, after identical bytes: d is 0 */
	    "6:	bgt	7f\n"
	    "	rlwimi	%[x],%[d],8,0,23\n"
	    "	addi	%[x],%[x],0x1fc0\n"
	    "	cmplwi	1,%[x],26\n"
	    "	bdnzt	4*1+lt,5b\n"
	    "	mr.	%[d],%[c2]\n"		/* the common NUL: 0 */
	    "	beq	99f\n"
	    "	blt	1,98f\n"		/* a pair on the last position */
	    "	subf	%[d],%[c2],%[c1]\n"
	    "	b	40f\n"
	    "7:	rlwimi	%[x],%[d],8,0,23\n"
	    "	addi	%[x],%[x],-0x2060\n"
	    "	cmplwi	1,%[x],26\n"
	    "	bdnzt	4*1+lt,5b\n"
	    "	blt	1,98f\n"		/* a pair on the last position */
	    "	b	25f\n"
	    /* n is the largest size: no count to keep. */
	    "20:	lbz	%[c1],0(%[p1])\n"
	    "	lbz	%[c2],0(%[p2])\n"
	    "	addic	%[x],%[c1],-1\n"
	    "	subfe.	%[d],%[c2],%[c1]\n"
	    "	bne	60f\n"
	    "21:	lbzu	%[c1],1(%[p1])\n"
	    "	lbzu	%[c2],1(%[p2])\n"
	    "	addic	%[x],%[c1],-1\n"
	    "	subfe.	%[d],%[c2],%[c1]\n"
	    "	beq	21b\n"
	    "	bgt	23f\n"
	    "	rlwimi	%[x],%[d],8,0,23\n"
	    "	addi	%[x],%[x],0x1fc0\n"
	    "	cmplwi	%[x],26\n"
	    "	blt	21b\n"
	    "	mr.	%[d],%[c2]\n"		/* the common NUL: 0 */
	    "	beq	99f\n"
	    "	subf	%[d],%[c2],%[c1]\n"
	    "	b	40f\n"
	    "23:	rlwimi	%[x],%[d],8,0,23\n"
	    "	addi	%[x],%[x],-0x2060\n"
	    "	cmplwi	%[x],26\n"
	    "	blt	21b\n"
	    /* c1 > c2, and d = c1 - c2: c2 is the smaller byte. */
	    "25:	cmplwi	%[c2],'Z'\n"
	    "	bgt	99f\n"			/* neither folds */
	    "	cmplwi	%[c2],'A'\n"
	    "	blt	28f\n"			/* only c1 can fold */
	    "	cmplwi	%[c1],'Z'\n"
	    "	ble	99f\n"			/* both upper case */
	    "	addic.	%[d],%[d],-0x20\n"	/* c2 folds, c1 does not */
	    "	bne	99f\n"
	    "	b	26f\n"
	    /* The first position differs, with a count. */
	    "24:	bgt	25b\n"
	    /*
	     * c1 < c2, or c1 is the NUL: c1 is the smaller byte, and d = c1 - c2
	     * unless it is the NUL.
	     */
	    "40:	cmplwi	%[c1],'Z'\n"
	    "	bgt	99f\n"			/* neither folds */
	    "	cmplwi	%[c1],'A'\n"
	    "	blt	27f\n"			/* only c2 can fold */
	    "	cmplwi	%[c2],'Z'\n"
	    "	ble	99f\n"			/* both upper case */
	    "	addic.	%[d],%[d],0x20\n"	/* c1 folds, c2 does not */
	    "	bne	99f\n"
	    "	b	26f\n"
	    /* The first position differs, with no count: a case pair first. */
	    "60:	bgt	65f\n"
	    "	addi	%[x],%[c1],-0x41\n"
	    "	cmplwi	%[x],25\n"
	    "	bgt	62f\n"
	    "	cmpwi	%[d],-0x20\n"
	    "	beq	21b\n"
	    "	cmplwi	%[c2],'Z'\n"
	    "	ble	99f\n"			/* both upper case */
	    "	addi	%[d],%[d],0x20\n"	/* c1 folds, c2 does not */
	    "	b	99f\n"
	    "62:	cmplwi	%[c1],'Z'\n"
	    "	bgt	99f\n"			/* neither folds */
	    /* c1 < 'A', the NUL too: c1 - c2, folded. */
	    "27:	subf	%[d],%[c2],%[c1]\n"
	    "	addi	%[x],%[c2],-0x41\n"
	    "	cmplwi	%[x],25\n"
	    "	bgt	99f\n"
	    "	addi	%[d],%[d],-0x20\n"
	    "	b	99f\n"
	    "65:	addi	%[x],%[c2],-0x41\n"
	    "	cmplwi	%[x],25\n"
	    "	bgt	67f\n"
	    "	cmpwi	%[d],0x20\n"
	    "	beq	21b\n"
	    "	cmplwi	%[c1],'Z'\n"
	    "	ble	99f\n"			/* both upper case */
	    "	addi	%[d],%[d],-0x20\n"	/* c2 folds, c1 does not */
	    "	b	99f\n"
	    "67:	cmplwi	%[c2],'Z'\n"
	    "	bgt	99f\n"			/* neither folds */
	    /* c2 < 'A' < c1: d, with c1 folded. */
	    "28:	addi	%[x],%[c1],-0x41\n"
	    "	cmplwi	%[x],25\n"
	    "	bgt	99f\n"
	    "	addi	%[d],%[d],0x20\n"
	    "	b	99f\n"
	    /* A count of 0 or 1. */
	    "10:	blt	1,98f\n"
	    "	lbz	%[c1],0(%[p1])\n"
	    "	lbz	%[c2],0(%[p2])\n"
	    "	addic	%[x],%[c1],-1\n"
	    "	subfe.	%[d],%[c2],%[c1]\n"
	    "	bne	24b\n"
	    "	b	99f\n"
	    /* A null string: null_string's result. */
	    "97:	mflr	%%r0\n"
	    "	stw	%%r0,4(%%r1)\n"
	    "	stwu	%%r1,-16(%%r1)\n"
	    "	bl	%[null_string]\n"
	    "	addi	%%r1,%%r1,16\n"
	    "	lwz	%%r0,4(%%r1)\n"
	    "	mtlr	%%r0\n"
	    "	b	99f\n"
	    /*
	     * A case pair at the first position, with a count: on into the
	     * scan, unless the count was 1.
	     */
	    "26:	bne	1,5b\n"
	    /* Equal over the positions compared. */
	    "98:	li	%[d],0\n"
	    "99:\n"
	    : [d] "=&b"(d), [c1] "=&b"(c1), [c2] "=&b"(c2), [x] "=&b"(x), [p1] "=&b"(p1),
	      [p2] "+b"(p2), [n] "+r"(count)
	    : "0"(s1), [null_string] "i"(null_string)
	    : "r0", "r6", "r11", "r12", "cr0", "cr1", "cr5", "cr6", "cr7", "ctr", "xer", "memory");
	return d;
}

#endif /* !_POWERPC_STRING_STRNCASECMP_SCAN_H_ */
