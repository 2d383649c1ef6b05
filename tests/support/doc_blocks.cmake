# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The fenced blocks of README.md and docs/*.md, for the tests that run
# them.  The line before each opening fence says what the block is:
#   <!-- run: NAME -->          a test runs it: the one whose BLOCKS list
#                               names NAME (tests/docs/check_blocks.cmake
#                               checks that one does)
#   <!-- illustrative: WHY -->  shown only: it needs root, runs ctest
#                               itself, has placeholders, or is not a
#                               command at all
# The tests read the blocks when they run, not at configure, so that an
# edited block fails the next test run.

# The docs of the tree at `source_dir`, README first.
function(velk_docs out source_dir)
  file(GLOB pages "${source_dir}/docs/*.md")
  list(SORT pages)
  set(${out} "${source_dir}/README.md" ${pages} PARENT_SCOPE)
endfunction()

# `out` = the body of the block marked `<!-- run: NAME -->` in the docs of
# `source_dir`, with each `from` replaced by its `to`:
#   velk_doc_block(out NAME SOURCE_DIR dir [REPLACE from to...])
# A block that is missing, or marked twice, stops the test.
function(velk_doc_block out name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SOURCE_DIR" "REPLACE")
  velk_docs(docs "${arg_SOURCE_DIR}")
  set(marker "<!-- run: ${name} -->\n```")
  string(LENGTH "${marker}" marker_length)
  set(found "")
  foreach(doc IN LISTS docs)
    file(READ "${doc}" text)
    while(TRUE)
      string(FIND "${text}" "${marker}" at)
      if(at EQUAL -1)
        break()
      endif()
      if(NOT found STREQUAL "")
        message(FATAL_ERROR "the docs mark two blocks '${name}': in ${found} and ${doc}")
      endif()
      set(found "${doc}")
      math(EXPR at "${at} + ${marker_length}")
      string(SUBSTRING "${text}" ${at} -1 text)
      # The body starts after the fence's line and ends before the line
      # that closes it.
      string(FIND "${text}" "\n" eol)
      math(EXPR eol "${eol} + 1")
      string(SUBSTRING "${text}" ${eol} -1 text)
      string(FIND "\n${text}" "\n```" end)
      if(end EQUAL -1)
        message(FATAL_ERROR "${doc}: the block '${name}' is not closed")
      endif()
      string(SUBSTRING "${text}" 0 ${end} body)
      string(SUBSTRING "${text}" ${end} -1 text)
    endwhile()
  endforeach()
  if(found STREQUAL "")
    message(FATAL_ERROR "no block of the docs is marked '<!-- run: ${name} -->'")
  endif()
  while(arg_REPLACE)
    list(POP_FRONT arg_REPLACE from to)
    string(FIND "${body}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the block '${name}' (${found}) no longer says '${from}'")
    endif()
    string(REPLACE "${from}" "${to}" body "${body}")
  endwhile()
  message(STATUS "the block '${name}' of ${found}:\n${body}")
  set(${out} "${body}" PARENT_SCOPE)
endfunction()

# Run the shell block NAME with `sh -eu` in DIR, where `cc` is the C
# compiler command CC (the target's, with any arguments), and stop the test if it fails or outlasts
# TIMEOUT seconds (default 300).  OUTPUT names a variable for what it
# printed, stdout and stderr together.
#   velk_doc_run(NAME SOURCE_DIR dir DIR dir [CC cc args...] [TIMEOUT s]
#                [OUTPUT var] [REPLACE from to...])
function(velk_doc_run name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE_DIR;DIR;TIMEOUT;OUTPUT" "CC;REPLACE")
  velk_doc_block(body ${name} SOURCE_DIR "${arg_SOURCE_DIR}" REPLACE ${arg_REPLACE})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  file(MAKE_DIRECTORY "${arg_DIR}")
  set(script "${arg_DIR}/${name}.sh")
  set(preamble "")
  if(arg_CC)
    # The docs say `cc` for the target's C compiler.
    list(JOIN arg_CC "' '" cc)
    set(preamble "cc() { '${cc}' \"$@\"; }\n")
  endif()
  file(WRITE "${script}" "${preamble}${body}")
  execute_process(COMMAND sh -eu "${script}" WORKING_DIRECTORY "${arg_DIR}"
    INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE out
    RESULT_VARIABLE rc TIMEOUT ${arg_TIMEOUT})
  string(REPLACE "\r" "" out "${out}")
  message("${out}")
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "the block '${name}' failed (${rc}); it ran as ${script}")
  endif()
  if(arg_OUTPUT)
    set(${arg_OUTPUT} "${out}" PARENT_SCOPE)
  endif()
endfunction()
