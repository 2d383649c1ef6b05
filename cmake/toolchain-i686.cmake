# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 32-bit x86 (i686), Debian's cross toolchain; tests run
# under qemu-i386 user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VELK_CROSS_TRIPLE i686-linux-gnu)
set(VELK_CROSS_QEMU qemu-i386)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
