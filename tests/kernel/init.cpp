// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// /init of the in-kernel tests' initramfs, a static program for the test
// kernel's machine: it says how many rows the module's tables have (the
// test requires the module's PASS line to count as many), loads
// /velktest.ko, unloads it and reboots, which ends qemu (-no-reboot).
// What it prints goes to the console with the kernel's lines.
#include "support/cases.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main() {
  // A console of its own: the initramfs has no device nodes.
  mount("devtmpfs", "/dev", "devtmpfs", 0, nullptr);
  const int console = open("/dev/console", O_RDWR);
  if (console >= 0) {
    dup2(console, STDOUT_FILENO);
    dup2(console, STDERR_FILENO);
  }

  // The module runs the shared table, and the 64-bit counts where size_t
  // has 64 bits, as it does.
  velk_cases::count_t rows = velk_cases::kCaseCount;
#if __SIZEOF_SIZE_T__ == 8
  rows += velk_cases::kWideCaseCount;
#endif
  std::printf("init: the tables have %lu rows, %lu null rows\n", static_cast<unsigned long>(rows),
              static_cast<unsigned long>(velk_cases::kNullCaseCount));
  std::fflush(stdout);

  const int fd = open("/velktest.ko", O_RDONLY | O_CLOEXEC);
  if (fd < 0 || syscall(SYS_finit_module, fd, "", 0) != 0)
    std::printf("init: loading velktest.ko failed: %s\n", std::strerror(errno));
  else if (syscall(SYS_delete_module, "velktest", O_NONBLOCK) != 0)
    std::printf("init: unloading velktest failed: %s\n", std::strerror(errno));
  else
    std::printf("init: velktest loaded and unloaded\n");
  std::fflush(stdout);
  reboot(RB_AUTOBOOT);
  return 1;
}
