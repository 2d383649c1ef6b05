# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# What the switched-on tests and benchmark need from the machine, checked
# once at configure: everything that is missing is named in one message,
# with the switch that leaves it out.  The library itself needs none of it.

# The switch that turns the tests off, as the person configuring sees it.
function(velk_tests_switch out)
  if(PROJECT_IS_TOP_LEVEL)
    set(${out} "-DBUILD_TESTING=OFF (or -DVELK_BUILD_TESTS=OFF)" PARENT_SCOPE)
  else()
    set(${out} "-DVELK_BUILD_TESTS=OFF" PARENT_SCOPE)
  endif()
endfunction()

# What the in-kernel tests (tests/kernel/) need: `out` is set to the
# missing pieces.  On x86-64 they build the module against Debian's kernel
# headers and boot Debian's kernel image, which they download (the one
# whose headers are installed) and unpack, never install; on 32-bit
# PowerPC they build a kernel from Debian's Linux source.  Both boot under
# qemu with an initramfs that cpio makes.  Sets VELK_KERNEL_X86_64_RELEASE
# and VELK_KERNEL_X86_64_VERSION (the headers' package version).
function(velk_kernel_test_tools out)
  set(missing "")
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT VELK_ISA MATCHES "^(x86_64|ppc32)$")
    message(FATAL_ERROR "libvelk: VELK_TEST_KERNEL is ON, but the in-kernel tests are for "
      "x86-64 and 32-bit PowerPC built with GCC (a kernel's compiler), not ${VELK_ISA_TEXT} "
      "with ${CMAKE_CXX_COMPILER_ID}; configure with -DVELK_TEST_KERNEL=OFF")
  endif()
  set(tools make cpio)
  if(VELK_ISA STREQUAL "x86_64")
    list(APPEND tools qemu-system-x86_64 apt-get dpkg-deb)
  else()
    list(APPEND tools bison flex bc)
  endif()
  set(package_make make)
  set(package_cpio cpio)
  set(package_qemu-system-x86_64 "--no-install-recommends qemu-system-x86")
  set(package_apt-get apt)
  set(package_dpkg-deb dpkg)
  set(package_bison bison)
  set(package_flex flex)
  set(package_bc bc)
  foreach(tool IN LISTS tools)
    string(MAKE_C_IDENTIFIER "VELK_${tool}" var)
    string(TOUPPER "${var}" var)
    find_program(${var} ${tool})
    if(NOT ${var})
      list(APPEND missing
        "${tool}, which the in-kernel tests run (Debian: apt-get install ${package_${tool}})")
    endif()
  endforeach()
  if(VELK_ISA STREQUAL "x86_64")
    # The headers linux-headers-amd64 stands for, and the image of the
    # same kernel.
    set(release "")
    find_program(VELK_DPKG_QUERY dpkg-query)
    if(VELK_DPKG_QUERY)
      execute_process(COMMAND "${VELK_DPKG_QUERY}" -W "-f=\${Depends}" linux-headers-amd64
        OUTPUT_VARIABLE depends ERROR_QUIET RESULT_VARIABLE rc)
      if(rc EQUAL 0 AND depends MATCHES "linux-headers-([^ ,]+-amd64) \\(= ([^)]+)\\)")
        set(release "${CMAKE_MATCH_1}")
        set(version "${CMAKE_MATCH_2}")
      endif()
    endif()
    if(release STREQUAL "" OR NOT EXISTS "/usr/src/linux-headers-${release}/Makefile")
      string(CONCAT item "Debian's kernel headers for x86-64, which the test module is "
        "built against (Debian: apt-get install linux-headers-amd64)")
      list(APPEND missing "${item}")
    else()
      set(VELK_KERNEL_X86_64_RELEASE "${release}" CACHE INTERNAL "")
      set(VELK_KERNEL_X86_64_VERSION "${version}" CACHE INTERNAL "")
    endif()
  else()
    set(VELK_LINUX_SOURCE /usr/src/linux-source-6.1.tar.xz CACHE FILEPATH
      "The Linux source the ppc32 in-kernel test builds its kernel from")
    if(NOT EXISTS "${VELK_LINUX_SOURCE}")
      string(CONCAT item "the Linux source ${VELK_LINUX_SOURCE}, which the ppc32 test "
        "kernel is built from (Debian: apt-get install linux-source-6.1)")
      list(APPEND missing "${item}")
    endif()
  endif()
  set(${out} "${missing}" PARENT_SCOPE)
endfunction()

function(velk_require_test_tools)
  set(missing "")
  set(switches "")
  velk_tests_switch(tests_off)

  if(VELK_BUILD_TESTS)
    set(lacks_tests OFF)
    # A parent's own GoogleTest targets, else Debian's sources.
    set(VELK_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
    if(NOT TARGET GTest::gtest_main AND NOT TARGET gtest_main
        AND NOT EXISTS "${VELK_GTEST_SOURCE}/CMakeLists.txt")
      string(CONCAT item "GoogleTest: no sources in ${VELK_GTEST_SOURCE} and no "
        "GTest::gtest_main target (Debian: apt-get install googletest, or set "
        "VELK_GTEST_SOURCE)")
      list(APPEND missing "${item}")
      set(lacks_tests ON)
    endif()
    # Test programs for another machine run only under its emulator; CTest
    # would otherwise run them (and GoogleTest's discovery) on this one.
    if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
      string(CONCAT item "an emulator for the target's test programs "
        "(${VELK_ISA_TEXT}): CMAKE_CROSSCOMPILING_EMULATOR is not set "
        "(Debian's qemu-user has qemu-ppc and the others, which "
        "cmake/toolchain-ppc32.cmake names)")
      list(APPEND missing "${item}")
      set(lacks_tests ON)
    endif()
    if(VELK_ISA STREQUAL "ppc32")
      find_program(VELK_QEMU_SYSTEM_PPC qemu-system-ppc)
      if(NOT VELK_QEMU_SYSTEM_PPC)
        string(CONCAT item "qemu-system-ppc, which runs the bare-metal images "
          "(Debian: apt-get install --no-install-recommends qemu-system-ppc)")
        list(APPEND missing "${item}")
        set(lacks_tests ON)
      endif()
    endif()
    if(lacks_tests)
      list(APPEND switches "${tests_off} for the tests")
    endif()
    if(VELK_TEST_KERNEL)
      velk_kernel_test_tools(kernel_missing)
      if(kernel_missing)
        list(APPEND missing ${kernel_missing})
        list(APPEND switches "-DVELK_TEST_KERNEL=OFF for the in-kernel tests")
      endif()
    endif()
  endif()

  # The host benchmark times against Google Benchmark; the cross build's
  # instruction counter needs only the emulator.
  if(VELK_BUILD_BENCH AND NOT VELK_SANITIZE AND NOT CMAKE_CROSSCOMPILING)
    find_package(benchmark QUIET)
    if(NOT benchmark_FOUND)
      list(APPEND missing "Google Benchmark (Debian: apt-get install libbenchmark-dev)")
      list(APPEND switches "-DVELK_BUILD_BENCH=OFF for the benchmark")
    endif()
  endif()

  if(missing)
    list(JOIN missing "\n  - " lines)
    list(JOIN switches ", or " off)
    message(FATAL_ERROR "libvelk: the tests or the benchmark are on, but this is missing:\n"
      "  - ${lines}\n"
      "Install it, or configure with ${off}: the library itself needs none of it.")
  endif()
endfunction()
