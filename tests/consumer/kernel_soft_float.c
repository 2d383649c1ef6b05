/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/* A soft-float RISC-V kernel in the smallest form that runs: libvelk.a's
 * objects linked as its own, with no C runtime and no C library, under
 * qemu-riscv64.  The linker refuses to mix objects of two float ABIs
 * ("can't link double-float modules with soft-float modules"), so the link
 * itself shows the archive carries the parent's choice; the run shows the
 * routine works when called by the kernel's soft-float code. */
#include <velk/velk.h>

static int reports;

void velkns_kern_assert(const char *fmt, ...)
{
	(void)fmt;
	reports++;
}

static int kernel_checks(void)
{
	int bad = 0;
	bad |= velkns_strncasecmp("Kernel", "KERNEL", 6) != 0;
	bad |= velkns_strncasecmp("a", "B", 1) >= 0;
	bad |= velkns_strncasecmp("\xe9", "A", (size_t)-1) <= 0;
	bad |= velkns_strncasecmp(0, "x", 1) >= 0 || reports != 1;
	return bad;
}

void _start(void) __attribute__((noreturn));

void _start(void)
{
	/* exit(status) is the system call 93 on every RISC-V Linux. */
	register long status __asm__("a0") = kernel_checks();
	register long call __asm__("a7") = 93;
	__asm__ volatile("ecall" : : "r"(status), "r"(call));
	for (;;) {
	}
}
