/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
// What every harness checks velkns_strncasecmp against: the table of cases
// that matter, the plain reference, the null-string rows, and the random
// pairs.  Shared by the GoogleTest suite (the host, and every other machine
// under its qemu-user), the bare-metal image, the in-kernel test module and
// its /init, the fuzz target, the stress driver and the benchmark.
// Freestanding: no header of any library.
#ifndef VELK_TESTS_CASES_H
#define VELK_TESTS_CASES_H

namespace velk_cases {

using count_t = decltype(sizeof 0);
inline constexpr count_t kMax = ~count_t{0};

// A byte folded as the routine folds it: A..Z to a..z, nothing else.
constexpr int fold(int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// The comparison as plainly as it can be written: folds A..Z, compares
// unsigned bytes, stops at the first difference, the common NUL or n.
inline int reference(const unsigned char *a, const unsigned char *b, count_t n) {
  for (count_t i = 0; i < n; i++) {
    const int x = fold(a[i]);
    const int y = fold(b[i]);
    if (x != y) return x - y;
    if (x == 0) return 0;
  }
  return 0;
}

// The same over plain strings, either of which may be null: then only the
// sign is promised (a null string sorts first, two compare equal), and
// nothing at all is compared when n is 0.
inline int reference(const char *s1, const char *s2, count_t n) {
  if (n == 0) return 0;
  if (s1 == nullptr || s2 == nullptr) return (s1 != nullptr) - (s2 != nullptr);
  return reference(reinterpret_cast<const unsigned char *>(s1),
                   reinterpret_cast<const unsigned char *>(s2), n);
}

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
    // A counted scan changes loops at the first case pair; each of these
    // runs in every count mode: n the largest size, the length + 1, the
    // length, and less.
    {"xAbz", "xaBz", kMax, 0},      // a pair right after the first one
    {"xAbz", "xaBz", 5, 0},
    {"xAbz", "xaBz", 4, 0},
    {"xAbz", "xaBy", 4, 1},
    {"xAbz", "xaBy", 3, 0},         // the count ends on the pair after the switch
    {"xA", "xa", kMax, 0},          // a NUL right after the first pair
    {"xA", "xa", 3, 0},
    {"xAyB", "xaYb", 5, 0},         // a NUL right after a later pair
    {"xAb", "xaC", kMax, -1},       // a difference right after the switch
    {"xAb", "xaC", 3, -1},
    {"xA@", "xa`", 3, -32},
    {"xAbcd", "xaBcx", 5, 'd' - 'x'},  // a difference after identical bytes, mixed loop
    {"xAbcd", "xaBcx", 4, 0},       // the count ends on identical bytes, mixed loop
    {"xA", "xa\xc1", 3, -0xc1},    // one string ends after the pair
    {"kebx", "kedx", 4, 'b' - 'd'},  // a difference after identical bytes, with a count
    {"kedx", "keBx", 4, 'd' - 'b'},  // against an upper-case byte there
    {"ABCDEFGHIJ", "abcdefghij", kMax, 0},  // upper against lower throughout
    {"ABCDEFGHIJ", "abcdefghij", 11, 0},
    {"ABCDEFGHIJ", "abcdefghij", 10, 0},
    {"ABCDEFGHIJ", "abcdefghij", 5, 0},
    {"ABCDEFGHIJ", "abcdefghiK", 10, -1},
    {"ABCDEFGHIK", "abcdefghij", 10, 1},
    {"aBcDeFgHiJ", "AbCdEfGhIjx", 11, -'x'},
    // A later pair with its upper-case letter in s2, and the last letter
    // of the alphabet at that: Z is a letter, so the pair goes on and the
    // difference after it decides.
    {"xAzb", "xaZc", kMax, -1},
    {"xAzb", "xaZc", 5, -1},
    {"xAzb", "xaZc", 4, -1},
    {"xAzb", "xaZc", 3, 0},
    // After identical bytes, a letter at either end of the alphabet
    // against a byte above 'Z' that is no letter: the letter alone folds.
    {"qqA", "qq{", kMax, 'a' - '{'},
    {"qqA", "qq{", 4, 'a' - '{'},
    {"qqA", "qq{", 3, 'a' - '{'},
    {"qqA", "qq[", 3, 'a' - '['},
    {"qqZ", "qq`", 3, 'z' - '`'},
    // A scan may take identical bytes several positions at a time after
    // the first one: a difference, a NUL in one string, and a NUL in
    // both at the 7th, 8th and 9th position after the first, with n the
    // largest size, the length + 1, the length, and one less.
    {"Qabcdefx", "qabcdefy", kMax, 'x' - 'y'},
    {"Qabcdefx", "qabcdefy", 9, 'x' - 'y'},
    {"Qabcdefx", "qabcdefy", 8, 'x' - 'y'},
    {"Qabcdefx", "qabcdefy", 7, 0},
    {"Qabcdefgx", "qabcdefgy", kMax, 'x' - 'y'},
    {"Qabcdefgx", "qabcdefgy", 10, 'x' - 'y'},
    {"Qabcdefgx", "qabcdefgy", 9, 'x' - 'y'},
    {"Qabcdefgx", "qabcdefgy", 8, 0},
    {"Qabcdefghx", "qabcdefghy", kMax, 'x' - 'y'},
    {"Qabcdefghx", "qabcdefghy", 11, 'x' - 'y'},
    {"Qabcdefghx", "qabcdefghy", 10, 'x' - 'y'},
    {"Qabcdefghx", "qabcdefghy", 9, 0},
    {"Qabcdef", "qabcdefz", kMax, -'z'},
    {"Qabcdef", "qabcdefz", 8, -'z'},
    {"Qabcdef", "qabcdefz", 7, 0},
    {"Qabcdefg", "qabcdefgz", kMax, -'z'},
    {"Qabcdefg", "qabcdefgz", 9, -'z'},
    {"Qabcdefg", "qabcdefgz", 8, 0},
    {"Qabcdefgh", "qabcdefghz", kMax, -'z'},
    {"Qabcdefgh", "qabcdefghz", 10, -'z'},
    {"Qabcdefgh", "qabcdefghz", 9, 0},
    {"Qabcdef", "qabcdef", kMax, 0},
    {"Qabcdef", "qabcdef", 8, 0},
    {"Qabcdef", "qabcdef", 7, 0},
    {"Qabcdefg", "qabcdefg", kMax, 0},
    {"Qabcdefg", "qabcdefg", 9, 0},
    {"Qabcdefg", "qabcdefg", 8, 0},
    {"Qabcdefgh", "qabcdefgh", kMax, 0},
    {"Qabcdefgh", "qabcdefgh", 10, 0},
    {"Qabcdefgh", "qabcdefgh", 9, 0},
    {"Qabcdefgh", "qabcdefgH", 9, 0},
    // With each string against a guard page (the guard-page test places
    // every row so), the last byte the scan may read is the last readable
    // one: the n-th byte, or the NUL.
    {"abcd", "ABCDEFG", 4, 0},
    {"abcd", "ABCE", 4, -1},
    {"x", "X", 1, 0},
    {"abcdefgH", "ABCDEFGh", 8, 0},
    {"abcd", "abcd", 4, 0},         // each counted loop's last byte
    {"xxxA", "xxxa", 4, 0},
    {"xAbC", "xaBc", 4, 0},
    {"xAbc", "xaBc", 4, 0},
    {"xAcc", "xacc", 4, 0},
    {"xAbd", "xaBc", 4, 1},
    {"xAbC", "xaBc", 5, 0},         // the NUL after a pair
    {"xAbC", "xaBc", kMax, 0},
    {"abcdefg", "abcdefg", 7, 0},   // where a block of 8 positions ends
    {"abcdefg", "abcdefg", kMax, 0},
    {"abcdefgh", "abcdefgh", 8, 0},
    {"abx", "aby", 2, 0},           // an odd count left after the first position
    // Counts of 2^31 and above are unsigned everywhere: a signed test
    // would take them for "no count", or for none left.
    {"abcx", "ABCy", 0x80000000u, 'x' - 'y'},
    {"aBcx", "AbCy", 0x80000000u, 'x' - 'y'},
    {"abc", "ABC", 0x80000001u, 0},
    {"abcx", "ABCy", 0xfffffffeu, 'x' - 'y'},
    {"xAbx", "xaBy", 0xfffffffeu, 'x' - 'y'},  // and the count kept after a case pair
};

inline constexpr count_t kCaseCount = sizeof kCases / sizeof kCases[0];

// Where size_t is 64 bits: counts that a 32-bit count would cut to 0 or
// to a few positions.
#if __SIZEOF_SIZE_T__ == 8
inline constexpr Case kWideCases[] = {
    {"abcx", "ABCy", count_t{1} << 32, 'x' - 'y'},           // cut to 32 bits: 0
    {"abcx", "ABCy", (count_t{1} << 32) + 2, 'x' - 'y'},     // cut: 2, equal
    {"aBcx", "AbCy", (count_t{1} << 32) + 3, 'x' - 'y'},
    {"abcdefghx", "ABCDEFGHy", (count_t{1} << 33) + 8, 'x' - 'y'},
    {"abc", "ABC", kMax - 1, 0},
    {"xAbx", "xaBy", kMax - 1, 'x' - 'y'},
};
#else
inline constexpr Case kWideCases[] = {{"", "", 0, 0}};
#endif
inline constexpr count_t kWideCaseCount = sizeof kWideCases / sizeof kWideCases[0];

// A null string and what the reporter must receive for it: which checks
// fail, in order, and the sign of the result once the reporter returns.
enum FailedCheck { kNoCheck, kCheckS1, kCheckS2 };

struct NullCase {
  const char *s1;
  const char *s2;
  count_t n;
  int sign;
  FailedCheck first, second;
};

inline constexpr NullCase kNullCases[] = {
    {nullptr, "abc", 0, 0, kCheckS1, kNoCheck},
    {"abc", nullptr, 0, 0, kCheckS2, kNoCheck},
    {nullptr, nullptr, 0, 0, kCheckS1, kCheckS2},
    // The reporter returned: nothing is read through the null pointer and
    // a missing string never matches a real one, not even the empty string.
    {nullptr, "abc", 5, -1, kCheckS1, kNoCheck},
    {"abc", nullptr, 5, 1, kCheckS2, kNoCheck},
    {nullptr, "", kMax, -1, kCheckS1, kNoCheck},
    {"", nullptr, 1, 1, kCheckS2, kNoCheck},
    {nullptr, nullptr, 1, 0, kCheckS1, kCheckS2},
    {nullptr, nullptr, kMax, 0, kCheckS1, kCheckS2},
    // Valid strings are never reported.
    {"abc", "ABC", 0, 0, kNoCheck, kNoCheck},
    {"abc", "ABD", 3, -1, kNoCheck, kNoCheck},
    {"", "", kMax, 0, kNoCheck, kNoCheck},
};

inline constexpr count_t kNullCaseCount = sizeof kNullCases / sizeof kNullCases[0];

// How many reports the call of row r must give: one per failed check.
constexpr unsigned report_count(const NullCase &r) {
  return (r.first != kNoCheck ? 1u : 0u) + (r.second != kNoCheck ? 1u : 0u);
}

// Whether a and b hold the same text; a null pointer matches only null.
inline bool same(const char *a, const char *b) {
  if (a == nullptr || b == nullptr) return a == b;
  while (*a != '\0' && *a == *b) a++, b++;
  return *a == *b;
}

// The bytes of s that a comparison over n positions may read: the first
// n, or the string and its NUL if that is shorter.
inline count_t readable(const char *s, count_t n) {
  count_t len = 0;
  while (len < n && s[len] != '\0') len++;
  return len < n ? len + 1 : n;
}

// xorshift32: a fixed sequence from a seed, the same on every ISA, and
// nothing that needs a library (no 64-bit division on a 32-bit core).
class Rng {
 public:
  explicit constexpr Rng(unsigned seed) : x_(seed != 0 ? seed : 0x5eed) {}
  unsigned next() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 17;
    x_ ^= x_ << 5;
    return x_;
  }
  unsigned below(unsigned bound) { return next() % bound; }

 private:
  unsigned x_;
};

// A random pair of strings, NUL-terminated, from bytes on every edge of the
// fold, mostly equal up to case so that the scan runs on.  a and b hold
// kPairRoom bytes; returns the count to compare them with.
inline constexpr unsigned kPairRoom = 48;

inline count_t random_pair(Rng &rng, unsigned char *a, unsigned char *b) {
  static constexpr unsigned char kBytes[] = {'a', 'A', 'm', 'M', 'z', 'Z', '@', '`', '[', '{',
                                             '_', '^', ' ', '0', 0x10, 0x80, 0xc0, 0xe0, 0xff, 0};
  const unsigned len = rng.below(40);
  for (unsigned i = 0; i < len; i++) {
    // NUL only now and then, so that most strings are long.
    const unsigned char c = kBytes[rng.below(rng.below(8) == 0 ? 20 : 19)];
    const unsigned what = rng.below(8);
    a[i] = c;
    b[i] = what == 0                ? kBytes[rng.below(20)]
           : what < 4 && c >= 0x40 ? static_cast<unsigned char>(c ^ 0x20)
                                   : c;
  }
  a[len] = b[len] = 0;
  const count_t ns[] = {0, 1, len / 2, len, len + 1, kMax, rng.below(64)};
  return ns[rng.below(7)];
}

// Every pair of bytes (x, y), 0 through 255 each, alone, behind an
// identical position ('q' against 'q') and behind one equal only up to
// case ('Q' against 'q'), at each count of kPairCounts: visit(s1, s2, n,
// x, y, place) for each, where s1 and s2 are NUL-terminated and place
// names where the pair stands.  A scan may leave the first position, a
// loop of identical bytes and a loop after a case pair each by its own
// exit.
inline constexpr count_t kPairCounts[] = {0, 1, 2, 3, kMax};

template <typename Visit>
void for_each_byte_pair(Visit visit) {
  for (unsigned x = 0; x <= 255; x++) {
    for (unsigned y = 0; y <= 255; y++) {
      const unsigned char alone1[] = {static_cast<unsigned char>(x), 0};
      const unsigned char alone2[] = {static_cast<unsigned char>(y), 0};
      const unsigned char same1[] = {'q', static_cast<unsigned char>(x), 0};
      const unsigned char same2[] = {'q', static_cast<unsigned char>(y), 0};
      const unsigned char pair1[] = {'Q', static_cast<unsigned char>(x), 0};
      const unsigned char pair2[] = {'q', static_cast<unsigned char>(y), 0};
      for (count_t n : kPairCounts) {
        visit(alone1, alone2, n, x, y, "byte pair");
        visit(same1, same2, n, x, y, "byte pair after q/q");
        visit(pair1, pair2, n, x, y, "byte pair after Q/q");
      }
    }
  }
}

// Every place a scan can end, up to kPlaces positions in: a real
// difference ('x' against 'y'), the NUL of s1 against a letter, and the
// NUL of both, at position `at`, behind identical letters, behind a case
// pair at the first position and behind one at the second, with n the
// largest size and at + c for each c of kPlaceCounts: the count ends
// right before the end, on it, or up to six positions after it.
// visit(s1, s2, n, at, what, place), s1 and s2 NUL-terminated, what and
// place naming the row.  A scan that takes several positions to a test of
// the count leaves each position of a block by an exit of its own, and
// may take a case pair at the first position and a later one by loops of
// their own.
inline constexpr unsigned kPlaces = 24;
inline constexpr count_t kPlaceCounts[] = {0, 1, 2, 3, 4, 5, 6, 7};

template <typename Visit>
void for_each_place(Visit visit) {
  static constexpr const char *kWhat[] = {"a difference", "s1's NUL", "the common NUL"};
  static constexpr const char *kPlace[] = {"place", "place after A/a", "place after aB/ab"};
  for (unsigned pair = 0; pair < 3; pair++) {
    for (unsigned at = pair == 2 ? 2 : 1; at <= kPlaces; at++) {
      for (unsigned what = 0; what < 3; what++) {
        // Filled up to the NUL only: a freestanding image has no memset.
        unsigned char a[kPlaces + 2], b[kPlaces + 2];
        for (unsigned i = 0; i < at; i++) a[i] = b[i] = static_cast<unsigned char>('a' + i);
        if (pair != 0) a[pair - 1] = static_cast<unsigned char>('A' + pair - 1);
        a[at] = what == 0 ? 'x' : 0;
        b[at] = what == 2 ? 0 : 'y';
        a[at + 1] = b[at + 1] = 0;
        visit(a, b, kMax, at, kWhat[what], kPlace[pair]);
        for (count_t c : kPlaceCounts) visit(a, b, at + c, at, kWhat[what], kPlace[pair]);
      }
    }
  }
}

}  // namespace velk_cases

#endif
