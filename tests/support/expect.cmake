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

# Stop unless the tests CTest lists in the build folder `build` are
# exactly the names in the list `want`, in any order; further arguments
# are CTest's selection options.
#   velk_expect_tests("${build}" "${names}" -R "^app")
function(velk_expect_tests build want)
  execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" -N ${ARGN}
    OUTPUT_VARIABLE listing)
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" found "${listing}")
  list(TRANSFORM found REPLACE "^Test +#[0-9]+: " "")
  list(SORT found)
  list(SORT want)
  if(NOT found STREQUAL want)
    message(FATAL_ERROR "${VELK_STEP_OF}: want the tests [${want}], ${build} has [${found}]")
  endif()
endfunction()
