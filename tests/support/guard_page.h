/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
// Memory that ends right before an inaccessible page, so that a read one
// byte too far faults: for the guard-page tests and the stress driver.
// POSIX (mmap), for the hosted harnesses.
#ifndef VELK_TESTS_GUARD_PAGE_H
#define VELK_TESTS_GUARD_PAGE_H

#include <cstddef>

class GuardedPage {
 public:
  // One readable page followed by one that is not; ok() says if it worked.
  GuardedPage();
  ~GuardedPage();
  GuardedPage(const GuardedPage &) = delete;
  GuardedPage &operator=(const GuardedPage &) = delete;

  bool ok() const { return base_ != nullptr; }
  static size_t page_size();
  // First byte of the inaccessible page.
  char *guard() const { return base_ + page_; }
  // Room for `len` bytes ending at the last accessible byte.
  char *end_room(size_t len) const { return guard() - len; }
  // `len` bytes of `bytes`, placed to end at the last accessible byte.
  const char *place(const char *bytes, size_t len);
  // Whether p lies in the readable page or is its end.
  bool holds(const void *p) const;

 private:
  size_t page_ = 0;
  char *base_ = nullptr;
};

#endif
