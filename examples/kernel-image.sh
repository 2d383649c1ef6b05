# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# libvelk.a for a 32-bit PowerPC kernel image: the kernel's bare-metal
# toolchain file and build type, and no tests, which would need an
# emulator to run their programs.
cmake -S . -B build-e500mc -DCMAKE_TOOLCHAIN_FILE=examples/toolchain-e500mc.cmake \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF
cmake --build build-e500mc
