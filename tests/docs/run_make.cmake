# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: build libvelk as a kernel built by make does, by
# examples/make/Makefile with this build's velk-flags.mk, once for each row,
# each in a folder of its own.  Every row's `make check` must pass.  The
# plain row builds with this build's own flags, and its prefixed objects
# must be byte for byte the CMake build's; the other rows add kernel flags
# that make the units call the kernel's runtime, whose names must then be
# referenced, unprefixed, by the archive.
#   -DSOURCE_DIR= -DWORK= -DFLAGS_MK= -DNM=
#   -DKERNEL_CXXFLAGS= (this build's own flags)
#   -DOBJECTS=a.o;b.o (the CMake build's prefixed objects)
#   -DROWS=name:flags:names,...;... (flags and names separated by blanks)
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")


function(run_row name flags)
  set(dir "${WORK}/${name}")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND make -f "${SOURCE_DIR}/examples/make/Makefile"
      "VELK_FLAGS_MK=${FLAGS_MK}" "KERNEL_CXXFLAGS=${flags}" libvelk.a check
    WORKING_DIRECTORY "${dir}" OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "examples/make/Makefile failed (${rc}) for the row '${name}', "
      "KERNEL_CXXFLAGS=${flags}, in ${dir}")
  endif()
endfunction()

run_row(plain "${KERNEL_CXXFLAGS}")
set(differ "")
foreach(object IN LISTS OBJECTS)
  get_filename_component(name "${object}" NAME)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/plain/velk/${name}"
      "${object}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND differ "${name}")
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "examples/make/Makefile builds other bytes than the CMake build for: "
    "${differ}\n(velk-flags.mk lacks something the CMake build compiles a unit with)")
endif()
message(STATUS "examples/make/Makefile builds the CMake build's bytes: ${OBJECTS}")

foreach(row IN LISTS ROWS)
  string(REPLACE ":" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 flags)
  list(GET row 2 names)
  run_row(${name} "${KERNEL_CXXFLAGS} ${flags}")
  execute_process(COMMAND "${NM}" -P -u "${WORK}/${name}/libvelk.a"
    OUTPUT_VARIABLE undefined RESULT_VARIABLE rc)
  separate_arguments(names UNIX_COMMAND "${names}")
  foreach(runtime IN LISTS names)
    if(NOT rc EQUAL 0 OR NOT undefined MATCHES "(^|\n)${runtime} U")
      message(FATAL_ERROR "the row '${name}' (${flags}): libvelk.a does not reference "
        "${runtime}, the kernel runtime's name:\n${undefined}")
    endif()
  endforeach()
  message(STATUS "the row '${name}' (${flags}) references ${names} as the kernel names them")
endforeach()
