# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# What Debian's cross toolchains have in common, for the toolchain files
# beside this one: set VELK_CROSS_TRIPLE (e.g. powerpc-linux-gnu) and
# CMAKE_SYSTEM_PROCESSOR, then include this.  Tests run under qemu
# user-mode emulation (VELK_CROSS_QEMU, if the machine has one) with the
# cross sysroot.  Optionally:
#   VELK_CROSS_FLAGS   what makes the compiler build for the machine
#                      (-mabi=n32, -m31, ...): every compile and link
#                      line gets them, through CMAKE_<LANG>_FLAGS_INIT
#   VELK_CROSS_LIBDIR  the sysroot's folder of the machine's libraries,
#                      where it is not lib (a multilib's lib32)
#   VELK_CROSS_QEMU_CPU  the core qemu emulates, where its default cannot
#                      run the machine's code
set(CMAKE_SYSTEM_NAME Linux)
set(VELK_CROSS_SYSROOT /usr/${VELK_CROSS_TRIPLE})
if(NOT VELK_CROSS_LIBDIR)
  set(VELK_CROSS_LIBDIR lib)
endif()
foreach(lang C CXX ASM)
  set(CMAKE_${lang}_FLAGS_INIT "${VELK_CROSS_FLAGS}")
endforeach()

set(CMAKE_C_COMPILER ${VELK_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${VELK_CROSS_TRIPLE}-g++)
set(CMAKE_AR ${VELK_CROSS_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${VELK_CROSS_TRIPLE}-ranlib CACHE FILEPATH "")
set(CMAKE_NM ${VELK_CROSS_TRIPLE}-nm CACHE FILEPATH "")
set(CMAKE_OBJCOPY ${VELK_CROSS_TRIPLE}-objcopy CACHE FILEPATH "")
set(CMAKE_READELF ${VELK_CROSS_TRIPLE}-readelf CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${VELK_CROSS_TRIPLE}-objdump CACHE FILEPATH "")

# Appended, so that a project using libvelk can add the prefix it was
# installed to: -DCMAKE_FIND_ROOT_PATH=<prefix>.
list(APPEND CMAKE_FIND_ROOT_PATH ${VELK_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -L maps the loader's paths into the sysroot only where the sysroot has
# the file.  It has no ld.so.cache, so the target's loader would read the
# host's, which names the host's own libraries: harmless where their
# machine differs, but on i686 the loader took the host's 32-bit libc
# (/lib32, a compiler package's dependency) under the cross loader, and
# every pthread_create then spun.  The sysroot's library folder ahead of
# the cache keeps the host's libraries out.
if(VELK_CROSS_QEMU AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(cpu "")
  if(VELK_CROSS_QEMU_CPU)
    set(cpu -cpu ${VELK_CROSS_QEMU_CPU})
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VELK_CROSS_QEMU} ${cpu} -L ${VELK_CROSS_SYSROOT}
    -E LD_LIBRARY_PATH=${VELK_CROSS_SYSROOT}/${VELK_CROSS_LIBDIR})
endif()
