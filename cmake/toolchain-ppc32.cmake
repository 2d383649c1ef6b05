# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 32-bit big-endian PowerPC, Debian's cross toolchain; tests run under
# qemu-ppc user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(VELK_CROSS_TRIPLE powerpc-linux-gnu)
set(VELK_CROSS_QEMU qemu-ppc)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
