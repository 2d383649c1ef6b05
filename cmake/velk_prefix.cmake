# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: give every external symbol of one compiled unit, defined
# or referenced, the kernel library's prefix, and every local function or
# object symbol too, so that no plain name such as strncasecmp.cold shows
# in an embedder's symbol table or backtrace.
#   -DNM=... -DOBJCOPY=... -DPREFIX=velkns_ -DIN=x.o -DOUT=y.o
#   -DRESERVED=a;b  names left alone (the linker's)
#   -DRUNTIME=regex names left alone (the embedder's runtime; optional)
cmake_minimum_required(VERSION 3.25)
foreach(v IN ITEMS NM OBJCOPY PREFIX IN OUT)
  if(NOT DEFINED ${v} OR "${${v}}" STREQUAL "")
    message(FATAL_ERROR "velk_prefix: ${v} is not set")
  endif()
endforeach()

function(listing out)
  execute_process(COMMAND "${NM}" -P ${ARGN} "${IN}"
    OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "velk_prefix: ${NM} ${ARGN} failed on ${IN}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/velk_nm.cmake")
listing(external -g)
velk_nm_names(names "${external}" "${RESERVED}")

# Local symbols that name code or data: nm's lower-case t, d, b, r (and
# their small-data forms).  Left alone are what tools rely on: section and
# file symbols (which plain nm does not list), assembler-local labels
# (.L...) and the ARM and AArch64 mapping symbols ($a, $t, $d, $x).
listing(locals --defined-only)
string(REGEX MATCHALL "(^|\n)[^ \n]+ [tdbrgs] " local_lines "${locals}")
foreach(line IN LISTS local_lines)
  string(REGEX REPLACE "^\n?([^ ]+) .*" "\\1" name "${line}")
  if(NOT name MATCHES "^[.$]" AND NOT name IN_LIST RESERVED)
    list(APPEND names "${name}")
  endif()
endforeach()

set(map "")
foreach(name IN LISTS names)
  if(name MATCHES "^${PREFIX}")
    continue()
  endif()
  if(RUNTIME AND name MATCHES "${RUNTIME}")
    continue()
  endif()
  if(name MATCHES "^_Z(L?)([0-9]+)(.*)$")
    # A C++ name at namespace scope (_ZL6kTable, data: the units' functions
    # have C's names): the prefix goes inside the mangling, so that it
    # still demangles, to velkns_kTable.
    string(LENGTH "${PREFIX}" extra)
    math(EXPR length "${CMAKE_MATCH_2} + ${extra}")
    set(renamed "_Z${CMAKE_MATCH_1}${length}${PREFIX}${CMAKE_MATCH_3}")
  else()
    set(renamed "${PREFIX}${name}")
  endif()
  string(APPEND map "${name} ${renamed}\n")
endforeach()

set(mapfile "${OUT}.syms")
file(WRITE "${mapfile}" "${map}")
execute_process(COMMAND "${OBJCOPY}" "--redefine-syms=${mapfile}" "${IN}" "${OUT}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "velk_prefix: ${OBJCOPY} failed on ${IN}")
endif()
