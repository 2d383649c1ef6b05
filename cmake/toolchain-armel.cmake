# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 32-bit Arm, soft-float EABI (armel), Debian's cross toolchain; tests run
# under qemu-arm user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(VELK_CROSS_TRIPLE arm-linux-gnueabi)
set(VELK_CROSS_QEMU qemu-arm)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
