// Reads stay inside what the contract allows: strings are placed so that
// their NUL, or their n-th byte, is the last byte before an inaccessible
// page, and any read beyond it faults.
#include "support/assert_recorder.h"
#include "support/guard_page.h"

#include <velk/velk.h>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

class GuardPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(a_.ok() && b_.ok()) << "cannot map a guard page";
  }
  GuardedPage a_, b_;
};

// Bytes are given with their length, so a row can leave out the NUL.
struct Row {
  const char *s1; size_t len1;  // placed before the guard page
  const char *s2; size_t len2;  // placed before the other guard page
  size_t n;
  int want;
};

#define BYTES(s) s, sizeof(s) - 1

const Row kRows[] = {
    // The NUL is the last readable byte.
    {BYTES("hello\0"), BYTES("HELLO\0"), SIZE_MAX, 0},
    {BYTES("abc\0"), BYTES("ABCD\0"), SIZE_MAX, -'d'},
    {BYTES("\0"), BYTES("a\0"), SIZE_MAX, -'a'},
    {BYTES("\0"), BYTES("\0"), SIZE_MAX, 0},
    // No NUL at all: the n-th byte is the last readable one.
    {BYTES("abcd"), BYTES("ABCDEFG\0"), 4, 0},
    {BYTES("abcd"), BYTES("ABCE"), 4, -1},
    {BYTES("x"), BYTES("X"), 1, 0},
    // A case pair on the n-th byte, the last readable one: the scan must
    // not go on to the next.
    {BYTES("abcD"), BYTES("abcd"), 4, 0},
    {BYTES("aBcD"), BYTES("AbCd"), 4, 0},
    {BYTES("abcdefgH"), BYTES("ABCDEFGh"), 8, 0},
    // The last byte each counted loop may read: identical bytes only, the
    // first case pair, a pair after it, identical bytes after it.
    {BYTES("abcd"), BYTES("abcd"), 4, 0},
    {BYTES("xxxA"), BYTES("xxxa"), 4, 0},
    {BYTES("xAbC"), BYTES("xaBc"), 4, 0},
    {BYTES("xAbc"), BYTES("xaBc"), 4, 0},
    {BYTES("xAcc"), BYTES("xacc"), 4, 0},
    {BYTES("xAbd"), BYTES("xaBc"), 4, 1},
    // ... and the NUL after a pair, in each loop.
    {BYTES("xA\0"), BYTES("xa\0"), 3, 0},
    {BYTES("xAbC\0"), BYTES("xaBc\0"), 5, 0},
    {BYTES("xAbC\0"), BYTES("xaBc\0"), SIZE_MAX, 0},
    // Where a block of 8 positions ends: 7 identical bytes and n = 7, the
    // 7 bytes with their NUL, 8 bytes and n = 8.
    {BYTES("abcdefg"), BYTES("abcdefg"), 7, 0},
    {BYTES("abcdefg\0"), BYTES("abcdefg\0"), SIZE_MAX, 0},
    {BYTES("abcdefgh"), BYTES("abcdefgh"), 8, 0},
    {BYTES("aB\0"), BYTES("Ab\0"), SIZE_MAX, 0},
    // 'a', NUL, 'X' against 'A', NUL, 'Y': the third bytes would lie on
    // the guard pages.
    {BYTES("a\0"), BYTES("A\0"), 3, 0},
};

TEST_F(GuardPage, NoReadPastTheNulOrTheNthByte) {
  for (size_t i = 0; i < sizeof kRows / sizeof kRows[0]; i++) {
    const Row &r = kRows[i];
    const char *g1 = a_.place(r.s1, r.len1);
    const char *g2 = b_.place(r.s2, r.len2);
    // Each string guarded on its own, facing a copy on the ordinary heap,
    // then both guarded, each way round.
    const std::string h1(r.s1, r.len1), h2(r.s2, r.len2);
    EXPECT_EQ(velkns_strncasecmp(g1, h2.c_str(), r.n), r.want) << "row " << i;
    EXPECT_EQ(velkns_strncasecmp(h2.c_str(), g1, r.n), -r.want) << "row " << i;
    EXPECT_EQ(velkns_strncasecmp(h1.c_str(), g2, r.n), r.want) << "row " << i;
    EXPECT_EQ(velkns_strncasecmp(g2, h1.c_str(), r.n), -r.want) << "row " << i;
    EXPECT_EQ(velkns_strncasecmp(g1, g2, r.n), r.want) << "row " << i;
    EXPECT_EQ(velkns_strncasecmp(g2, g1, r.n), -r.want) << "row " << i;
  }
}

TEST_F(GuardPage, ZeroCountReadsNothing) {
  EXPECT_EQ(velkns_strncasecmp(a_.guard(), b_.guard(), 0), 0);
  EXPECT_EQ(velkns_strncasecmp(a_.guard(), "abc", 0), 0);
  EXPECT_EQ(velkns_strncasecmp("abc", b_.guard(), 0), 0);
}

TEST_F(GuardPage, NullStringReadsNeitherString) {
  take_assert_reports();
  EXPECT_LT(velkns_strncasecmp(nullptr, b_.guard(), SIZE_MAX), 0);
  EXPECT_GT(velkns_strncasecmp(a_.guard(), nullptr, SIZE_MAX), 0);
  EXPECT_EQ(take_assert_reports().size(), 2u);
}

// A count of 2^31 or more is a count, not "no count", on a 32-bit size_t:
// 2 GiB of bytes (one file chunk mapped over and over, so that it costs
// little memory) followed by an inaccessible page, compared with n = 2^31.
// The scan must run to the count and stop there; a signed test of n would
// run on into the guard page.
#if __SIZEOF_SIZE_T__ == 4
TEST(HugeCount, TwoGigabytesRunToTheCountAndStop) {
  const size_t chunk = size_t{1} << 20;
  const size_t span = size_t{1} << 31;
  const size_t page = GuardedPage::page_size();
  // s2 starts one chunk after s1 in the same mapping, so both read the
  // same bytes and the whole fits in a 32-bit address space.
  const size_t total = span + chunk;
  void *reserved = mmap(nullptr, total + page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(reserved, MAP_FAILED) << "cannot reserve 2 GiB of address space";
  char *base = static_cast<char *>(reserved);

  std::FILE *f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  const int fd = fileno(f);
  const std::string letters(chunk, 'q');
  ASSERT_EQ(write(fd, letters.data(), chunk), static_cast<ssize_t>(chunk));
  for (size_t at = 0; at < total; at += chunk)
    ASSERT_NE(mmap(base + at, chunk, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0), MAP_FAILED)
        << "at offset " << at;
  std::fclose(f);

  const char *s1 = base;
  const char *s2 = base + chunk;  // its byte 2^31 is the guard page
  EXPECT_EQ(velkns_strncasecmp(s1, s2, span), 0);
  EXPECT_EQ(velkns_strncasecmp(s2, s1, span), 0);
  munmap(base, total + page);
}
#endif

}  // namespace
