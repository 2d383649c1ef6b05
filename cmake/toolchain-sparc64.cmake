# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 64-bit SPARC, Debian's cross toolchain; tests run under qemu-sparc64
# user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR sparc64)
set(VELK_CROSS_TRIPLE sparc64-linux-gnu)
set(VELK_CROSS_QEMU qemu-sparc64)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
