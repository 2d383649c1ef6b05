# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 64-bit RISC-V (lp64d), Debian's cross toolchain; tests run
# under qemu-riscv64 user-mode emulation with the cross sysroot.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(VELK_CROSS_TRIPLE riscv64-linux-gnu)
set(VELK_CROSS_QEMU qemu-riscv64)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
