# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 64-bit big-endian MIPS, n64, release 6, Debian's cross toolchain; tests
# run under qemu-mips64, on a release 6 core, with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(VELK_CROSS_TRIPLE mipsisa64r6-linux-gnuabi64)
set(VELK_CROSS_QEMU qemu-mips64)
set(VELK_CROSS_QEMU_CPU I6400)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
