# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# For the cmake -P scripts of the tests: stop with `message` unless `text`
# matches `regex` (MATCHES) or does not (NOT_MATCHES).
#   velk_expect(console MATCHES "(^|\n)PASS" "no PASS line")
function(velk_expect text how regex message)
  if(how STREQUAL "MATCHES")
    set(bad TRUE)
    if(text MATCHES "${regex}")
      set(bad FALSE)
    endif()
  elseif(how STREQUAL "NOT_MATCHES")
    set(bad FALSE)
    if(text MATCHES "${regex}")
      set(bad TRUE)
    endif()
  else()
    message(FATAL_ERROR "velk_expect: MATCHES or NOT_MATCHES, not ${how}")
  endif()
  if(bad)
    message(FATAL_ERROR "${message}")
  endif()
endfunction()

# Run a command and stop with "<VELK_STEP_OF>: <what> failed" unless it
# exits with 0; each script sets VELK_STEP_OF to name its run.
#   velk_step("configure" cmake -S ... -B ...)
function(velk_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${VELK_STEP_OF}: ${what} failed")
  endif()
endfunction()

# Set `out` to the `name` of each element of the array at `path...` of the
# JSON text `json`.
function(velk_json_names out json)
  string(JSON count LENGTH "${json}" ${ARGN})
  set(names "")
  set(i 0)
  while(i LESS count)
    string(JSON name GET "${json}" ${ARGN} ${i} name)
    list(APPEND names "${name}")
    math(EXPR i "${i} + 1")
  endwhile()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Set `out` to the names of the tests CTest lists in the build folder
# `build`, from its JSON listing; further arguments are CTest's selection
# options.
#   velk_listed_tests(names "${build}" -R "^app")
function(velk_listed_tests out build)
  execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${build}"
    --show-only=json-v1 ${ARGN} OUTPUT_VARIABLE json COMMAND_ERROR_IS_FATAL ANY)
  velk_json_names(names "${json}" tests)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Stop unless the tests CTest lists in the build folder `build` are
# exactly the names in the list `want`, in any order; further arguments
# are CTest's selection options.
#   velk_expect_tests("${build}" "${names}" -R "^app")
function(velk_expect_tests build want)
  velk_listed_tests(found "${build}" ${ARGN})
  list(SORT found)
  list(SORT want)
  if(NOT found STREQUAL want)
    message(FATAL_ERROR "${VELK_STEP_OF}: want the tests [${want}], ${build} has [${found}]")
  endif()
endfunction()

# Set `out` to the targets of the build folder `build`, from the File
# API's codemodel, which an empty .cmake/api/v1/query/codemodel-v2 in it
# asked for before its configure.
function(velk_targets out build)
  file(GLOB index "${build}/.cmake/api/v1/reply/index-*.json")
  list(GET index -1 index)
  file(READ "${index}" json)
  string(JSON model GET "${json}" reply codemodel-v2 jsonFile)
  file(READ "${build}/.cmake/api/v1/reply/${model}" json)
  velk_json_names(names "${json}" configurations 0 targets)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Set `out` to "" when the files `a` and `b` hold the same bytes; otherwise
# print what diffoscope (the script's DIFFOSCOPE) shows of how they
# differ, and set `out` to a line that says so.
#   velk_difference(differ "${one}/libvelk.a" "${two}/libvelk.a")
function(velk_difference out a b)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${a}" "${b}"
    RESULT_VARIABLE differ)
  set(text "")
  if(differ)
    execute_process(COMMAND "${DIFFOSCOPE}" --no-progress --max-text-report-size 20000
      --text - "${a}" "${b}" OUTPUT_VARIABLE report ERROR_VARIABLE report)
    message("${report}")
    set(text "${a} and ${b} differ (${DIFFOSCOPE}'s report above)")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
