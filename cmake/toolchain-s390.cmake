# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# IBM Z in 31-bit mode (s390): Debian's s390x cross toolchain with its
# 31-bit multilib (lib32).  qemu-s390x runs only 64-bit programs: the
# build and its artifact checks only.
set(CMAKE_SYSTEM_PROCESSOR s390)
set(VELK_CROSS_TRIPLE s390x-linux-gnu)
set(VELK_CROSS_FLAGS "-m31")
set(VELK_CROSS_LIBDIR lib32)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
