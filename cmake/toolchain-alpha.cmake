# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# Alpha, Debian's cross toolchain; tests run under qemu-alpha user-mode
# emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(VELK_CROSS_TRIPLE alpha-linux-gnu)
set(VELK_CROSS_QEMU qemu-alpha)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
