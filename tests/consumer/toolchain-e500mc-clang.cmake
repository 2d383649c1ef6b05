# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The firmware of examples/toolchain-e500mc.cmake built with clang: the same
# core, no operating system, and GNU binutils for PowerPC, where clang is
# the one compiler that builds for every machine and is told which.
include("${CMAKE_CURRENT_LIST_DIR}/../../examples/toolchain-e500mc.cmake")
foreach(lang C CXX ASM)
  set(CMAKE_${lang}_COMPILER_TARGET powerpc-linux-gnu)
endforeach()
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_ASM_COMPILER clang)
foreach(tool AR RANLIB NM OBJCOPY READELF)
  string(TOLOWER "${tool}" name)
  set(CMAKE_${tool} powerpc-linux-gnu-${name} CACHE FILEPATH "")
endforeach()
