# cmake -P script: the manual page passes mandoc's lint with no warning,
# and it and the README both carry the reporter's format and expression
# texts exactly as the routine passes them.
#   -DMANDOC= -DPAGE= -DREADME=
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${MANDOC}")
  message(FATAL_ERROR "mandoc not found: ${MANDOC}")
endif()

execute_process(COMMAND "${MANDOC}" -Tlint -W warning "${PAGE}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "mandoc -Tlint (exit ${rc}):\n${out}${err}")
endif()
message(STATUS "mandoc -Tlint -W warning: no messages")

# The page as a reader sees it: rendered, without overstriking, and with
# its lines joined, so that a text is found wherever the line breaks.
execute_process(COMMAND "${MANDOC}" -Tascii -O width=1000 "${PAGE}"
  OUTPUT_VARIABLE page RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mandoc cannot render ${PAGE}")
endif()
string(ASCII 8 backspace)
string(REGEX REPLACE "[^\n]${backspace}" "" page "${page}")
file(READ "${README}" readme)

set(texts
  "kernel %sassertion \"%s\" failed: file \"%s\", line %d"
  "s1 != ((void *)0)"
  "s2 != ((void *)0)"
  "common/lib/libc/string/strncasecmp.cpp")
set(failures "")
foreach(text IN LISTS texts)
  foreach(doc IN ITEMS page readme)
    string(FIND "${${doc}}" "${text}" at)
    if(at EQUAL -1)
      list(APPEND failures "the ${doc} lacks '${text}'")
    endif()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "manual check failed:\n  ${text}")
endif()
message(STATUS "the manual page and the README carry the same texts")
