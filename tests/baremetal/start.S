/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * Start code and exception vectors of the bare-metal test image: no
 * firmware, no operating system, translation off (Book E: the 1:1 map the
 * loader left), floating point disabled.  One board is chosen with
 * -DVELK_BOARD_{E500,405,440,40P}.
 */
#define SPR_EVPR	982		/* 405 */
#define SPR_IVPR	63		/* Book E */
#define SPR_IVOR(n)	(400 + (n))
#define SPR_MAS0	624
#define SPR_MAS1	625
#define SPR_MAS2	626
#define SPR_MAS3	627
#define SPR_MAS7	944
#define MSR_FP		0x2000
#define MSR_EE		0x8000

	.section .text.vectors, "ax"
	.globl	vectors
vectors:
/*
 * One stub per vector offset.  On the 40p these are the architected
 * offsets from 0xfff00000, with reset at 0x100; on the 405 the same
 * offsets from EVPR; on Book E, IVORn point at them.  Every exception but
 * the reset is a failure: it names its offset and SRR0 and ends the run.
 */
#define STUB(off)				\
	.org	off;				\
	li	3, off;				\
	b	exception_stub

#if defined(VELK_BOARD_40P)
	.org	0x100
	b	_start
#else
	STUB(0x100)
#endif
	STUB(0x200)	/* machine check */
	STUB(0x300)	/* data storage */
	STUB(0x400)	/* instruction storage */
	STUB(0x500)	/* external */
	STUB(0x600)	/* alignment */
	STUB(0x700)	/* program: illegal or privileged instruction, trap */
	STUB(0x800)	/* floating point unavailable */
	STUB(0x900)	/* decrementer */
	STUB(0xa00)
	STUB(0xb00)
	STUB(0xc00)	/* system call */
	STUB(0xd00)	/* trace */
	STUB(0xe00)
	STUB(0xf00)
	STUB(0xf20)	/* APU / SPE unavailable */
	STUB(0xf40)
	STUB(0xf60)
	STUB(0x1000)
	STUB(0x1010)
	STUB(0x1020)
	STUB(0x1100)	/* data TLB miss */
	STUB(0x1200)	/* instruction TLB miss */
	STUB(0x1300)
	STUB(0x1400)
	STUB(0x2000)	/* debug */

exception_stub:
	mfsrr0	4
	lis	1, __stack_top@ha
	addi	1, 1, __stack_top@l
	li	0, 0
	stwu	0, -64(1)
	bl	baremetal_exception		/* does not return */
1:	b	1b

	.section .text.start, "ax"
	.globl	_start
_start:
	/* No floating point, no external interrupts. */
	mfmsr	3
	li	4, 0
	ori	4, 4, MSR_FP | MSR_EE
	andc	3, 3, 4
	mtmsr	3
	isync

	lis	3, vectors@ha
	addi	3, 3, vectors@l
#if defined(VELK_BOARD_405)
	mtspr	SPR_EVPR, 3
#elif defined(VELK_BOARD_440) || defined(VELK_BOARD_E500)
	mtspr	SPR_IVPR, 3
#define IVOR(n, off)	li 4, off; mtspr SPR_IVOR(n), 4
	IVOR(0, 0x100)
	IVOR(1, 0x200)
	IVOR(2, 0x300)
	IVOR(3, 0x400)
	IVOR(4, 0x500)
	IVOR(5, 0x600)
	IVOR(6, 0x700)
	IVOR(7, 0x800)
	IVOR(8, 0xc00)
	IVOR(9, 0xf20)
	IVOR(10, 0x900)
	IVOR(11, 0x1010)
	IVOR(12, 0x1020)
	IVOR(13, 0x1100)
	IVOR(14, 0x1200)
	IVOR(15, 0x2000)
#endif
	isync

#if defined(VELK_BOARD_E500)
	/*
	 * CCSR lies above 4 GiB (physical 0xf_e000_0000): a TLB1 entry of
	 * 1 MiB maps it at 0xe0000000, cache-inhibited and guarded, for the
	 * UART and the reset register.
	 */
	lis	3, 0x1001		/* TLB1, entry 1 */
	mtspr	SPR_MAS0, 3
	lis	3, 0xc000		/* valid, protected */
	ori	3, 3, 0x0500		/* 1 MiB */
	mtspr	SPR_MAS1, 3
	lis	3, 0xe000
	ori	3, 3, 0x000a		/* I, G */
	mtspr	SPR_MAS2, 3
	lis	3, 0xe000
	ori	3, 3, 0x0015		/* supervisor read, write, execute */
	mtspr	SPR_MAS3, 3
	li	3, 0xf
	mtspr	SPR_MAS7, 3
	isync
	tlbwe
	isync
#endif

	lis	1, __stack_top@ha
	addi	1, 1, __stack_top@l
	li	0, 0
	stwu	0, -16(1)

	/* Initialised data from its load image in CODE. */
	lis	3, __data_start@ha
	addi	3, 3, __data_start@l
	lis	4, __data_load@ha
	addi	4, 4, __data_load@l
	lis	5, __data_end@ha
	addi	5, 5, __data_end@l
1:	cmplw	3, 5
	bge	2f
	lwz	6, 0(4)
	stw	6, 0(3)
	addi	3, 3, 4
	addi	4, 4, 4
	b	1b
2:
	/* .bss */
	lis	3, __bss_start@ha
	addi	3, 3, __bss_start@l
	lis	5, __bss_end@ha
	addi	5, 5, __bss_end@l
	li	6, 0
1:	cmplw	3, 5
	bge	2f
	stw	6, 0(3)
	addi	3, 3, 4
	b	1b
2:
	/*
	 * RAM begins at address 0 on every board, so a read through a null
	 * pointer does not fault: leave a recognisable string there, which
	 * such a read would turn into a wrong result.
	 */
	lis	3, 0x7e4e		/* "~N" */
	ori	3, 3, 0x554c		/* "UL" */
	stw	3, 0(0)
	lis	3, 0x4c7e		/* "L~" */
	stw	3, 4(0)

	bl	baremetal_start			/* does not return */
1:	b	1b

	/* The image has no loader to honour it, but say so all the same. */
	.section .note.GNU-stack, "", @progbits
