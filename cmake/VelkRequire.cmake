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
