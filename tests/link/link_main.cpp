// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// An embedding program as a user writes one: it supplies the reporter and
// calls the routine through the public header.  Built once against
// libvelk.a and once against libvelk.so.
#include <velk/velk.h>

#include <cstdio>

static int reports;

extern "C" void velkns_kern_assert(const char *fmt, ...) { (void)fmt; reports++; }

int main() {
  int bad = 0;
  if (velkns_strncasecmp("Hello, World", "hELLO, wORLD", 100) != 0) bad |= 1;
  if (velkns_strncasecmp("abc", "ABD", 3) != -1) bad |= 2;
  if (velkns_strncasecmp("\x80", "a", 1) != 31) bad |= 4;
  // The library must reach this program's reporter, and carry on.
  if (velkns_strncasecmp(nullptr, "a", 1) >= 0 || reports != 1) bad |= 8;
  if (bad != 0) std::printf("link test failed: %#x\n", bad);
  return bad;
}
