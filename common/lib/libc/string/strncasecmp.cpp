/*
 * Bounded, ASCII-only, case-insensitive comparison of two strings.
 */
#include <lib/libkern/libkern.h>

/*
 * A null string: report it, and never read through it.  Out of line, so
 * that the reporter's arguments cost the comparison nothing.
 */
static __attribute__((__noinline__, __cold__)) int
null_string(const char *s1, const char *s2, size_t n)
{
	KASSERT(s1 != ((void *)0));
	KASSERT(s2 != ((void *)0));

	if (n == 0)
		return 0;
	/* Never call a missing string equal to a real one: it sorts first. */
	return (s1 != nullptr) - (s2 != nullptr);
}

int
strncasecmp(const char *s1, const char *s2, size_t n)
{
	if (__builtin_expect(s1 == nullptr || s2 == nullptr, 0))
		return null_string(s1, s2, n);
	if (n == 0)
		return 0;

	/* Unsigned bytes, so 0x80..0xff sort above ASCII on every ISA. */
	const unsigned char *us1 = reinterpret_cast<const unsigned char *>(s1);
	const unsigned char *us2 = reinterpret_cast<const unsigned char *>(s2);
	int c1, c2;

	/*
	 * One position a trip, stopping at the first pair that differs after
	 * folding, at the common NUL, or after n.  Identical bytes, the usual
	 * case, need no folding: only the NUL test.  Bytes that differ only
	 * in bit 5 are the same letter when the upper-case one is a letter.
	 * Whatever stopped the scan, the last pair read gives the result.
	 * PowerPC fuses the NUL test into the count (bdnzf), which the
	 * compiler does not, for six instructions a position.
	 */
#if defined(__powerpc__) && !defined(__powerpc64__)
	int x;
	__asm__(
	    "	addi	%[p1],%[p1],-1\n"
	    "	addi	%[p2],%[p2],-1\n"
	    "	mtctr	%[n]\n"
	    "1:	lbzu	%[c1],1(%[p1])\n"
	    "	lbzu	%[c2],1(%[p2])\n"
	    "	xor.	%[x],%[c1],%[c2]\n"
	    "	bne	2f\n"
	    "	cmpwi	7,%[c1],0\n"
	    "	bdnzf	30,1b\n"		/* cr7 eq: the NUL */
	    "	b	3f\n"
	    "2:	cmpwi	%[x],0x20\n"
	    "	bne	3f\n"
	    "	ori	%[x],%[c1],0x20\n"
	    "	addi	%[x],%[x],-0x61\n"
	    "	cmplwi	%[x],25\n"		/* 'a'..'z' */
	    "	bgt	3f\n"
	    "	bdnz	1b\n"
	    "3:\n"
	    : [c1] "=&r"(c1), [c2] "=&r"(c2), [x] "=&r"(x),
	      [p1] "+b"(us1), [p2] "+b"(us2)
	    : [n] "r"(n)
	    : "cr0", "cr7", "ctr", "memory");
#else
	do {
		c1 = *us1++;
		c2 = *us2++;
		if (c1 == c2) {
			if (c1 == 0)
				break;
		} else if ((c1 ^ c2) != 0x20 || !isupper(c1 & ~0x20)) {
			break;
		}
	} while (--n != 0);
#endif
	return tolower(c1) - tolower(c2);
}
