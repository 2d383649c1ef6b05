# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: a copy of the tree with a second routine (strnlen, from
# this folder, built only here) registered before strncasecmp
# (ORDER=first) or after it (ORDER=last), configured like the build that
# runs this, must pass the artifact, manual, consumer and bare-metal checks
# with it among the routines; with SAME_AS, its libraries must be byte for
# byte those of the copy built there.
#   -DSOURCE_DIR= -DWORK= -DORDER=first|last -DGENERATOR= -DBUILD_TYPE=
#   -DTOOLCHAIN= or -DCXX= -DC=   -DSHARED=ON|OFF -DPIC=ON|OFF -DBAREMETAL=ON|OFF
#   -DSAME_AS= (optional) the WORK of the other order, -DDIFFOSCOPE= with it
#   -DROUTINES=a;b the tree's own exported routines
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/copy_tree.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake")
set(VELK_STEP_OF "order (${ORDER})")

file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/tree")
set(build "${WORK}/build")
velk_copy_tree("${SOURCE_DIR}" "${tree}")

# The second routine's registration, before the first call or after the
# last, and its bare-metal checks first or last in the image's list.
set(list_file "${tree}/lib/libvelk/CMakeLists.txt")
file(READ "${list_file}" body)
string(REGEX MATCHALL "velk_add_routine\\([^)]*\\)" calls "${body}")
if(NOT calls)
  message(FATAL_ERROR "order: no velk_add_routine call in ${list_file}")
endif()
set(fixture "velk_add_routine(strnlen\n  SOURCE tests/order/strnlen.cpp\n"
  "  MANUAL tests/order/velkns_strnlen.3)\n")
string(CONCAT fixture ${fixture})
if(ORDER STREQUAL "first")
  list(GET calls 0 call)
  string(FIND "${body}" "${call}" at)
elseif(ORDER STREQUAL "last")
  list(GET calls -1 call)
  string(FIND "${body}" "${call}" at REVERSE)
  string(LENGTH "${call}\n" length)
  math(EXPR at "${at} + ${length}")
  string(PREPEND fixture "\n")
else()
  message(FATAL_ERROR "order: ORDER is first or last, not '${ORDER}'")
endif()
string(SUBSTRING "${body}" 0 ${at} before)
string(SUBSTRING "${body}" ${at} -1 after)
file(WRITE "${list_file}" "${before}${fixture}${after}")

set(list_file "${tree}/tests/baremetal/CMakeLists.txt")
file(READ "${list_file}" body)
if(NOT body MATCHES "set\\(velk_baremetal_checks\n([^)]*)\\)")
  message(FATAL_ERROR "order: no list of bare-metal checks in ${list_file}")
endif()
set(checks "${CMAKE_MATCH_1}")
if(ORDER STREQUAL "first")
  set(checks "  ../order/strnlen_checks.cpp\n${checks}")
else()
  set(checks "${checks}\n  ../order/strnlen_checks.cpp")
endif()
string(REPLACE "${CMAKE_MATCH_0}" "set(velk_baremetal_checks\n${checks})" body "${body}")
file(WRITE "${list_file}" "${body}")

set(args -S "${tree}" -B "${build}" -G "${GENERATOR}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
  -DVELK_WERROR=ON -DVELK_BAREMETAL_CORES=e500v2 "-DVELK_BUILD_SHARED=${SHARED}"
  "-DVELK_PIC=${PIC}")
if(TOOLCHAIN)
  list(APPEND args "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
else()
  list(APPEND args "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_C_COMPILER=${C}")
endif()
velk_step("configure" "${CMAKE_COMMAND}" ${args})

# The fixture is registered beside the tree's own routines, whichever
# they are.
set(want ${ROUTINES} velkns_strnlen)
list(SORT want)
include("${build}/tests/artifact_expect.cmake")
set(exported ${EXPORTED})
list(SORT exported)
if(NOT exported STREQUAL want)
  message(FATAL_ERROR "order (${ORDER}): the checks expect [${EXPORTED}], want [${want}]")
endif()

set(targets velk)
set(tests artifact.static manual.lint consumer consumer.subdirectory consumer.fetchcontent)
if(SHARED)
  list(APPEND targets velk_shared velk_fpic_probe)
  list(APPEND tests artifact.shared artifact.fpic_probe)
endif()
if(BAREMETAL)
  list(APPEND targets baremetal_e500)
  list(APPEND tests baremetal.e500v2)
endif()
velk_step("build" "${CMAKE_COMMAND}" --build "${build}" --target ${targets})

list(JOIN tests "|" names)
string(REPLACE "." "\\." names "${names}")
set(select "^(${names})$")
velk_expect_tests("${build}" "${tests}" -R "${select}")
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" -R "${select}" -j 2
  --output-on-failure -V OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "order (${ORDER}): the copy's checks failed")
endif()
if(BAREMETAL AND NOT out MATCHES "(^|\n)([0-9]+: )?strnlen:\n")
  message(FATAL_ERROR "order (${ORDER}): the bare-metal image ran no strnlen checks")
endif()

if(SAME_AS)
  set(libs lib/libvelk/libvelk.a)
  if(SHARED)
    list(APPEND libs lib/libvelk/libvelk.so)
  endif()
  foreach(lib IN LISTS libs)
    velk_difference(differ "${build}/${lib}" "${SAME_AS}/build/${lib}")
    if(differ)
      message(FATAL_ERROR "order (${ORDER}): ${differ}")
    endif()
  endforeach()
  message(STATUS "order (${ORDER}): the libraries are the same bytes as ${SAME_AS}'s")
endif()
message(STATUS "order (${ORDER}): the checks pass with strnlen registered ${ORDER}")
