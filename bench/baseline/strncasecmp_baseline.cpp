/*
 * The straightforward form of the comparison, kept as the benchmark's
 * yardstick: both bytes folded and tested at every position.  Same
 * contract, same headers, same compiler flags as the library's routine.
 */
#include <lib/libkern/libkern.h>

extern "C" int strncasecmp_baseline(const char *, const char *, size_t);

int
strncasecmp_baseline(const char *s1, const char *s2, size_t n)
{
	KASSERT(s1 != ((void *)0));
	KASSERT(s2 != ((void *)0));

	if (n == 0)
		return 0;
	if (s1 == nullptr || s2 == nullptr)
		return (s1 != nullptr) - (s2 != nullptr);

	const unsigned char *us1 = reinterpret_cast<const unsigned char *>(s1);
	const unsigned char *us2 = reinterpret_cast<const unsigned char *>(s2);

	for (;;) {
		const int c1 = tolower(*us1);
		const int c2 = tolower(*us2);

		if (c1 != c2)
			return c1 - c2;
		if (c1 == 0 || --n == 0)
			return 0;
		us1++;
		us2++;
	}
}
