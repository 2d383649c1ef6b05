# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 32-bit big-endian MIPS, o32, release 6, Debian's cross toolchain; tests
# run under qemu-mips, on a release 6 core, with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(VELK_CROSS_TRIPLE mipsisa32r6-linux-gnu)
set(VELK_CROSS_QEMU qemu-mips)
set(VELK_CROSS_QEMU_CPU mips32r6-generic)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
