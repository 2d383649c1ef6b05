# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: every manual page passes mandoc's lint with no warning
# and is a page of its own (a ".so" link opens only from an installed
# man3 folder), names its own function and opens with man -l from another
# folder (page_checks.cmake).  What the pages say of the reporter's
# arguments is what the tests take as the contract (contract.cmake).
#   -DMANDOC= -DMAN= -DLEXGROG= -DPAGES=a.3;b.3
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/page_checks.cmake")
foreach(tool MANDOC MAN LEXGROG)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "not found: ${${tool}}")
  endif()
endforeach()

set(failures "")
foreach(page IN LISTS PAGES)
  velk_check_page(failures "${page}" "${MAN}" "${LEXGROG}")
  execute_process(COMMAND "${MANDOC}" -Tlint -W warning "${page}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    list(APPEND failures "mandoc -Tlint ${page} (exit ${rc}):\n${out}${err}")
  else()
    message(STATUS "mandoc -Tlint -W warning ${page}: no messages")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "manual check failed:\n  ${text}")
endif()
message(STATUS "the manual pages pass")
