# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: build the library from two copies of the tree, at two
# different paths and with two different build folders, for the host and
# for ppc32 in every build type, and require byte-identical libvelk.a and
# libvelk.so; diffoscope shows any difference.
#   -DSOURCE_DIR= -DWORK= -DGENERATOR= -DHOST_CXX= -DPPC32_TOOLCHAIN= -DDIFFOSCOPE=
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../support/copy_tree.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake")

file(REMOVE_RECURSE "${WORK}")
set(trees "${WORK}/one/src" "${WORK}/two/somewhere/else/libvelk")
foreach(tree IN LISTS trees)
  velk_copy_tree("${SOURCE_DIR}" "${tree}")
endforeach()

set(failures "")
foreach(isa host ppc32)
  if(isa STREQUAL "ppc32")
    set(isa_args "-DCMAKE_TOOLCHAIN_FILE=${PPC32_TOOLCHAIN}")
  else()
    set(isa_args "-DCMAKE_CXX_COMPILER=${HOST_CXX}")
  endif()
  foreach(type Release Debug MinSizeRel RelWithDebInfo)
    set(outputs "")
    set(i 0)
    foreach(tree IN LISTS trees)
      math(EXPR i "${i} + 1")
      set(bin "${tree}/../build-${i}-${isa}-${type}")
      execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${bin}" -G "${GENERATOR}"
          ${isa_args} "-DCMAKE_BUILD_TYPE=${type}" -DVELK_BUILD_TESTS=OFF -DVELK_BUILD_BENCH=OFF
        OUTPUT_QUIET RESULT_VARIABLE rc)
      if(rc EQUAL 0)
        execute_process(COMMAND "${CMAKE_COMMAND}" --build "${bin}"
          OUTPUT_QUIET RESULT_VARIABLE rc)
      endif()
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR "building ${isa} ${type} in ${bin} failed")
      endif()
      list(APPEND outputs "${bin}/lib/libvelk")
    endforeach()
    list(GET outputs 0 a)
    list(GET outputs 1 b)
    foreach(file libvelk.a libvelk.so)
      velk_difference(differ "${a}/${file}" "${b}/${file}")
      if(differ)
        list(APPEND failures "${isa} ${type} ${file}: ${differ}")
      else()
        file(SHA256 "${a}/${file}" sum)
        message(STATUS "${isa} ${type} ${file}: identical, sha256 ${sum}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "builds are not reproducible:\n  ${text}")
endif()
