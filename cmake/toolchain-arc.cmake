# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# ARC HS (ARCv2), Debian's cross toolchain.  Debian has no emulator for
# it: the build and its artifact checks only.
set(CMAKE_SYSTEM_PROCESSOR arc)
set(VELK_CROSS_TRIPLE arc-linux-gnu)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
