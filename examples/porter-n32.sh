# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# libvelk for MIPS n32, from the top of the tree, with the artifact checks
# alone: they read what was built and run no program of the machine's.
cmake -S . -B build-n32 -DCMAKE_TOOLCHAIN_FILE=examples/toolchain-n32.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVELK_BUILD_TESTS=OFF -DVELK_CHECK_ARTIFACTS=ON
cmake --build build-n32
ctest --test-dir build-n32
