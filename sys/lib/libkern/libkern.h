/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause
 * Kernel library: the character helpers and assertion support that
 * kernel code uses in place of the standard library.
 */
#ifndef _LIB_LIBKERN_LIBKERN_H_
#define _LIB_LIBKERN_LIBKERN_H_

#include <sys/types.h>

/*
 * The helpers are forced inline so that no build type, -O0 included,
 * leaves an out-of-line copy (and with it a symbol) in a kernel unit.
 */
#define LIBKERN_INLINE static inline __attribute__((__always_inline__))

/*
 * A rarely taken path, such as a failed check: out of line, and cold.
 * Under GCC's -Os and -Oz, a function that saves three or more registers
 * on 32-bit PowerPC does so with libgcc's out-of-line routines
 * (_savegpr_*, _restgpr_*), which kernel code does not have; such a path
 * (which calls out, and so saves registers) is then built at -O2.
 */
#if defined(__OPTIMIZE_SIZE__) && !defined(__clang__)
#define LIBKERN_COLD	__attribute__((__noinline__, __cold__, __optimize__("O2")))
#else
#define LIBKERN_COLD	__attribute__((__noinline__, __cold__))
#endif

/*
 * The scans a string routine can be built with; the build defines
 * VELK_SCAN as one of them, and the routine includes that scan.
 */
#define VELK_SCAN_PORTABLE	1	/* C, beside the routine */
#define VELK_SCAN_PPC32		2	/* 32-bit PowerPC, under arch/powerpc/ */

/* Non-zero iff ch is an ASCII upper-case letter, 'A' (0x41) to 'Z' (0x5A). */
LIBKERN_INLINE constexpr int
isupper(int ch)
{
	return ch >= 'A' && ch <= 'Z';
}

/* ch folded to lower case if it is an ASCII upper-case letter, else ch. */
LIBKERN_INLINE constexpr int
tolower(int ch)
{
	return isupper(ch) ? ch + ('a' - 'A') : ch;
}

/*
 * Kernel library names, exported and imported as they stand (with the
 * library's prefix) whatever default visibility the embedder builds with.
 */
#define LIBKERN_EXPORT	__attribute__((__visibility__("default")))

/* The kernel library's string routines. */
extern "C" LIBKERN_EXPORT int strncasecmp(const char *, const char *, size_t);

/*
 * The kernel's assertion reporter, supplied by the code that embeds the
 * kernel library.  It may return; callers must not rely on it stopping.
 */
extern "C" LIBKERN_EXPORT void kern_assert(const char *, ...)
    __attribute__((__cold__, __format__(__printf__, 1, 2)));

/*
 * Report a broken precondition and carry on: the reporter decides whether
 * the system stops.  The format and the order of its arguments are the
 * reporter's contract, velkns_kern_assert(3); the expression text is
 * passed as written, so each check is spelled as its routine's page
 * gives it.  The build maps the source tree to the empty prefix, so
 * __FILE__ is the unit's path relative to the tree wherever it was
 * checked out or built.
 */
#define KASSERT(e)							\
	(__builtin_expect(!!(e), 1) ? (void)0 :				\
	    kern_assert("kernel %sassertion \"%s\" failed: file \"%s\", "	\
	        "line %d ", "", #e, __FILE__, __LINE__))

#endif /* !_LIB_LIBKERN_LIBKERN_H_ */
