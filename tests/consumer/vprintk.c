/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/* The kernel's log call that the va_list reporter of velkns_kern_assert(3)
 * passes its arguments on to: here, a line on standard error. */
#include <stdarg.h>
#include <stdio.h>

int vprintk(const char *fmt, va_list args);

int vprintk(const char *fmt, va_list args)
{
	int n = vfprintf(stderr, fmt, args);

	fputc('\n', stderr);
	return n;
}
