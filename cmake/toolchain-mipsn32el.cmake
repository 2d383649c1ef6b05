# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# Little-endian MIPS n32 (64-bit registers, 4-byte pointers), release 2:
# Debian's mips64el cross toolchain with its n32 multilib (lib32); tests
# run under qemu-mipsn32el user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(VELK_CROSS_TRIPLE mips64el-linux-gnuabi64)
set(VELK_CROSS_FLAGS "-mabi=n32")
set(VELK_CROSS_LIBDIR lib32)
set(VELK_CROSS_QEMU qemu-mipsn32el)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
