# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 64-bit little-endian MIPS, n64, release 2, Debian's cross toolchain;
# tests run under qemu-mips64el user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(VELK_CROSS_TRIPLE mips64el-linux-gnuabi64)
set(VELK_CROSS_QEMU qemu-mips64el)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
