# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 32-bit PA-RISC, Debian's cross toolchain; tests run under qemu-hppa
# user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR hppa)
set(VELK_CROSS_TRIPLE hppa-linux-gnu)
set(VELK_CROSS_QEMU qemu-hppa)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
