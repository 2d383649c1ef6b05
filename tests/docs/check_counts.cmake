# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: the instruction counts of docs/performance.md are what
# bench/ppc-insns prints now.  The counts are exact, so every row of the
# page's tables in the section "ppc32 instruction counts" must be a row
# the script prints, label and figures alike: the GCC build's for the
# section and for the README's ppc32 table, the clang build's for the
# section's "Built with clang" part.  A row of the
# script's that the page leaves out is not a fault; a figure that changed
# is.
#   -DSOURCE_DIR= -DWORK= (the script's build trees go there)
#   -DBUILDS=ppc32;ppc32-clang (the script's arguments to check)
#   -DOUTPUT_<build>=file (optional: a saved run of the script for <build>)
cmake_minimum_required(VERSION 3.25)

# "label|figures" for each row of the script's output: a line whose first
# field (up to two blanks) is followed by figures alone.
function(output_rows out text)
  string(REPLACE ";" "_" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(rows "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+( [^ ]+)*)  +([0-9][0-9./ ]*)$")
      set(label "${CMAKE_MATCH_1}")
      string(REGEX MATCHALL "[0-9]+(\\.[0-9]+)?" figures "${CMAKE_MATCH_3}")
      list(JOIN figures " " figures)
      list(APPEND rows "${label}|${figures}")
    endif()
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# "label|figures" for each body row of the tables in `text` (a page's
# section): the first cell (or the part of it in backticks), and the
# figures of the rest.
function(doc_rows out text)
  string(REPLACE ";" "_" text "${text}")
  string(REPLACE "[" "_" text "${text}")
  string(REPLACE "]" "_" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(rows "")
  set(previous "")
  foreach(line IN LISTS lines)
    # A table's first line is its header: the separator follows it.
    if(line MATCHES "^\\|[-| :]+\\|$")
      list(POP_BACK rows)
    elseif(line MATCHES "^\\| *([^|]*[^| ]) *\\|(.*)\\|$")
      set(label "${CMAKE_MATCH_1}")
      set(cells "${CMAKE_MATCH_2}")
      # The script's label, in backticks where the cell says more.
      if(label MATCHES "`([^`]+)`")
        set(label "${CMAKE_MATCH_1}")
      endif()
      string(REGEX MATCHALL "[0-9]+(\\.[0-9]+)?" figures "${cells}")
      list(JOIN figures " " figures)
      list(APPEND rows "${label}|${figures}")
    endif()
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

file(READ "${SOURCE_DIR}/docs/performance.md" page)
string(FIND "${page}" "\n## ppc32 instruction counts\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "docs/performance.md has no section \"ppc32 instruction counts\"")
endif()
string(SUBSTRING "${page}" ${start} -1 section)
string(SUBSTRING "${section}" 1 -1 section)
string(FIND "${section}" "\n## " end)
if(NOT end EQUAL -1)
  string(SUBSTRING "${section}" 0 ${end} section)
endif()
string(FIND "${section}" "\n### Built with clang\n" split)
if(split EQUAL -1)
  set(part_ppc32 "${section}")
  set(part_ppc32-clang "")
else()
  string(SUBSTRING "${section}" 0 ${split} part_ppc32)
  string(SUBSTRING "${section}" ${split} -1 part_ppc32-clang)
endif()
# The README's figures are the GCC build's.
file(READ "${SOURCE_DIR}/README.md" readme)
string(FIND "${readme}" "\n## Figures\n" start)
if(NOT start EQUAL -1)
  string(SUBSTRING "${readme}" ${start} -1 figures)
  string(SUBSTRING "${figures}" 1 -1 figures)
  string(FIND "${figures}" "\n## " end)
  if(NOT end EQUAL -1)
    string(SUBSTRING "${figures}" 0 ${end} figures)
  endif()
  # Only its ppc32 table: the host's are timings, not counts.
  string(FIND "${figures}" "\n| ppc32 |" at)
  if(NOT at EQUAL -1)
    string(SUBSTRING "${figures}" ${at} -1 figures)
    string(APPEND part_ppc32 "\n${figures}")
  endif()
endif()

set(failures "")
set(checked 0)
# The script's build trees, apart from the tree's own build/ folder.
set(ENV{VELK_BENCH_BUILD} "${WORK}")
foreach(build IN LISTS BUILDS)
  doc_rows(want "${part_${build}}")
  if(NOT want)
    list(APPEND failures "docs/performance.md shows no counts of bench/ppc-insns ${build}")
    continue()
  endif()
  if(DEFINED OUTPUT_${build})
    # A saved run of the script, to check a page against it again.
    file(READ "${OUTPUT_${build}}" out)
    set(err "")
    set(rc 0)
  else()
    execute_process(COMMAND "${SOURCE_DIR}/bench/ppc-insns" ${build}
      WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE out ERROR_VARIABLE err
      RESULT_VARIABLE rc)
  endif()
  message("bench/ppc-insns ${build}:\n${out}${err}")
  if(NOT rc EQUAL 0)
    list(APPEND failures "bench/ppc-insns ${build} failed (${rc})")
    continue()
  endif()
  output_rows(got "${out}")
  foreach(row IN LISTS want)
    math(EXPR checked "${checked} + 1")
    if(NOT row IN_LIST got)
      string(REPLACE "|" ": " shown "${row}")
      list(APPEND failures "${build}: the page says '${shown}', which bench/ppc-insns does not print")
    endif()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "the instruction counts of docs/performance.md and the README:\n  ${text}")
endif()
message(STATUS "the ${checked} rows of counts in docs/performance.md and the README are what bench/ppc-insns prints")
