/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * The entry and scan of strncasecmp for 32-bit PowerPC, in one asm block.
 */
#ifndef _POWERPC_STRING_STRNCASECMP_SCAN_PPC32_H_
#define _POWERPC_STRING_STRNCASECMP_SCAN_PPC32_H_

#include <lib/libkern/libkern.h>

#if !defined(__powerpc__) || defined(__powerpc64__)
#error "this scan is for 32-bit PowerPC only"
#endif

/* strncasecmp calls strncasecmp_entry, which tests the pointers itself. */
#define STRNCASECMP_ENTRY 1

/*
 * Assumes: a 32-bit PowerPC core of any kind (classic integer instructions
 * only: no isel, no cmpb); the SysV ABI (16-byte aligned frames, the LR
 * save word at 4(r1) the callee's); null_string local, reached by bl with
 * no PLT; no floating-point or vector register live across its call.
 *
 * The block is the whole routine, so that neither compiler sees a call and
 * both make a leaf with no frame.  It calls null_string itself, inside a
 * frame of its own: a tail branch would leave behind whatever frame the
 * compiler built around the block (at -O0, or with -pg for ftrace).
 *
 * Registers and flags.  The numbers are fixed so that the call's other
 * volatile registers can be listed as clobbers.
 *   r3   d    s1 on entry; the step's d; the result, null_string's too
 *   r4   p2   s2, then the cursor into it (lbzu)
 *   r5   n    n, read by the entry and moved to ctr; null_string's n
 *   r7   x    the step's c1 - 1, whose carry tells c1 != 0; then the pair
 *             test's K; then c - 'A' for a range test; ctr's copy at
 *             to_mixed
 *   r8   c2   the byte of s2 at the cursor; short folds it in place
 *   r9   p1   a copy of s1 (mr. tests it), then the cursor into it
 *   r10  c1   the byte of s1 at the cursor; short folds it in place
 *   ctr       with a count: the positions allowed after the current one
 *   CA        from the step's addic to its subfe only
 *   cr0       the step's d, until an exit's first compare or addic.
 *   cr1       n against 1: from the entry to short's blt.  In the mixed
 *             loop, the pair test: from PAIR to its bdnzt and the blt of
 *             the exit after it.
 * d, x, c1, c2 and p1 are "b" operands: each is an addi's RA or a base
 * register somewhere, and r0 reads as 0 there.
 *
 * The step (STEP) reads one position.  addic sets CA exactly when c1 != 0,
 * so subfe's d = c1 - c2 - 1 + CA is 0 exactly for the same byte that is
 * not the NUL, and otherwise has the sign of the order: c1 - c2, or
 * -c2 - 1 when c1 is the NUL, which sorts first.  A case pair has d = -32
 * with c1 upper case or d = 32 with c1 lower case.  The pair test (PAIR)
 * makes K = d * 256 + (c1 - 1 & 0xff) in x with one rlwimi; K plus the
 * bias for d's sign is under 26 exactly when d is that and c1 a letter of
 * that case.  A NUL c1 never passes (its low byte is 0xff), and both bytes
 * stay as read.
 *
 * Algorithm.  A position is read only once every one before it is known
 * to differ by no more than case and not to end the strings, and once the
 * count allows it: nothing past the first NUL or past n is touched.  With
 * n the largest size no count is kept (it could only run out after
 * 2^32 - 1 positions with no NUL, more than the address space holds); any
 * other n of 2 or more goes to ctr; 0 and 1 are short's.  Identical bytes
 * run in a loop of their own (same, u_loop).  A case pair goes on: with no
 * count in u_loop itself; with a count in the mixed loop, which keeps ctr
 * with bne and bdnz and takes a pair by bdnzt on the pair test, so that a
 * pair on the last position allowed ends the scan.  A case pair at the
 * first position with a count goes on in a loop of identical bytes of its
 * own (paired): a capitalised word.  The first position with a count, and
 * paired's exit, ask about the difference first and a pair last; the first
 * position with no count, and the other loops, ask about a pair first.
 * Once a pair is ruled out or may not go on, the result is the exact
 * folded difference of the bytes, which is 0 for a case pair.
 *
 * Exits, with what holds on arrival (c1, c2 and ctr as above).  Each
 * leaves the result in d and needs nothing else: a case pair may reach
 * lt, lt_exact and gt, and gets 0.
 *   end           d is the result
 *   zero          the result is 0
 *   fold_c2       the result is d - 32
 *   lt            c1 < c2 or c1 is the NUL; d from the step
 *   lt_exact      c1 < c2 or c1 is the NUL; d = c1 - c2, not both NUL
 *   gt            c1 > c2; d = c1 - c2
 *   c1_low_exact  c1 < 'A' and c1 < c2; d = c1 - c2
 *   to_mixed      a case pair, with a count; ctr as above
 */

/* A label local to one expansion of the asm. */
#define L(name)		".L" #name "%="
/* Load the next position (lbzu, at 1) or the first (lbz, at 0); test it. */
#define STEP(load, at)							\
	"	" load "	%[c1]," at "(%[p1])\n"				\
	"	" load "	%[c2]," at "(%[p2])\n"				\
	"	addic	%[x],%[c1],-1\n"					\
	"	subfe.	%[d],%[c2],%[c1]\n"
#define STEP_FIRST	STEP("lbz", "0")
#define STEP_NEXT	STEP("lbzu", "1")
/* The pair test into condition field cr ("" or "1,"), for d < 0 or d > 0. */
#define PAIR(bias, cr)							\
	"	rlwimi	%[x],%[d],8,0,23\n"					\
	"	addi	%[x],%[x],%[" bias "]\n"				\
	"	cmplwi	" cr "%[x],%[letters]\n"
#define PAIR_LT(cr)	PAIR("lt_bias", cr)
#define PAIR_GT(cr)	PAIR("gt_bias", cr)
/*
 * The first position's exit, with a count, for lo < hi (lo may be the NUL):
 * lo above 'Z' or both upper case, d is the result; lo below 'A', on to
 * lo_low; else only lo folds, and d + 32 or d - 32 (sign "" or "-") is the
 * result unless it is 0, a case pair, which falls through with eq set.
 */
#define FIRST_EXIT(lo, hi, lo_low, sign)					\
	"	cmplwi	%[" lo "],%[Z]\n"					\
	"	bgt	" L(end) "\n"		/* neither folds */		\
	"	cmplwi	%[" lo "],%[A]\n"					\
	"	blt	" L(lo_low) "\n"					\
	"	cmplwi	%[" hi "],%[Z]\n"					\
	"	ble	" L(end) "\n"		/* both upper case */	\
	"	addic.	%[d],%[d]," sign "%[fold]\n"	/* only lo folds */	\
	"	bne	" L(end) "\n"

/*
 * strncasecmp(s1, s2, n) for this machine: the pointers tested here, a null
 * one handed to null_string with the arguments as they came.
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
	    "	beq	" L(null) "\n"
	    "	cmpwi	%[p2],0\n"
	    "	beq	" L(null) "\n"
	    "	cmpwi	%[n],%[no_limit]\n"
	    "	beq	" L(unbounded) "\n"
	    "	cmplwi	1,%[n],1\n"
	    "	ble	1," L(short) "\n"
	    /* A count of 2 or more. */
	    "	mtctr	%[n]\n"
	    STEP_FIRST
	    "	bdnzf	eq," L(first) "\n"
	    L(same) ":\n"
	    STEP_NEXT
	    "	bdnzt	eq," L(same) "\n"
	    "	beq	" L(end) "\n"			/* the count: d is 0 */
	    "	bgt	" L(same_gt) "\n"
	    PAIR_LT("")
	    "	blt	" L(to_mixed) "\n"
	    L(lt) ":\n"
	    "	subf.	%[d],%[c2],%[c1]\n"
	    "	beq	" L(end) "\n"			/* the common NUL */
	    L(lt_exact) ":\n"
	    "	cmplwi	%[c1],%[Z]\n"
	    "	bgt	" L(end) "\n"			/* neither folds */
	    "	cmplwi	%[c2],%[Z]\n"
	    "	ble	" L(lt_c2_le_z) "\n"
	    "	addi	%[d],%[d],%[fold]\n"		/* c2 does not fold; c1 may */
	    "	cmplwi	%[c1],%[A]\n"
	    "	bge	" L(end) "\n"
	    "	b	" L(fold_c2) "\n"		/* c1 does not either */
	    L(lt_c2_le_z) ":\n"
	    "	cmplwi	%[c1],%[A]\n"
	    "	bge	" L(end) "\n"			/* both upper case */
	    "	cmplwi	%[c2],%[A]\n"
	    "	blt	" L(end) "\n"			/* neither folds */
	    "	b	" L(fold_c2) "\n"		/* only c2 folds */
	    L(same_gt) ":\n"
	    PAIR_GT("")
	    "	bge	" L(gt) "\n"
	    L(to_mixed) ":\n"
	    "	mfctr	%[x]\n"
	    "	cmpwi	%[x],0\n"
	    "	beq	" L(zero) "\n"
	    L(mixed) ":\n"
	    STEP_NEXT
	    "	bne	" L(mixed_other) "\n"
	    "	bdnz	" L(mixed) "\n"
	    "	b	" L(end) "\n"			/* the count: d is 0 */
	    L(mixed_other) ":\n"
	    "	bgt	" L(mixed_gt) "\n"
	    PAIR_LT("1,")
	    "	bdnzt	4*1+lt," L(mixed) "\n"
	    /* c2 - c1: 0 for the common NUL, 32 for a pair on the last position. */
	    "	subf.	%[d],%[c1],%[c2]\n"
	    "	beq	" L(end) "\n"
	    "	blt	1," L(fold_c2) "\n"
	    "	neg	%[d],%[d]\n"
	    "	b	" L(lt_exact) "\n"
	    L(mixed_gt) ":\n"
	    PAIR_GT("1,")
	    "	bdnzt	4*1+lt," L(mixed) "\n"
	    "	blt	1," L(fold_c2) "\n"		/* a pair on the last position */
	    "	b	" L(gt) "\n"
	    /* n is the largest size: no count to keep. */
	    L(unbounded) ":\n"
	    STEP_FIRST
	    "	bne	" L(u_first) "\n"
	    L(u_loop) ":\n"
	    STEP_NEXT
	    "	beq	" L(u_loop) "\n"
	    "	bgt	" L(u_gt) "\n"
	    PAIR_LT("")
	    "	blt	" L(u_loop) "\n"
	    "	subf.	%[d],%[c2],%[c1]\n"
	    "	beq	" L(end) "\n"			/* the common NUL */
	    "	b	" L(lt_exact) "\n"
	    L(u_gt) ":\n"
	    PAIR_GT("")
	    "	blt	" L(u_loop) "\n"
	    L(gt) ":\n"
	    "	cmplwi	%[c2],%[Z]\n"
	    "	bgt	" L(end) "\n"			/* neither folds */
	    "	cmplwi	%[c1],%[Z]\n"
	    "	ble	" L(gt_c1_le_z) "\n"
	    "	cmplwi	%[c2],%[A]\n"
	    "	bge	" L(fold_c2) "\n"		/* only c2 folds */
	    "	b	" L(end) "\n"			/* neither folds */
	    L(gt_c1_le_z) ":\n"
	    "	cmplwi	%[c2],%[A]\n"
	    "	bge	" L(end) "\n"			/* both upper case */
	    "	cmplwi	%[c1],%[A]\n"
	    "	blt	" L(end) "\n"			/* neither folds */
	    "	addi	%[d],%[d],%[fold]\n"		/* only c1 folds */
	    "	b	" L(end) "\n"
	    /*
	     * The first position differs, with a count of 2 or more: the
	     * difference first, a case pair last.  d is c1 - c2 unless c1 is
	     * the NUL.
	     */
	    L(first) ":\n"
	    "	bgt	" L(first_gt) "\n"
	    FIRST_EXIT("c1", "c2", first_c1_low, "")
	    /* A case pair: on to the next position, which the count allows. */
	    STEP_NEXT
	    "	bdnzt	eq," L(paired) "\n"
	    "	b	" L(paired_out) "\n"
	    L(first_gt) ":\n"
	    FIRST_EXIT("c2", "c1", first_c2_low, "-")
	    /*
	     * After a case pair at the first position, with a count: identical
	     * bytes, then a difference first and another pair last.
	     */
	    L(paired) ":\n"
	    STEP_NEXT
	    "	bdnzt	eq," L(paired) "\n"
	    L(paired_out) ":\n"
	    "	bgt	" L(paired_gt) "\n"
	    /* c1 < c2, c1 the NUL, or the count's end (d = 0, c1 = c2). */
	    "	addi	%[x],%[c1],-%[A]\n"
	    "	cmplwi	%[x],%[letters]\n"
	    "	bge	" L(paired_c1_not_upper) "\n"
	    "	cmplwi	%[c2],%[Z]\n"
	    "	ble	" L(end) "\n"			/* both upper case */
	    "	addic.	%[d],%[d],%[fold]\n"		/* only c1 folds */
	    "	bne	" L(end) "\n"
	    "	b	" L(to_mixed) "\n"		/* another pair */
	    L(paired_c1_not_upper) ":\n"
	    "	cmplwi	%[c1],%[Z]\n"
	    "	bgt	" L(end) "\n"			/* neither folds */
	    "	subf.	%[d],%[c2],%[c1]\n"
	    "	beq	" L(end) "\n"			/* the common NUL, or the count */
	    "	b	" L(c1_low_exact) "\n"
	    L(paired_gt) ":\n"
	    "	cmplwi	%[c1],%[Z]\n"
	    "	ble	" L(gt_c1_le_z) "\n"
	    "	addi	%[x],%[c2],-%[A]\n"
	    "	cmplwi	%[x],%[letters]\n"
	    "	bge	" L(end) "\n"			/* neither folds */
	    "	addic.	%[d],%[d],-%[fold]\n"		/* only c2 folds */
	    "	bne	" L(end) "\n"
	    "	b	" L(to_mixed) "\n"		/* another pair */
	    /* The first position differs, with no count: a case pair first. */
	    L(u_first) ":\n"
	    "	bgt	" L(u_first_gt) "\n"
	    "	addi	%[x],%[c1],-%[A]\n"
	    "	cmplwi	%[x],%[letters]\n"
	    "	bge	" L(u_c1_not_upper) "\n"
	    "	cmpwi	%[d],-%[fold]\n"
	    "	beq	" L(u_loop) "\n"		/* a case pair */
	    "	cmplwi	%[c2],%[Z]\n"
	    "	ble	" L(end) "\n"			/* both upper case */
	    "	addi	%[d],%[d],%[fold]\n"		/* only c1 folds */
	    "	b	" L(end) "\n"
	    L(u_first_gt) ":\n"
	    "	addi	%[x],%[c2],-%[A]\n"
	    "	cmplwi	%[x],%[letters]\n"
	    "	bge	" L(u_c2_not_upper) "\n"
	    "	cmpwi	%[d],%[fold]\n"
	    "	beq	" L(u_loop) "\n"		/* a case pair */
	    "	cmplwi	%[c1],%[Z]\n"
	    "	ble	" L(end) "\n"			/* both upper case */
	    "	b	" L(fold_c2) "\n"		/* only c2 folds */
	    /* A count of 0 or 1: fold both bytes, if there is a position. */
	    L(short) ":\n"
	    "	blt	1," L(zero) "\n"
	    STEP_FIRST
	    "	beq	" L(end) "\n"
	    "	addi	%[x],%[c1],-%[A]\n"
	    "	cmplwi	%[x],%[letters]\n"
	    "	bge	" L(short_c1) "\n"
	    "	addi	%[c1],%[c1],%[fold]\n"
	    L(short_c1) ":\n"
	    "	addi	%[x],%[c2],-%[A]\n"
	    "	cmplwi	%[x],%[letters]\n"
	    "	bge	" L(short_c2) "\n"
	    "	addi	%[c2],%[c2],%[fold]\n"
	    L(short_c2) ":\n"
	    "	subf	%[d],%[c2],%[c1]\n"
	    "	b	" L(end) "\n"
	    /* A null string: null_string's result, with a frame for the call. */
	    L(null) ":\n"
	    "	mflr	%%r0\n"
	    "	stw	%%r0,4(%%r1)\n"
	    "	stwu	%%r1,-16(%%r1)\n"
	    "	bl	%[null_string]\n"
	    "	addi	%%r1,%%r1,16\n"
	    "	lwz	%%r0,4(%%r1)\n"
	    "	mtlr	%%r0\n"
	    "	b	" L(end) "\n"
	    L(zero) ":\n"
	    "	li	%[d],0\n"
	    "	b	" L(end) "\n"
	    /* The first position: c1 > c2 and c2 < 'A'; only c1 can fold. */
	    L(u_c2_not_upper) ":\n"
	    "	cmplwi	%[c2],%[Z]\n"
	    "	bgt	" L(end) "\n"			/* neither folds */
	    L(first_c2_low) ":\n"
	    "	addi	%[x],%[c1],-%[A]\n"
	    "	cmplwi	%[x],%[letters]\n"
	    "	bge	" L(end) "\n"
	    "	addi	%[d],%[d],%[fold]\n"
	    "	b	" L(end) "\n"
	    /* c1 < 'A', the NUL too, and c1 < c2: only c2 can fold. */
	    L(u_c1_not_upper) ":\n"
	    "	cmplwi	%[c1],%[Z]\n"
	    "	bgt	" L(end) "\n"			/* neither folds */
	    L(first_c1_low) ":\n"
	    "	subf	%[d],%[c2],%[c1]\n"
	    L(c1_low_exact) ":\n"
	    "	addi	%[x],%[c2],-%[A]\n"
	    "	cmplwi	%[x],%[letters]\n"
	    "	bge	" L(end) "\n"
	    L(fold_c2) ":\n"
	    "	addi	%[d],%[d],-%[fold]\n"
	    L(end) ":\n"
	    : [d] "=&b"(d), [c1] "=&b"(c1), [c2] "=&b"(c2), [x] "=&b"(x), [p1] "=&b"(p1),
	      [p2] "+b"(p2), [n] "+r"(count)
	    : "0"(s1), [null_string] "i"(null_string), [no_limit] "i"(-1), [A] "i"('A'),
	      [Z] "i"('Z'), [fold] "i"('a' - 'A'), [letters] "i"(26),
	      [lt_bias] "i"(('a' - 'A') * 256 + 1 - 'A'), [gt_bias] "i"(1 - 'a' - ('a' - 'A') * 256)
	    : "r0", "r6", "r11", "r12", "cr0", "cr1", "cr5", "cr6", "cr7", "ctr", "xer", "memory");
	return d;
}

#undef L
#undef STEP
#undef STEP_FIRST
#undef STEP_NEXT
#undef PAIR
#undef PAIR_LT
#undef PAIR_GT
#undef FIRST_EXIT

#endif /* !_POWERPC_STRING_STRNCASECMP_SCAN_PPC32_H_ */
