# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 64-bit big-endian IBM Z (s390x), Debian's cross toolchain; tests run
# under qemu-s390x user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(VELK_CROSS_TRIPLE s390x-linux-gnu)
set(VELK_CROSS_QEMU qemu-s390x)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
