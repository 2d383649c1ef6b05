// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// A second routine for the registration-order test only, which builds it
// into a copy of the tree: libvelk itself never ships it.  The length of
// s, counting at most n bytes.
#include <lib/libkern/libkern.h>

extern "C" LIBKERN_EXPORT size_t strnlen(const char *, size_t);

size_t
strnlen(const char *s, size_t n)
{
	size_t i = 0;

	while (i < n && s[i] != '\0')
		i++;
	return i;
}
