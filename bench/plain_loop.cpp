/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * The yardstick's loop without the null test in front: the least a call
 * of the plain loop can cost, for the instruction counts.  The two differ
 * by that test alone.
 */
#include "baseline/plain_loop.h"

extern "C" int strncasecmp_plain(const char *, const char *, size_t);

int
strncasecmp_plain(const char *s1, const char *s2, size_t n)
{
	return plain_loop(s1, s2, n);
}
