# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: build libvelk as a kernel built by make does, by the
# Makefile that docs/embedding.md shows (examples/make/Makefile), in a copy of the
# tree, with this preset's tools and flags.  Its `make check` must pass,
# its compile line must carry the flags the CMake build gives a unit, and
# each prefixed object must be byte for byte the CMake build's.
#   -DSOURCE_DIR= -DWORK= -DISA= -DCXX= -DNM= -DOBJCOPY= -DAR= -DREADELF= -DOBJDUMP=
#   -DKERNEL_CXXFLAGS= -DOBJECTS=a.o;b.o (the CMake build's prefixed objects)
#   -DFLAGS=file (the CMake build's compile options of a unit, a list)
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/copy_tree.cmake")

file(REMOVE_RECURSE "${WORK}")
set(kernel "${WORK}/kernel")
velk_copy_tree("${SOURCE_DIR}" "${kernel}/libvelk")
file(COPY_FILE "${SOURCE_DIR}/examples/make/Makefile" "${kernel}/Makefile")

execute_process(COMMAND make "VELK_ISA=${ISA}" "CXX=${CXX}" "NM=${NM}" "OBJCOPY=${OBJCOPY}"
    "AR=${AR}" "READELF=${READELF}" "OBJDUMP=${OBJDUMP}" "KERNEL_CXXFLAGS=${KERNEL_CXXFLAGS}" libvelk.a check
  WORKING_DIRECTORY "${kernel}" OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the docs' Makefile failed (${rc}) in ${kernel}")
endif()

# The flags that make code, as a set: the recipe's compile line against
# the options the CMake build gives its unit (FLAGS, written at generate
# time).  Warnings, include folders, path maps and the language standard
# are left out: they change no byte, or are paths that differ by design.
function(code_flags out)
  set(kept "")
  foreach(flag IN LISTS ARGN)
    if(NOT flag MATCHES "^-(W|I|ffile-prefix-map=|std=)")
      list(APPEND kept "${flag}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES kept)
  list(SORT kept)
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" cxx "${CXX}")
string(REGEX MATCH "(^|\n)${cxx} [^\n]* -c [^\n]*" line "${out}")
if(line STREQUAL "")
  message(FATAL_ERROR "no compile line of ${CXX} in make's output")
endif()
separate_arguments(line UNIX_COMMAND "${line}")
separate_arguments(kernel_flags UNIX_COMMAND "${KERNEL_CXXFLAGS}")
list(POP_FRONT line)
list(REMOVE_ITEM line ${kernel_flags} -c)
list(FILTER line EXCLUDE REGEX "\\.(cpp|o)$")
list(REMOVE_ITEM line -o)
code_flags(recipe ${line})
file(READ "${FLAGS}" build)
code_flags(build ${build})
if(NOT recipe STREQUAL build)
  set(only_recipe ${recipe})
  list(REMOVE_ITEM only_recipe ${build})
  set(only_build ${build})
  list(REMOVE_ITEM only_build ${recipe})
  message(FATAL_ERROR "the docs' Makefile compiles with other flags than the CMake build: "
    "the build only [${only_build}], the recipe only [${only_recipe}]")
endif()

set(differ "")
foreach(object IN LISTS OBJECTS)
  get_filename_component(name "${object}" NAME)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${kernel}/velk/${name}" "${object}"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND differ "${name}")
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "the docs' Makefile builds other bytes than the CMake build for: ${differ}\n"
    "(a flag of cmake/VelkKernel.cmake that docs/embedding.md's recipe lacks, or the reverse)")
endif()
message(STATUS "the docs' Makefile builds the CMake build's bytes: ${OBJECTS}")
