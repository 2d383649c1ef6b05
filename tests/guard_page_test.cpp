// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// Reads stay inside what the contract allows: strings are placed so that
// their NUL, or their n-th byte, is the last byte before an inaccessible
// page, and any read beyond it faults; in every build of support/scans.h.
#include "support/assert_recorder.h"
#include "support/cases.h"
#include "support/guard_page.h"
#include "support/scans.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using velk_scans::kScans;
using velk_scans::Scan;

class GuardPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(a_.ok() && b_.ok()) << "cannot map a guard page";
  }
  GuardedPage a_, b_;
};

using velk_cases::readable;

// Every row of the shared table, each string placed so that the last byte
// the scan may read is the last one before its guard page.
void guarded_rows(const Scan &scan, GuardedPage &a, GuardedPage &b, const char *table,
                  const velk_cases::Case *rows, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const velk_cases::Case &r = rows[i];
    const size_t len1 = readable(r.s1, r.n), len2 = readable(r.s2, r.n);
    const char *g1 = a.place(r.s1, len1);
    const char *g2 = b.place(r.s2, len2);
    // Each string guarded on its own, facing the table's copy, then both
    // guarded, each way round.
    EXPECT_EQ(scan.compare(g1, r.s2, r.n), r.want) << scan.name << ", " << table << " row " << i;
    EXPECT_EQ(scan.compare(r.s2, g1, r.n), -r.want) << scan.name << ", " << table << " row " << i;
    EXPECT_EQ(scan.compare(r.s1, g2, r.n), r.want) << scan.name << ", " << table << " row " << i;
    EXPECT_EQ(scan.compare(g2, r.s1, r.n), -r.want) << scan.name << ", " << table << " row " << i;
    EXPECT_EQ(scan.compare(g1, g2, r.n), r.want) << scan.name << ", " << table << " row " << i;
    EXPECT_EQ(scan.compare(g2, g1, r.n), -r.want) << scan.name << ", " << table << " row " << i;
  }
}

TEST_F(GuardPage, NoReadPastTheNulOrTheNthByte) {
  for (const Scan &scan : kScans) {
    guarded_rows(scan, a_, b_, "table", velk_cases::kCases, velk_cases::kCaseCount);
    guarded_rows(scan, a_, b_, "wide table", velk_cases::kWideCases, velk_cases::kWideCaseCount);
  }
}

// Every place the scan can end, each string against its guard page.
TEST_F(GuardPage, EveryPlaceOfTheEnd) {
  for (const Scan &scan : kScans) {
    int failures = 0;
    velk_cases::for_each_place([&](const unsigned char *a, const unsigned char *b, size_t n,
                                   unsigned at, const char *what, const char *place) {
      const char *s1 = reinterpret_cast<const char *>(a);
      const char *s2 = reinterpret_cast<const char *>(b);
      const int want = velk_cases::reference(a, b, n);
      const char *g1 = a_.place(s1, readable(s1, n));
      const char *g2 = b_.place(s2, readable(s2, n));
      if ((scan.compare(g1, g2, n) != want || scan.compare(g2, g1, n) != -want) &&
          ++failures <= 20)
        ADD_FAILURE() << scan.name << ", " << what << " at " << at << ", " << place
                      << ", n = " << n;
    });
    EXPECT_EQ(failures, 0) << scan.name;
  }
}

TEST_F(GuardPage, ZeroCountReadsNothing) {
  for (const Scan &scan : kScans) {
    EXPECT_EQ(scan.compare(a_.guard(), b_.guard(), 0), 0) << scan.name;
    EXPECT_EQ(scan.compare(a_.guard(), "abc", 0), 0) << scan.name;
    EXPECT_EQ(scan.compare("abc", b_.guard(), 0), 0) << scan.name;
  }
}

TEST_F(GuardPage, NullStringReadsNeitherString) {
  for (const Scan &scan : kScans) {
    take_assert_reports();
    EXPECT_LT(scan.compare(nullptr, b_.guard(), SIZE_MAX), 0) << scan.name;
    EXPECT_GT(scan.compare(a_.guard(), nullptr, SIZE_MAX), 0) << scan.name;
    EXPECT_EQ(take_assert_reports().size(), 2u) << scan.name;
  }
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
  // A machine whose user address space is no larger than this (MIPS o32
  // gives a process 2 GiB) cannot hold the strings at all.
  if (reserved == MAP_FAILED && errno == ENOMEM)
    GTEST_SKIP() << "this machine cannot map " << (total + page)
                 << " bytes in one process: its user address space is too small";
  ASSERT_NE(reserved, MAP_FAILED) << "cannot reserve 2 GiB of address space: errno " << errno;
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
  for (const Scan &scan : kScans) {
    EXPECT_EQ(scan.compare(s1, s2, span), 0) << scan.name;
    EXPECT_EQ(scan.compare(s2, s1, span), 0) << scan.name;
  }
  munmap(base, total + page);
}
#endif

}  // namespace
