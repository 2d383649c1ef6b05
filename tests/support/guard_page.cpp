// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
#include "guard_page.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

size_t GuardedPage::page_size() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

GuardedPage::GuardedPage() : page_(page_size()) {
  // One mapping of two pages keeps the inaccessible page directly after the readable one.
  void *p = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // base_ stays null on failure, which ok() reports.
  if (p == MAP_FAILED) return;
  base_ = static_cast<char *>(p);
  if (mprotect(base_ + page_, page_, PROT_NONE) != 0) {
    munmap(base_, 2 * page_);
    base_ = nullptr;
  }
}

GuardedPage::~GuardedPage() {
  if (base_ != nullptr) munmap(base_, 2 * page_);
}

// len must not exceed page_, and no NUL is added. With 4096-byte pages, 5 bytes start at offset
// 4091.
const char *GuardedPage::place(const char *bytes, size_t len) {
  char *at = end_room(len);
  std::memcpy(at, bytes, len);
  return at;
}

bool GuardedPage::holds(const void *p) const {
  const char *c = static_cast<const char *>(p);
  // The upper bound is inclusive, so a one-past-the-end pointer counts.
  return base_ != nullptr && c >= base_ && c <= guard();
}
