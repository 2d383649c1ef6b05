# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 64-bit big-endian PowerPC (ELFv1), Debian's cross toolchain; tests run
# under qemu-ppc64 user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(VELK_CROSS_TRIPLE powerpc64-linux-gnu)
set(VELK_CROSS_QEMU qemu-ppc64)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
