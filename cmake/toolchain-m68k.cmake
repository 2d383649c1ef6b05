# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# m68k (68020 and up), Debian's cross toolchain; tests run under
# qemu-m68k user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR m68k)
set(VELK_CROSS_TRIPLE m68k-linux-gnu)
set(VELK_CROSS_QEMU qemu-m68k)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
