# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# 32-bit big-endian PowerPC with clang as the compiler and Debian's cross
# binutils, C library and libgcc, as a porter with only the distribution's
# clang would build; tests run under qemu-ppc like the GCC build's.
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(VELK_CROSS_TRIPLE powerpc-linux-gnu)
set(VELK_CROSS_QEMU qemu-ppc)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake")

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
foreach(lang C CXX ASM)
  set(CMAKE_${lang}_COMPILER_TARGET ${VELK_CROSS_TRIPLE})
endforeach()
# clang's default for this target is the old PLT in .bss, written at run
# time and executed, where Debian's GCC makes the secure PLT: choose the
# secure one for every program, as the C library's own programs have.
string(APPEND CMAKE_C_FLAGS_INIT " -msecure-plt")
string(APPEND CMAKE_CXX_FLAGS_INIT " -msecure-plt")
string(APPEND CMAKE_ASM_FLAGS_INIT " -msecure-plt")
