# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 64-bit Arm (AArch64, little-endian), Debian's cross toolchain; tests run
# under qemu-aarch64 user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VELK_CROSS_TRIPLE aarch64-linux-gnu)
set(VELK_CROSS_QEMU qemu-aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
