/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/* A kernel image in the top 2 GiB of the address space, where code built
 * with -mcmodel=kernel runs.  Unwind tables are a kernel's to keep or
 * drop; this one drops them. */
ENTRY(kernel_entry)
SECTIONS
{
	. = 0xffffffff80000000;
	.text : { *(.text .text.*) }
	.rodata : { *(.rodata .rodata.*) }
	.data : { *(.data .data.*) }
	.bss : { *(.bss .bss.*) }
	/DISCARD/ : { *(.eh_frame) }
}
ASSERT(velkns_strncasecmp >= 0xffffffff80000000, "libvelk's code is not at the kernel's address")
