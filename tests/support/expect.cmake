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

# Set `out` to the names of the tests CTest lists in the build folder
# `build`, as its JSON listing gives them; further arguments are CTest's
# selection options.
#   velk_listed_tests(names "${build}" -R "^app")
function(velk_listed_tests out build)
  execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${build}"
    --show-only=json-v1 ${ARGN} OUTPUT_VARIABLE json RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${VELK_STEP_OF}: CTest cannot list the tests of ${build}")
  endif()
  string(JSON count LENGTH "${json}" tests)
  set(names "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${json}" tests ${i} name)
      list(APPEND names "${name}")
    endforeach()
  endif()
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

# The targets of a build folder, from the CMake File API: ask before the
# build folder's first configure, read after it.
#   velk_ask_targets("${build}")  ...configure...  velk_targets(names "${build}")
function(velk_ask_targets build)
  file(WRITE "${build}/.cmake/api/v1/query/codemodel-v2" "")
endfunction()
function(velk_targets out build)
  file(GLOB index "${build}/.cmake/api/v1/reply/index-*.json")
  if(NOT index)
    message(FATAL_ERROR "${VELK_STEP_OF}: no File API reply in ${build}")
  endif()
  list(SORT index)
  list(GET index -1 index)
  file(READ "${index}" json)
  string(JSON model GET "${json}" reply codemodel-v2 jsonFile)
  file(READ "${build}/.cmake/api/v1/reply/${model}" json)
  string(JSON count LENGTH "${json}" configurations 0 targets)
  math(EXPR last "${count} - 1")
  set(names "")
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" configurations 0 targets ${i} name)
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Set `out` to "" when the files `a` and `b` hold the same bytes, and
# otherwise to what diffoscope (the script's DIFFOSCOPE) shows of how
# they differ.
#   velk_difference(text "${one}/libvelk.a" "${two}/libvelk.a")
function(velk_difference out a b)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${a}" "${b}"
    RESULT_VARIABLE differ)
  set(text "")
  if(differ)
    execute_process(COMMAND "${DIFFOSCOPE}" --no-progress --max-text-report-size 20000
      --text - "${a}" "${b}" OUTPUT_VARIABLE text ERROR_VARIABLE text)
    set(text "${a} and ${b} differ (${DIFFOSCOPE}):\n${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
