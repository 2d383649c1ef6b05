/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * The public header as a kernel includes it: compiled -nostdinc
 * -ffreestanding, as C and as C++, with no host header to reach.  Its
 * size_t must be the compiler's size type, the one <stddef.h> names.
 */
#include <velk/velk.h>

#ifdef __cplusplus
template <typename A, typename B> struct velk_same { static const bool value = false; };
template <typename A> struct velk_same<A, A> { static const bool value = true; };
static_assert(velk_same<size_t, decltype(sizeof 0)>::value, "size_t is not the size type");
#else
_Static_assert(_Generic((size_t)0, __typeof__(sizeof 0): 1, default: 0),
               "size_t is not the size type");
#endif

int velk_probe_compare(const char *a, const char *b, size_t n);

int velk_probe_compare(const char *a, const char *b, size_t n)
{
	return velkns_strncasecmp(a, b, n);
}
