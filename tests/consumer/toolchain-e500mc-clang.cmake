# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The firmware of examples/toolchain-e500mc.cmake built with clang: the same
# core, no operating system, and GNU binutils for PowerPC, where clang is
# the one compiler that builds for every machine and is told which.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR e500mc)
foreach(lang C CXX ASM)
  set(CMAKE_${lang}_COMPILER_TARGET powerpc-linux-gnu)
  set(CMAKE_${lang}_FLAGS_INIT "-mcpu=e500mc")
endforeach()
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_ASM_COMPILER clang)
foreach(tool AR RANLIB NM OBJCOPY READELF)
  string(TOLOWER "${tool}" name)
  set(CMAKE_${tool} powerpc-linux-gnu-${name} CACHE FILEPATH "")
endforeach()
set(CMAKE_C_FLAGS_MINSIZEREL_INIT "-Os")
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-Os")
# Checks compile a library: there is nothing to link a program with.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
