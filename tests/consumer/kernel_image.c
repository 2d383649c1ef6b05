/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/* The smallest x86-64 kernel image: libvelk.a's objects linked as the
 * kernel's own, with no C runtime, at the kernel's address.  It is linked,
 * never run: the link is what shows the code can live there. */
#include <velk/velk.h>

int kernel_entry(void);

void velkns_kern_assert(const char *fmt, ...)
{
	(void)fmt;
}

int kernel_entry(void)
{
	return velkns_strncasecmp("Kernel", "KERNEL", 6);
}

/* What a kernel's own runtime provides for the flags its units are built
 * with (-mfunction-return=thunk-extern, -fsanitize-coverage=trace-pc), in
 * assembly so that no flag changes them. */
__asm__(".globl __x86_return_thunk\n"
	"__x86_return_thunk:\n"
	"\tret\n"
	".globl __sanitizer_cov_trace_pc\n"
	"__sanitizer_cov_trace_pc:\n"
	"\tret\n");
