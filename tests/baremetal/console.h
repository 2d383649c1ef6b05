/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
// The image's console: a small printf over the board's UART.
#ifndef VELK_BAREMETAL_CONSOLE_H
#define VELK_BAREMETAL_CONSOLE_H

using va_list = __builtin_va_list;
#define va_start(ap, last) __builtin_va_start(ap, last)
#define va_arg(ap, type) __builtin_va_arg(ap, type)
#define va_end(ap) __builtin_va_end(ap)

// %s %c %d %u %x %%, with an optional l or z; nothing else.  Out of line,
// as a C library's vprintf is: a variadic caller that hands it its va_list
// keeps the full register save area, floating-point registers included.
__attribute__((__noinline__)) void console_vprintf(const char *fmt, va_list ap);
void console_printf(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));

// A text and a number in hex, with no va_list: what the exception vectors
// report with, so that a fault in a variadic function's own entry (say, a
// floating-point save there) is still named instead of trapping again.
void console_puts(const char *s);
void console_put_hex(unsigned long v);

#endif
