/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * Folding a byte to lower case with no branch on its case, for the
 * portable scans and for the benchmark's straightforward loop, which must
 * fold exactly as they do.
 */
#ifndef _LIB_LIBKERN_CASEFOLD_H_
#define _LIB_LIBKERN_CASEFOLD_H_

#include <lib/libkern/libkern.h>

/*
 * Where the machine has a conditional select (x86's cmov, ARM's csel and
 * IT blocks), tolower's own choice becomes one; elsewhere (PowerPC, IBM
 * Z, RISC-V, MIPS) it would become a branch, so isupper's 0 or 1 is
 * shifted into the distance from 'A' to 'a' instead.
 */
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__)
#define CASEFOLD_SELECT 1
#else
#define CASEFOLD_SELECT 0
#endif

/* tolower(c), spelled so that the compiler makes no branch on the case of c. */
LIBKERN_INLINE int
casefold(int c)
{
#if CASEFOLD_SELECT
	return tolower(c);
#else
	static_assert('a' - 'A' == 1 << 5, "the fold adds one bit");
	return c + (isupper(c) << 5);
#endif
}

/*
 * From here on the compiler knows nothing of v's value.  Put on a folded
 * byte, it keeps the compiler from merging the fold into the comparison
 * that follows as a branch on case, which mixed case mispredicts.
 */
#define HIDE_VALUE(v)	__asm__("" : "+r"(v))

#endif /* !_LIB_LIBKERN_CASEFOLD_H_ */
