// The cases that matter for velkns_strncasecmp, shared by every suite that
// runs it: the GoogleTest suite on the host and under qemu-ppc, and the
// bare-metal image.  Freestanding: no header of any library.
#ifndef VELK_TESTS_CASES_H
#define VELK_TESTS_CASES_H

namespace velk_cases {

using count_t = decltype(sizeof 0);
inline constexpr count_t kMax = ~count_t{0};

struct Case {
  const char *s1;
  const char *s2;
  count_t n;
  int want;  // and -want with the strings swapped
};

inline constexpr Case kCases[] = {
    {"", "", 0, 0},
    {"", "", 1, 0},
    {"", "", kMax, 0},
    {"abc", "xyz", 0, 0},           // n = 0 compares nothing
    {"hello", "HELLO", 100, 0},     // stops at the common NUL, not at n
    {"hello", "HELLO", kMax, 0},
    {"HeLLo WoRLD", "hEllO wOrld", kMax, 0},
    {"abc", "ABD", 3, -1},
    {"abc", "ABD", 2, 0},
    {"ab", "AC", 1, 0},
    {"abcdefgh", "ABCDEFGx", 7, 0},
    {"abcdefgh", "ABCDEFGx", 8, 'h' - 'x'},
    {"abcdefgh", "ABCDEFGx", kMax, 'h' - 'x'},
    {"", "A", 1, -97},              // 0 - 0x61
    {"", "a", kMax, -97},
    {"abc", "abcd", kMax, -'d'},    // shorter sorts first
    {"abc", "ABCD", 3, 0},
    {"abc", "ABCD", 4, -'d'},
    {"_", "A", 1, -2},              // 0x5f - 0x61: folding goes to lower case
    {"[", "a", 1, -6},
    {"`", "A", 1, -1},
    {"^", "z", 1, 0x5e - 0x7a},
    {"@", "`", 1, -32},             // neither is a letter
    {"[", "{", 1, -32},
    {"[", "{", 2, -32},             // bit 5 apart, not letters, n to spare
    {"Z", "z", 1, 0},
    {"z", "{", 1, -1},
    {"A", "a", 1, 0},
    {"za", "ZB", 2, -1},            // a difference right after a case pair
    {"\x80", "a", 1, 31},           // bytes are unsigned
    {"\xff", "\x01", 1, 254},
    {"\xff", "", kMax, 255},        // the largest result
    {"\xc0", "\xe0", 1, -32},       // bytes above 0x7f are never folded
    {"\xc4", "\xe4", kMax, -32},
    {"a", "A\x80", 2, -128},
    {"a\0X", "A\0Y", 3, 0},         // nothing after the common NUL counts
    // After the first case pair the scan folds every position.
    {"aBcDeFgHiJ", "AbCdEfGhIj", kMax, 0},
    {"aBcDeFgHiJkx", "AbCdEfGhIjKy", kMax, 'x' - 'y'},
    {"Za", "zB", kMax, -1},         // a difference right after the first pair
    {"aB", "Ab", kMax, 0},          // a NUL right after a pair
    {"aB", "AbC", kMax, -'c'},
    {"abcD", "abcd", 4, 0},         // a pair on the last position n allows
    {"abcDe", "abcdx", 4, 0},
    {"abcDe", "abcdx", 5, 'e' - 'x'},
    {"aBcD", "AbCd", 4, 0},
    {"abcdefgH", "abcdefgh", kMax, 0},   // a pair where a block of 8 ends
    {"abcdefgHi", "abcdefghj", kMax, -1},
    {"abcdefghijklmnoP", "abcdefghijklmnop", 16, 0},
    {"abcdefghijklmnoPq", "abcdefghijklmnopr", 16, 0},
    {"AbcdEfghIx", "aBCDeFGHiy", kMax, 'x' - 'y'},  // pairs where blocks of 4 end
    {"AbcdE", "aBCDe", 5, 0},
    {"AbcdE[", "aBCDe{", kMax, -32},
};

inline constexpr count_t kCaseCount = sizeof kCases / sizeof kCases[0];

// The comparison as plainly as it can be written: folds A..Z, compares
// unsigned bytes, stops at the first difference, the common NUL or n.
inline int reference(const unsigned char *a, const unsigned char *b, count_t n) {
  for (count_t i = 0; i < n; i++) {
    const int x = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
    const int y = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
    if (x != y) return x - y;
    if (x == 0) return 0;
  }
  return 0;
}

}  // namespace velk_cases

#endif
