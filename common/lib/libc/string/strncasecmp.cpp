/*
 * Bounded, ASCII-only, case-insensitive comparison of two strings.
 */
#include <lib/libkern/libkern.h>

extern "C" int strncasecmp(const char *, const char *, size_t);

int
strncasecmp(const char *s1, const char *s2, size_t n)
{
	KASSERT(s1 != ((void *)0));
	KASSERT(s2 != ((void *)0));

	if (n == 0)
		return 0;

	/*
	 * The reporter may return.  Never read through a null string, and
	 * never call it equal to a real one: a missing string sorts first.
	 */
	if (s1 == nullptr || s2 == nullptr)
		return (s1 != nullptr) - (s2 != nullptr);

	/* Unsigned bytes, so 0x80..0xff sort above ASCII on every ISA. */
	const unsigned char *us1 = reinterpret_cast<const unsigned char *>(s1);
	const unsigned char *us2 = reinterpret_cast<const unsigned char *>(s2);

	for (;;) {
		const int c1 = tolower(*us1);
		const int c2 = tolower(*us2);

		if (c1 != c2)
			return c1 - c2;
		/* Only NUL folds to NUL, so c1 == 0 here is the common end. */
		if (c1 == 0 || --n == 0)
			return 0;
		us1++;
		us2++;
	}
}
