/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * The straightforward form of the comparison, which both yardsticks run
 * (bench/baseline/ with the routine's null test in front, bench/plain_loop.cpp
 * without): both bytes folded at every position, then compared, then the
 * NUL and the count tested.  Both folds are the portable scan's
 * (lib/libkern/casefold.h), which on every machine is branch-free in the
 * form fastest there, as the fastest plain loop is: no branch in it
 * depends on the case of a byte.
 */
#ifndef _BENCH_BASELINE_PLAIN_LOOP_H_
#define _BENCH_BASELINE_PLAIN_LOOP_H_

#include <lib/libkern/casefold.h>
#include <lib/libkern/libkern.h>

LIBKERN_INLINE int
plain_loop(const char *s1, const char *s2, size_t n)
{
	if (n == 0)
		return 0;

	const unsigned char *us1 = reinterpret_cast<const unsigned char *>(s1);
	const unsigned char *us2 = reinterpret_cast<const unsigned char *>(s2);

	for (;;) {
		const int c1 = casefold(*us1);
		int c2 = casefold(*us2);

		HIDE_VALUE(c2);
		if (c1 != c2)
			return c1 - c2;
		if (c1 == 0 || --n == 0)
			return 0;
		us1++;
		us2++;
	}
}

#endif /* !_BENCH_BASELINE_PLAIN_LOOP_H_ */
