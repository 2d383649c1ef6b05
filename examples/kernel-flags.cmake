# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# A kernel's own flags for a build with libvelk, as an initial cache:
#   cmake -DKERNEL_FLAGS="-march=rv64imac -mabi=lp64" -C kernel-flags.cmake ...
# The same flags for C and C++.  With them there is no C library to link
# a program with, so CMake's check of each compiler builds an archive
# instead (otherwise it stops: "not able to compile a simple test program").
set(CMAKE_C_FLAGS "${KERNEL_FLAGS}" CACHE STRING "The kernel's C flags")
set(CMAKE_CXX_FLAGS "${KERNEL_FLAGS}" CACHE STRING "The kernel's C++ flags")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY CACHE STRING "")
