/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * libvelk: kernel library routines for embedding programs.
 *
 * Every external name of the library carries the velkns_ prefix.  The
 * library calls exactly one routine of its embedder, velkns_kern_assert,
 * which the embedding program must define.
 */
#ifndef VELK_VELK_H
#define VELK_VELK_H

/*
 * size_t as the compiler defines it, so that a kernel built -nostdinc,
 * with no <stddef.h> to reach, can include this header too.  C++ and C11
 * allow a typedef to be repeated with the same type, which is the type
 * <stddef.h> gives it; an older C takes it from <stddef.h>.
 */
#if defined(__SIZE_TYPE__) && \
    (defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L))
typedef __SIZE_TYPE__ size_t;
#else
#include <stddef.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Default visibility whatever the program's -fvisibility: the routines
 * come from libvelk.so, and the reporter the program defines must be
 * visible to it.
 */
#if defined(__GNUC__)
#define VELK_API __attribute__((__visibility__("default")))
#else
#define VELK_API
#endif

/*
 * Compare at most n bytes of the NUL-terminated strings s1 and s2, folding
 * only the ASCII letters 'A'..'Z' to lower case.  Returns 0 when they are
 * equal over the positions compared, otherwise the folded byte of s1 minus
 * the folded byte of s2 (as unsigned values) at the first difference.
 * A null s1 or s2 is reported through velkns_kern_assert; if the reporter
 * returns, the result is 0 when n is 0, and otherwise a null string sorts
 * before every non-null one (two null strings compare equal).
 */
VELK_API int velkns_strncasecmp(const char *s1, const char *s2, size_t n);

/*
 * Supplied by the embedding program, and called once per failed check.
 * Its arguments (a printf-style format and what fills it) are given in
 * velkns_kern_assert(3), the texts each routine passes in that routine's
 * page.  It may print, log, stop the system or simply return; the library
 * reads nothing it returns and carries on safely if it does return.
 */
VELK_API void velkns_kern_assert(const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((__format__(__printf__, 1, 2)))
#endif
    ;

#ifdef __cplusplus
}
#endif

#endif /* VELK_VELK_H */
