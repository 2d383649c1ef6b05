/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause
 * System types for kernel code.  Nothing here may come from a host
 * header: kernel units are compiled with -nostdinc.
 */
#ifndef _SYS_TYPES_H_
#define _SYS_TYPES_H_

/*
 * The compiler knows the platform's size type; taking it from there keeps
 * this declaration the same type that any hosted code linked against the
 * kernel library uses (32 bits on ppc32, 64 bits on x86-64).
 */
typedef __SIZE_TYPE__ size_t;

#endif /* !_SYS_TYPES_H_ */
