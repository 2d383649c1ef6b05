# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# SuperH SH-4, little-endian, Debian's cross toolchain.  qemu-sh4 runs no
# program of this C library, so nothing runs here: the build and its
# artifact checks only.
set(CMAKE_SYSTEM_PROCESSOR sh4)
set(VELK_CROSS_TRIPLE sh4-linux-gnu)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
