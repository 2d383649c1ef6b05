# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The shell examples of examples/, which the docs show, run as a reader
# runs them from the top of a tree: with `sh -eu`, in DIR, where LINKS
# (NAME=PATH pairs) are made first as symbolic links, such as the build
# folder the example names, and with ENV (VAR=VALUE pairs) in its
# environment.  The test stops if the example fails or outlasts TIMEOUT
# seconds (default 300); OUTPUT names a variable for what it printed.
#   velk_run_example(examples/install.sh SOURCE_DIR dir DIR dir
#                    [LINKS name=path...] [ENV var=value...] [TIMEOUT s] [OUTPUT var])
function(velk_run_example example)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE_DIR;DIR;TIMEOUT;OUTPUT" "LINKS;ENV")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  file(MAKE_DIRECTORY "${arg_DIR}")
  foreach(link IN LISTS arg_LINKS)
    string(REGEX MATCH "^([^=]+)=(.*)$" pair "${link}")
    get_filename_component(folder "${arg_DIR}/${CMAKE_MATCH_1}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(CREATE_LINK "${CMAKE_MATCH_2}" "${arg_DIR}/${CMAKE_MATCH_1}" SYMBOLIC)
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${arg_ENV}
      sh -eu "${arg_SOURCE_DIR}/${example}"
    WORKING_DIRECTORY "${arg_DIR}" INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc TIMEOUT ${arg_TIMEOUT})
  string(REPLACE "\r" "" out "${out}")
  message("${example}, in ${arg_DIR}:\n${out}")
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${example} failed (${rc}), run in ${arg_DIR}")
  endif()
  if(arg_OUTPUT)
    set(${arg_OUTPUT} "${out}" PARENT_SCOPE)
  endif()
endfunction()
