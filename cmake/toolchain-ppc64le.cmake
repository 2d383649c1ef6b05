# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 64-bit little-endian PowerPC (ELFv2), Debian's cross toolchain; tests run
# under qemu-ppc64le user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(VELK_CROSS_TRIPLE powerpc64le-linux-gnu)
set(VELK_CROSS_QEMU qemu-ppc64le)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
