# cmake -P script: build and run the consumer project against libvelk the
# way a user brings it in (MODE, see tests/consumer/CMakeLists.txt).
#   package:      install BUILD_DIR, move the prefix to show that nothing in
#                 it names where it was installed, and use the moved prefix
#   subdirectory, fetchcontent: vendor a copy of SOURCE_DIR, and show that
#                 the parent configures only the library, with no test,
#                 benchmark or install rule of libvelk's and no GoogleTest
#                 or Google Benchmark
#   -DMODE= -DBUILD_DIR= -DWORK= -DCONSUMER_SOURCE= -DGENERATOR= -DSOURCE_DIR=
#   -DTOOLCHAIN= (optional) -DCXX= -DC=
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/copy_tree.cmake")

function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "consumer (${MODE}): ${what} failed")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(build "${WORK}/build")
set(args -S "${CONSUMER_SOURCE}" -B "${build}" -G "${GENERATOR}" "-DVELK_CONSUME=${MODE}")
if(TOOLCHAIN)
  list(APPEND args "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
else()
  list(APPEND args "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_C_COMPILER=${C}")
endif()

if(MODE STREQUAL "package")
  set(staged "${WORK}/staged")
  set(prefix "${WORK}/moved/prefix")
  step("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${staged}")
  file(MAKE_DIRECTORY "${WORK}/moved")
  file(RENAME "${staged}" "${prefix}")

  # No text file under the prefix may name the staging, build or source tree.
  file(GLOB_RECURSE texts "${prefix}/*.cmake" "${prefix}/*.pc" "${prefix}/*.h"
    "${prefix}/*.3")
  foreach(f IN LISTS texts)
    file(READ "${f}" body)
    foreach(path IN ITEMS "${staged}" "${BUILD_DIR}" "${SOURCE_DIR}")
      string(FIND "${body}" "${path}" at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "consumer: ${f} names ${path}")
      endif()
    endforeach()
  endforeach()
  if(NOT EXISTS "${prefix}/share/man/man3/velkns_strncasecmp.3")
    message(FATAL_ERROR "consumer: the manual page is not installed")
  endif()

  list(APPEND args "-DCMAKE_PREFIX_PATH=${prefix}")
  if(TOOLCHAIN)
    # A cross build finds packages only below its roots: add the prefix.
    list(APPEND args "-DCMAKE_FIND_ROOT_PATH=${prefix}")
  endif()
  file(GLOB pcdirs "${prefix}/lib*/pkgconfig" "${prefix}/lib/*/pkgconfig")
  list(JOIN pcdirs ":" pcpath)
  set(ENV{PKG_CONFIG_PATH} "${pcpath}")
  # Only the prefix's own .pc files: a cross build must not see the host's.
  set(ENV{PKG_CONFIG_LIBDIR} "${pcpath}")
  set(want_tests 4)
elseif(MODE STREQUAL "subdirectory" OR MODE STREQUAL "fetchcontent")
  set(tree "${WORK}/vendor/libvelk")
  velk_copy_tree("${SOURCE_DIR}" "${tree}")
  # The library alone must need neither test framework nor benchmark.
  list(APPEND args "-DVELK_TREE=${tree}"
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
  set(want_tests 3)
else()
  message(FATAL_ERROR "consumer: unknown MODE '${MODE}'")
endif()

step("configure" "${CMAKE_COMMAND}" ${args})

if(NOT MODE STREQUAL "package")
  # What the parent build holds: the library and the parent's programs.
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target help
    OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "consumer (${MODE}): cannot list the targets")
  endif()
  string(REGEX MATCHALL "\n[^\n/]+: phony" targets "${listing}")
  string(REGEX REPLACE "\n([^;]+): phony" "\\1" targets "${targets}")
  list(REMOVE_ITEM targets test edit_cache rebuild_cache)
  message(STATUS "consumer (${MODE}) targets beside the parent's programs: ${targets}")
  foreach(unwanted IN ITEMS velk_tests gtest gtest_main velk_helpers_shim
      velk_bench_baseline strncasecmp_bench ppc_count strncasecmp_fuzz install)
    if(listing MATCHES "(^|[\n /])${unwanted}(: | |\n|$)")
      message(FATAL_ERROR "consumer (${MODE}): the parent build has ${unwanted}")
    endif()
  endforeach()
  foreach(wanted IN ITEMS velk velk_shared)
    if(NOT listing MATCHES "(^|[\n /])${wanted}(: | |\n|$)")
      message(FATAL_ERROR "consumer (${MODE}): the parent build has no ${wanted}")
    endif()
  endforeach()
  file(GLOB_RECURSE install_scripts "${build}/*cmake_install.cmake")
  foreach(f IN LISTS install_scripts)
    file(READ "${f}" body)
    if(body MATCHES "file\\(INSTALL")
      message(FATAL_ERROR "consumer (${MODE}): ${f} installs files")
    endif()
  endforeach()
endif()

step("build" "${CMAKE_COMMAND}" --build "${build}")
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" -N
  OUTPUT_VARIABLE listing)
if(NOT listing MATCHES "Total Tests: ${want_tests}\n")
  message(FATAL_ERROR "consumer (${MODE}): want ${want_tests} tests, the parent has:\n${listing}")
endif()
step("tests" "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" --output-on-failure
  --no-tests=error)
