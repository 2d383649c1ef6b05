# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 32-bit big-endian MIPS, o32, Debian's cross toolchain; tests run
# under qemu-mips user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(VELK_CROSS_TRIPLE mips-linux-gnu)
set(VELK_CROSS_QEMU qemu-mips)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
