// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
#include <lib/libkern/libkern.h>

/*
 * A null string: report it, and never read through it, out of line so that
 * the reporter's arguments cost the comparison nothing.  The checks' texts
 * are the reporter's contract (man/velkns_strncasecmp.3), which embedders
 * match byte for byte: keep them as written, C's null pointer and all, never
 * nullptr; tests/assert_test.cpp compares them with the page.  C linkage
 * gives it its plain name in a backtrace (velkns_null_string); clang needs
 * the label too, as it mangles a static function all the same.
 */
extern "C" {
static int null_string(const char *, const char *, size_t) __asm__("null_string");
#pragma GCC diagnostic push	/* the checks, spelled as C spells them */
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wzero-as-null-pointer-constant"
static LIBKERN_COLD int
null_string(const char *s1, const char *s2, size_t n)
{
	KASSERT(s1 != ((void *)0));
	KASSERT(s2 != ((void *)0));

	if (n == 0)
		return 0;
	/* Never call a missing string equal to a real one: it sorts first. */
	return (s1 != nullptr) - (s2 != nullptr);
}
#pragma GCC diagnostic pop
}

/*
 * The scan, as the build chooses it by machine: VELK_SCAN is one of the
 * VELK_SCAN_ values of libkern.h, set in cmake/VelkKernel.cmake.
 */
#if VELK_SCAN == VELK_SCAN_PORTABLE
#include <string/strncasecmp_scan_portable.h>
#elif VELK_SCAN == VELK_SCAN_PPC32
#include <arch/powerpc/string/strncasecmp_scan_ppc32.h>
#else
#error "VELK_SCAN names no scan of strncasecmp (see cmake/VelkKernel.cmake)"
#endif

/*
 * 0 when the strings are equal, ignoring the case of the ASCII letters, up
 * to their common NUL or over n positions, whichever comes first;
 * otherwise the folded byte of s1 minus the folded byte of s2, as unsigned
 * values, at the first position where they differ.  Only the two strings
 * are read, one position at a time, each tested before the next is read:
 * never past the first NUL or past n.
 */
int
strncasecmp(const char *s1, const char *s2, size_t n)
{
#ifdef STRNCASECMP_ENTRY
	/* This machine's entry tests the pointers and calls null_string. */
	return strncasecmp_entry<null_string>(s1, s2, n);
#else
	if (__builtin_expect(s1 == nullptr || s2 == nullptr, 0))
		return null_string(s1, s2, n);

	/* Unsigned bytes, so 0x80..0xff sort above ASCII on every ISA. */
	return strncasecmp_scan(reinterpret_cast<const unsigned char *>(s1),
	    reinterpret_cast<const unsigned char *>(s2), n);
#endif
}
