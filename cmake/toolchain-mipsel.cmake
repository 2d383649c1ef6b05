# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 32-bit little-endian MIPS, o32, release 2, Debian's cross toolchain;
# tests run under qemu-mipsel user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(VELK_CROSS_TRIPLE mipsel-linux-gnu)
set(VELK_CROSS_QEMU qemu-mipsel)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
