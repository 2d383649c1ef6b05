// Reads stay inside what the contract allows: strings are placed so that
// their NUL, or their n-th byte, is the last byte before an inaccessible
// page, and any read beyond it faults.
#include "support/assert_recorder.h"

#include <velk/velk.h>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {

class GuardedPage {
 public:
  GuardedPage() {
    page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void *p = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return;
    base_ = static_cast<char *>(p);
    if (mprotect(base_ + page_, page_, PROT_NONE) != 0) {
      munmap(base_, 2 * page_);
      base_ = nullptr;
    }
  }
  ~GuardedPage() {
    if (base_ != nullptr) munmap(base_, 2 * page_);
  }
  GuardedPage(const GuardedPage &) = delete;
  GuardedPage &operator=(const GuardedPage &) = delete;

  bool ok() const { return base_ != nullptr; }
  // First byte of the inaccessible page.
  const char *guard() const { return base_ + page_; }
  // `len` bytes of `bytes`, ending at the last accessible byte.
  const char *place(const char *bytes, size_t len) {
    char *at = base_ + page_ - len;
    std::memcpy(at, bytes, len);
    return at;
  }

 private:
  size_t page_ = 0;
  char *base_ = nullptr;
};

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

}  // namespace
