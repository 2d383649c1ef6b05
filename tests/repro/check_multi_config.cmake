# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: a multi-config tree builds Debug and Release side by
# side, and each configuration's libraries are its own.  Release holds no
# debugging section while Debug does, and Release is the same bytes as a
# single-config Release build of the same tree, with Ninja and with Unix
# Makefiles alike; diffoscope shows any difference.
#   -DSOURCE_DIR= -DWORK= -DCXX= -DREADELF= -DDIFFOSCOPE=
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake")

file(REMOVE_RECURSE "${WORK}")
function(build dir)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK}/${dir}" ${ARGN}
      "-DCMAKE_CXX_COMPILER=${CXX}" -DBUILD_TESTING=OFF
    OUTPUT_QUIET RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/${dir}"
      OUTPUT_QUIET RESULT_VARIABLE rc)
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring or building ${dir} (${ARGN}) failed")
  endif()
endfunction()

# Every configuration built by the one default build command.
build(multi -G "Ninja Multi-Config" "-DCMAKE_CONFIGURATION_TYPES=Debug\;Release"
  -DCMAKE_CROSS_CONFIGS=all -DCMAKE_DEFAULT_CONFIGS=all)
build(ninja -G Ninja -DCMAKE_BUILD_TYPE=Release)
build(make -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release)

set(failures "")
foreach(config Debug Release)
  set(lib "${WORK}/multi/lib/libvelk/${config}/libvelk.a")
  execute_process(COMMAND "${READELF}" -S -W "${lib}"
    OUTPUT_VARIABLE sections RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${READELF} cannot read ${lib}")
  endif()
  message(STATUS "readelf -S -W ${lib}:\n${sections}")
  string(REGEX MATCHALL "\\.debug_[a-z_]+" debug "${sections}")
  list(LENGTH debug n_debug)
  if(config STREQUAL "Debug" AND n_debug EQUAL 0)
    list(APPEND failures "Debug's libvelk.a has no debugging section")
  elseif(config STREQUAL "Release" AND NOT n_debug EQUAL 0)
    list(JOIN debug ", " debug)
    list(APPEND failures "Release's libvelk.a has ${n_debug} debugging sections: ${debug}")
  endif()
endforeach()

foreach(file libvelk.a libvelk.so)
  set(multi "${WORK}/multi/lib/libvelk/Release/${file}")
  foreach(single ninja make)
    velk_difference(differ "${multi}" "${WORK}/${single}/lib/libvelk/${file}")
    if(differ)
      list(APPEND failures "Release ${file} of the multi-config tree, against the ${single} build's: ${differ}")
    endif()
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
    "${multi}" "${WORK}/multi/lib/libvelk/Debug/${file}" RESULT_VARIABLE differ)
  if(NOT differ)
    list(APPEND failures "Debug and Release ${file} are the same bytes")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "multi-config build:\n  ${text}")
endif()
message(STATUS "multi-config: Debug and Release each their own; Release identical to "
  "the Ninja and Unix Makefiles Release builds")
