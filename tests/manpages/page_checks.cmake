# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# What a reader of one manual page gets, for the cmake -P scripts that
# check the pages in the tree and as installed:
#   velk_check_page(failures_var page man lexgrog)
# The page's NAME section names exactly the function the file is named
# after (so whatis shows that function's own description), man-db's
# lexgrog reads that line, and `man -l` opens the page from a folder that
# is not its own.
function(velk_check_page out page man lexgrog)
  set(failures "${${out}}")
  get_filename_component(name "${page}" NAME_WE)
  file(READ "${page}" body)
  if(NOT body MATCHES "\n\\.Sh NAME\n(.*)\n\\.Nd ([^\n]+)\n")
    list(APPEND failures "${page}: no NAME section with .Nm and .Nd")
  else()
    set(description "${CMAKE_MATCH_2}")
    string(REGEX MATCHALL "\\.Nm [^\n]+" nms "${CMAKE_MATCH_1}")
    if(NOT nms STREQUAL ".Nm ${name}")
      list(APPEND failures "${page}: NAME lists [${nms}], want only ${name}")
    endif()
    execute_process(COMMAND "${lexgrog}" "${page}"
      OUTPUT_VARIABLE whatis RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT whatis MATCHES "\"${name} - ([^\"]*)\"")
      list(APPEND failures "${page}: lexgrog gives '${whatis}${err}'")
    elseif(NOT CMAKE_MATCH_1 STREQUAL description)
      list(APPEND failures "${page}: whatis gives '${CMAKE_MATCH_1}', want '${description}'")
    endif()
  endif()
  # From another folder, as a reader opens a page by its path.
  get_filename_component(folder "${page}" DIRECTORY)
  get_filename_component(elsewhere "${folder}/../.." ABSOLUTE)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env MANWIDTH=80 "${man}" -l "${page}"
    WORKING_DIRECTORY "${elsewhere}"
    OUTPUT_VARIABLE text ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT "${err}" STREQUAL "" OR NOT text MATCHES "NAME[^\n]*\n[^\n]*${name}")
    list(APPEND failures "man -l ${page} (exit ${rc}): ${err}")
  endif()
  set(${out} "${failures}" PARENT_SCOPE)
endfunction()
