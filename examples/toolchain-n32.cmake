# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# MIPS n32 with Debian's mips64 cross compiler: the compilers, and the flag
# that selects the machine in every compile and link line.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(CMAKE_C_COMPILER mips64-linux-gnuabi64-gcc)
set(CMAKE_CXX_COMPILER mips64-linux-gnuabi64-g++)
set(CMAKE_C_FLAGS_INIT -mabi=n32)
set(CMAKE_CXX_FLAGS_INIT -mabi=n32)
