# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 32-bit little-endian PowerPC: Debian's powerpc cross compiler told
# -mlittle-endian.  Debian has no C library for it, so the toolchain
# cannot link a program (CMake's compiler check builds a library
# instead), and nothing runs here: the build and its artifact checks
# only.
set(CMAKE_SYSTEM_PROCESSOR powerpcle)
set(VELK_CROSS_TRIPLE powerpc-linux-gnu)
set(VELK_CROSS_FLAGS "-mlittle-endian")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")
