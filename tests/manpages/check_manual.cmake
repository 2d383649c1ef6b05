# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: every manual page passes mandoc's lint with no warning
# and is a page of its own (a ".so" link opens only from an installed
# man3 folder), and the contract's page and the page of the docs with the
# reporter's table both carry its format and expression texts and the
# source path exactly as the routine passes them (tests/support/contract.cmake,
# which names the contract's page).  Each page names its own function and
# opens with man -l from another folder (page_checks.cmake).
#   -DMANDOC= -DMAN= -DLEXGROG= -DPAGES=a.3;b.3 -DDOC=docs/embedding.md -DSOURCE_DIR=
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/contract.cmake")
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

# The page as a reader sees it: rendered, without overstriking, and with
# its lines joined, so that a text is found wherever the line breaks.
set(contract_page "${SOURCE_DIR}/${VELK_CONTRACT_PAGE}")
if(NOT contract_page IN_LIST PAGES)
  message(FATAL_ERROR "the contract's page ${VELK_CONTRACT_PAGE} is not among the installed pages")
endif()
execute_process(COMMAND "${MANDOC}" -Tascii -O width=1000 "${contract_page}"
  OUTPUT_VARIABLE page RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mandoc cannot render ${contract_page}")
endif()
string(ASCII 8 backspace)
string(REGEX REPLACE "[^\n]${backspace}" "" page "${page}")
file(READ "${DOC}" doc)

# The format without its closing blank, which a rendered page may drop.
string(REGEX REPLACE " $" "" format "${VELK_CONTRACT_FORMAT}")
foreach(text IN ITEMS "${format}" "${VELK_CONTRACT_CHECK_S1}" "${VELK_CONTRACT_CHECK_S2}"
    "${VELK_CONTRACT_FILE}")
  foreach(where IN ITEMS page doc)
    string(FIND "${${where}}" "${text}" at)
    if(at EQUAL -1)
      list(APPEND failures "the ${where} lacks '${text}'")
    endif()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "manual check failed:\n  ${text}")
endif()
message(STATUS "the manual pages pass, and ${VELK_CONTRACT_PAGE} and ${DOC} carry the same texts")
