# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The parent projects that embed libvelk, each one run of run_consumer.cmake
# over tests/consumer/ with its own switches.  Included by tests/CMakeLists.txt.
#   velk_parent(NAME MODE mode [ARGS configure args...] [ERROR regex]
#               [WARNING regex] [VELK_TESTS] [WANT_TESTS names...])
function(velk_parent name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "VELK_TESTS" "MODE;ERROR;WARNING" "ARGS;WANT_TESTS")
  set(toolchain "")
  if(CMAKE_TOOLCHAIN_FILE AND NOT arg_ARGS MATCHES "CMAKE_TOOLCHAIN_FILE=")
    set(toolchain "-DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}")
  endif()
  set(extra "")
  string(REPLACE ";" "\\;" parent_args "${arg_ARGS}")
  # What a plain command line adds to the C compiler to build for this
  # machine: clang is one compiler for every target, and a cross build with
  # it names the target (a toolchain file's CMAKE_C_COMPILER_TARGET).
  if(CMAKE_C_COMPILER_TARGET AND CMAKE_CXX_COMPILE_OPTIONS_TARGET)
    list(APPEND extra "-DC_TARGET=${CMAKE_CXX_COMPILE_OPTIONS_TARGET}${CMAKE_C_COMPILER_TARGET}")
  endif()
  # A package parent of the GCC ppc32 build uses a toolchain file of the
  # usual form, which sets CMAKE_FIND_ROOT_PATH (examples/).
  if(CMAKE_TOOLCHAIN_FILE MATCHES "/cmake/toolchain-ppc32\\.cmake$")
    list(APPEND extra "-DPACKAGE_TOOLCHAIN=${PROJECT_SOURCE_DIR}/examples/toolchain-ppc32.cmake")
  endif()
  # And the flags that make it build for this machine, which a toolchain
  # file gives every compile line (CMAKE_C_FLAGS_INIT: -mabi=n32, -m32).
  separate_arguments(c_flags UNIX_COMMAND "${CMAKE_C_FLAGS}")
  if(c_flags)
    string(REPLACE ";" "\\;" c_flags "${c_flags}")
    list(APPEND extra "-DC_FLAGS=${c_flags}")
  endif()
  # What libvelk registered: the units to find in the parent's build and
  # the pages to find in an installed prefix.
  velk_routines(routines NAMES)
  velk_routines(pages MANUAL)
  list(TRANSFORM pages REPLACE "^.*/" "")
  add_test(NAME ${name}
    COMMAND "${CMAKE_COMMAND}" -DMODE=${arg_MODE}
      "-DBUILD_DIR=${PROJECT_BINARY_DIR}" "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}"
      "-DCONSUMER_SOURCE=${CMAKE_CURRENT_SOURCE_DIR}/consumer" "-DGENERATOR=${CMAKE_GENERATOR}"
      "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}" "-DARTIFACT_EXPECT=${artifact_expect}"
      "-DCXX=${CMAKE_CXX_COMPILER}" "-DC=${CMAKE_C_COMPILER}" ${toolchain}
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      "-DPARENT_ARGS=${parent_args}" "-DCONFIGURE_ERROR=${arg_ERROR}"
      "-DCONFIGURE_WARNING=${arg_WARNING}"
      "-DVELK_TESTS=${arg_VELK_TESTS}" "-DGTEST_SOURCE=${VELK_GTEST_SOURCE}"
      "-DROUTINES=${routines}" "-DPAGES=${pages}"
      "-DWANT_TESTS=${arg_WANT_TESTS}" ${extra}
      -P "${CMAKE_CURRENT_SOURCE_DIR}/consumer/run_consumer.cmake")
  set_tests_properties(${name} PROPERTIES LABELS consumer)
endfunction()

set(here "${CMAKE_CURRENT_SOURCE_DIR}/consumer")
# A kernel's flags reach the parent as the docs give them: the initial
# cache of examples/kernel-flags.cmake, with KERNEL_FLAGS.
set(kernel_cache -C "${PROJECT_SOURCE_DIR}/examples/kernel-flags.cmake")

# The installed prefix, used by a project of its own, as users use it; and
# the tree itself, vendored by a parent in the two usual ways.
velk_parent(consumer MODE package)
velk_parent(consumer.subdirectory MODE subdirectory)
velk_parent(consumer.fetchcontent MODE fetchcontent)
# A parent with tests of its own through CTest's module, BUILD_TESTING on:
# that switch is the parent's, and brings in no test of libvelk's.
velk_parent(consumer.parent-ctest MODE subdirectory
  ARGS -DCONSUMER_INCLUDE_CTEST=ON -DBUILD_TESTING=ON)
# Size-optimised, as firmware is: no compiler helper may be referenced.
velk_parent(consumer.minsizerel MODE subdirectory ARGS -DCMAKE_BUILD_TYPE=MinSizeRel)

# The flags kernel and firmware projects build with.  Each parent's own
# flags reach libvelk's units; what libvelk needs comes after them.
if(VELK_ISA STREQUAL "x86_64")
  velk_parent(consumer.lto MODE subdirectory
    ARGS -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON "-DCMAKE_C_FLAGS=-flto" "-DCMAKE_CXX_FLAGS=-flto")
  # The same set under both compilers, but for the one clang lacks.
  set(useless_cast "")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(useless_cast -Wuseless-cast)
  endif()
  velk_parent(consumer.strict-warnings MODE subdirectory
    ARGS "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Wold-style-cast -Wzero-as-null-pointer-constant ${useless_cast} -Wconversion -Wsign-conversion -Wcast-qual -Wshadow -Werror"
         "-DCMAKE_C_FLAGS=-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wcast-qual -Wshadow -Werror")
  # A position-dependent program linking libvelk.so: the library's units
  # are PIC whatever -fno-pie the parent builds with.
  velk_parent(consumer.no-pie MODE subdirectory
    ARGS "-DCMAKE_C_FLAGS=-fno-pie" "-DCMAKE_CXX_FLAGS=-fno-pie" "-DCMAKE_EXE_LINKER_FLAGS=-no-pie")
  velk_parent(consumer.visibility-hidden MODE subdirectory
    ARGS "-DCMAKE_C_FLAGS=-fvisibility=hidden" "-DCMAKE_CXX_FLAGS=-fvisibility=hidden")
  # A C project's toolchain file that names only its C compiler: CMake
  # finds the host's C++ compiler for libvelk, which configure must refuse.
  velk_parent(consumer.c-only-toolchain MODE subdirectory
    ARGS "-DCMAKE_TOOLCHAIN_FILE=${here}/toolchain-c-only-ppc32.cmake"
    ERROR "the C and C\\+\\+ compilers build for different machines.*CMAKE_CXX_COMPILER")
  # A machine libvelk is not tested on is named in one warning, even where
  # its ISA is tested with another ABI: x32 (configured only: no x32 C
  # library is installed to link with) is x86-64 code with 4-byte pointers.
  velk_parent(consumer.untested-machine MODE subdirectory
    ARGS "-DKERNEL_FLAGS=-mx32" ${kernel_cache}
    WARNING "libvelk: building for x86_64, little-endian, 4-byte pointers, x32, a machine libvelk is not tested on")
  # An x86-64 kernel's flags: its code model cannot be PIC, so the units
  # take the small PIC model after them; the archive goes into an image
  # linked at -2 GiB.
  set(kernel_flags "-mcmodel=kernel -mno-red-zone -fno-pie -mgeneral-regs-only")
  velk_parent(consumer.kernel-x86_64 MODE subdirectory
    ARGS "-DKERNEL_FLAGS=${kernel_flags}" ${kernel_cache}
         -DCONSUMER_PROGRAMS=OFF -DCONSUMER_KERNEL_IMAGE=ON
    WANT_TESTS kernel_image_address)
  # Names the compiler makes the units call in the kernel's own runtime,
  # which keep their spelling: trace-pc coverage, and GCC's return thunk
  # (clang 14 has no -mfunction-return).
  set(thunk_flags "${kernel_flags} -fsanitize-coverage=trace-pc")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    string(APPEND thunk_flags " -mfunction-return=thunk-extern")
  endif()
  velk_parent(consumer.kernel-runtime MODE subdirectory
    ARGS "-DKERNEL_FLAGS=${thunk_flags}" ${kernel_cache}
         -DCONSUMER_PROGRAMS=OFF -DCONSUMER_KERNEL_IMAGE=ON
    WANT_TESTS kernel_image_address)
  # A parent built with the sanitizers, programs and all: the units call
  # the sanitizer runtime by its own names.
  velk_parent(consumer.sanitizers MODE subdirectory
    ARGS "-DCMAKE_C_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all"
         "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all")
  # libvelk's own suite, run by a parent that has GoogleTest targets.
  velk_parent(consumer.velk-tests MODE subdirectory VELK_TESTS)
elseif(VELK_ISA STREQUAL "arm")
  # The armhf compiler told to build big-endian code makes code for a
  # machine of its own that the suite does not run on.
  velk_parent(consumer.untested-machine MODE subdirectory
    ARGS "-DKERNEL_FLAGS=-mbig-endian" ${kernel_cache}
    WARNING "libvelk: building for arm, big-endian, 4-byte pointers, eabihf, a machine libvelk is not tested on")
elseif(VELK_ISA STREQUAL "mips")
  # The machine's architecture release is part of it: release 1 code runs
  # on the tested release 2 cores, but not the other way round.
  velk_parent(consumer.untested-machine MODE subdirectory
    ARGS "-DKERNEL_FLAGS=-march=mips32" ${kernel_cache}
    WARNING "libvelk: building for mips, big-endian, 4-byte pointers, o32, release 1, a machine libvelk is not tested on")
  # A soft-float kernel's flags make o32 soft-float code, which the suite
  # does not run.
  velk_parent(consumer.soft-float MODE subdirectory
    ARGS "-DKERNEL_FLAGS=-msoft-float" ${kernel_cache}
    WARNING "libvelk: building for mips, big-endian, 4-byte pointers, o32 soft-float, release 2, a machine libvelk is not tested on")
elseif(VELK_ISA STREQUAL "riscv64")
  # A soft-float kernel (lp64, no F or D extension) on a machine whose
  # toolchain defaults to the double-float ABI: libvelk.a takes the
  # parent's float ABI, links into the kernel and runs there.
  set(soft_float "-march=rv64imac -mabi=lp64")
  velk_parent(consumer.soft-float-kernel MODE subdirectory
    ARGS "-DKERNEL_FLAGS=${soft_float}" ${kernel_cache}
         -DCONSUMER_PROGRAMS=OFF -DCONSUMER_SOFT_FLOAT_KERNEL=ON
    WANT_TESTS kernel_soft_float kernel_soft_float_abi)
elseif(VELK_ISA STREQUAL "ppc32")
  # A parent whose own code uses small data (GCC's: clang has no small data
  # on PowerPC, and no flag for it).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    velk_parent(consumer.small-data MODE subdirectory
      ARGS "-DCMAKE_C_FLAGS=-fno-pie -msdata=sysv -G 8" "-DCMAKE_CXX_FLAGS=-fno-pie -msdata=sysv -G 8"
           "-DCMAKE_EXE_LINKER_FLAGS=-no-pie")
  endif()
  # A parent built with the old PLT (GCC's -mbss-plt; clang's default, so
  # no flags at all): libvelk's shared object keeps the secure one.
  set(bss_plt "")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(bss_plt -mbss-plt)
  endif()
  velk_parent(consumer.bss-plt MODE subdirectory
    ARGS "-DCMAKE_C_FLAGS=${bss_plt}" "-DCMAKE_CXX_FLAGS=${bss_plt}")
  # A parent built for one core: the bare-metal images its flags make run
  # on that core alone (the other cores have no isel).
  velk_parent(consumer.mcpu-e500mc MODE subdirectory
    ARGS "-DCMAKE_C_FLAGS=-mcpu=e500mc" "-DCMAKE_CXX_FLAGS=-mcpu=e500mc"
         -DCONSUMER_PROGRAMS=OFF -DVELK_BUILD_BAREMETAL=ON
    WANT_TESTS baremetal.e500mc baremetal.e500mc.fp-trap)
  # Firmware for one core, with no operating system: no shared libraries,
  # no C library; the parent's libvelk.a goes into the bare-metal image.
  # Its toolchain has this build's compiler.
  set(generic "${PROJECT_SOURCE_DIR}/examples/toolchain-e500mc.cmake")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(generic "${here}/toolchain-e500mc-clang.cmake")
  endif()
  velk_parent(consumer.generic-e500mc MODE subdirectory
    ARGS "-DCMAKE_TOOLCHAIN_FILE=${generic}"
         -DCMAKE_BUILD_TYPE=MinSizeRel -DCONSUMER_PROGRAMS=OFF
         -DVELK_BUILD_BAREMETAL=ON -DVELK_BAREMETAL_CORES=e500mc
    WANT_TESTS baremetal.e500mc baremetal.e500mc.fp-trap)
endif()

# Built as distributions and firmware build systems build it
# (tests/packaging/run_packaging.cmake): each packaging case configures
# libvelk or tests/consumer/ from scratch with GCC, the compilers packagers
# use.
function(velk_packaging name mode)
  add_test(NAME ${name}
    COMMAND "${CMAKE_COMMAND}" -DMODE=${mode} ${ARGN}
      "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}" "-DBUILD_DIR=${PROJECT_BINARY_DIR}"
      "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}" "-DGENERATOR=${CMAKE_GENERATOR}"
      "-DC=${CMAKE_C_COMPILER}" "-DCXX=${CMAKE_CXX_COMPILER}"
      -P "${PROJECT_SOURCE_DIR}/tests/packaging/run_packaging.cmake")
  set_tests_properties(${name} PROPERTIES LABELS packaging TIMEOUT 300)
endfunction()
# The cases that configure libvelk from scratch run in the Release presets
# only; the Meson consumer uses whatever this build installs.
set(velk_release_preset OFF)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT CMAKE_CXX_FLAGS MATCHES "unsigned-char")
  set(velk_release_preset ON)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  if(VELK_ISA STREQUAL "x86_64")
    if(velk_release_preset)
      velk_packaging(packaging.missing-tools missing)
    endif()
    velk_packaging(packaging.meson meson)
  elseif(VELK_ISA STREQUAL "ppc32" AND velk_release_preset)
    string(REPLACE ";" "\\;" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
    foreach(shared ON OFF)
      set(name packaging.buildroot)
      if(NOT shared)
        set(name packaging.buildroot-static)
      endif()
      velk_packaging(${name} buildroot -DSYSTEM_NAME=Linux -DSYSTEM_PROCESSOR=powerpc
        -DSHARED=${shared} "-DEMULATOR=${emulator}")
    endforeach()
    velk_packaging(packaging.meson-cross meson "-DEMULATOR=${emulator}")
  endif()
endif()
