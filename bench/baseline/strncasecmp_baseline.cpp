/*
 * The straightforward form of the comparison, kept as the benchmark's
 * yardstick: both bytes folded at every position, then compared, then the
 * NUL and the count tested.  The fold is written so that the compiler
 * makes it branch-free (a conditional move on x86-64), as the fastest
 * plain loop is: no branch in it depends on the case of a byte.  Same
 * contract, same headers, same compiler flags as the library's routine.
 */
#include <lib/libkern/libkern.h>

extern "C" int strncasecmp_baseline(const char *, const char *, size_t);

/* c folded to lower case: one unsigned range test, no branch. */
static inline int
fold(int c)
{
	return static_cast<unsigned>(c - 'A') < 26 ? c + 0x20 : c;
}

/* The null strings out of line, as in the routine, so both pay alike. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wzero-as-null-pointer-constant"
static LIBKERN_COLD int
null_string(const char *s1, const char *s2, size_t n)
{
	KASSERT(s1 != ((void *)0));
	KASSERT(s2 != ((void *)0));

	if (n == 0)
		return 0;
	return (s1 != nullptr) - (s2 != nullptr);
}
#pragma GCC diagnostic pop

int
strncasecmp_baseline(const char *s1, const char *s2, size_t n)
{
	if (__builtin_expect(s1 == nullptr || s2 == nullptr, 0))
		return null_string(s1, s2, n);
	if (n == 0)
		return 0;

	const unsigned char *us1 = reinterpret_cast<const unsigned char *>(s1);
	const unsigned char *us2 = reinterpret_cast<const unsigned char *>(s2);

	for (;;) {
		const int c1 = fold(*us1);
		int c2 = fold(*us2);

		/*
		 * The second fold as a value: GCC would otherwise turn it back
		 * into a branch on case, merged with the comparison.
		 */
		__asm__("" : "+r"(c2));
		if (c1 != c2)
			return c1 - c2;
		if (c1 == 0 || --n == 0)
			return 0;
		us1++;
		us2++;
	}
}
