# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The reporter's contract as the tests take it, from its two homes, the
# manual pages: the format, the qualifier and the order of the arguments
# from velkns_kern_assert(3), the routine's expression texts and source
# file from velkns_strncasecmp(3); and the lines of the two checks, from
# that source.  Included by tests/CMakeLists.txt and tests/baremetal/
# (which write it into contract.h for the C++ harnesses) and by the
# consumer scripts (the docs' reporters, and what they must print).

set(VELK_CONTRACT_REPORTER_PAGE "man/velkns_kern_assert.3")
set(VELK_CONTRACT_ROUTINE_PAGE "man/velkns_strncasecmp.3")

# `text` of a page, as a reader sees it: roff's \e is a backslash, \& is
# nothing, and any other escape is one these scripts do not read.
function(velk_roff_text out text where)
  string(ASCII 1 mark)
  string(REPLACE "\\e" "${mark}" text "${text}")
  string(REPLACE "\\&" "" text "${text}")
  if(text MATCHES "\\\\")
    message(FATAL_ERROR "${where}: a roff escape the tests cannot read: '${text}'")
  endif()
  string(REPLACE "${mark}" "\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Match `regex` against the page `page` (a path under source_dir), and set
# `prefix`_1, _2, ... to its groups, as roff text.
function(velk_page_match prefix source_dir page regex what)
  file(READ "${source_dir}/${page}" body)
  if(NOT body MATCHES "${regex}")
    message(FATAL_ERROR "${page} no longer gives ${what} in the form the tests read "
      "(tests/support/contract.cmake): the page is the contract's home, so say it there")
  endif()
  foreach(i RANGE 1 9)
    if(DEFINED CMAKE_MATCH_${i})
      velk_roff_text(text "${CMAKE_MATCH_${i}}" "${page}")
      set(${prefix}_${i} "${text}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# VELK_CONTRACT_FORMAT, _QUALIFIER, _CHECK_S1, _CHECK_S2, _FILE, and the
# lines of the checks, _LINE_S1 and _LINE_S2, for the tree at source_dir.
macro(velk_contract_read source_dir)
  velk_page_match(velk_f "${source_dir}" "${VELK_CONTRACT_REPORTER_PAGE}"
    "\n\\.It\nthe format\n\\.Bd -literal -offset indent\n([^\n]*)\n\\.Ed\n\\.Pp\nfollowed by exactly one blank,[^\n]*\n\\.It\nthe qualifier, a string:\n\\.Qq([^\n]*)\nfor libvelk's checks;\n"
    "the format and the qualifier")
  set(VELK_CONTRACT_FORMAT "${velk_f_1} ")
  string(STRIP "${velk_f_2}" VELK_CONTRACT_QUALIFIER)
  velk_page_match(velk_r "${source_dir}" "${VELK_CONTRACT_ROUTINE_PAGE}"
    "\n\\.It the expression\n\\.Ql ([^\n]*)\nor\n\\.Ql ([^\n]*)\n\\.It the source file\n\\.Pa ([^\n]*)\n\\.El\n"
    "the expression texts and the source file")
  set(VELK_CONTRACT_CHECK_S1 "${velk_r_1}")
  set(VELK_CONTRACT_CHECK_S2 "${velk_r_2}")
  set(VELK_CONTRACT_FILE "${velk_r_3}")
  velk_contract_lines("${source_dir}/${VELK_CONTRACT_FILE}")
endmacro()

# The lines of the two checks in `source`, s1's first: the only two lines
# that start with KASSERT(.  Their texts are compared with the page's by
# the tests, which say so when they differ.
function(velk_contract_lines source)
  file(STRINGS "${source}" lines)
  set(no 0)
  set(found "")
  foreach(line IN LISTS lines)
    math(EXPR no "${no} + 1")
    if(line MATCHES "^[ \t]*KASSERT\\(")
      list(APPEND found ${no})
    endif()
  endforeach()
  list(LENGTH found count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "${source}: want the two checks, s1's then s2's, each a line "
      "that starts with KASSERT(; found ${count} (lines ${found})")
  endif()
  list(GET found 0 s1)
  list(GET found 1 s2)
  set(VELK_CONTRACT_LINE_S1 ${s1} PARENT_SCOPE)
  set(VELK_CONTRACT_LINE_S2 ${s2} PARENT_SCOPE)
endfunction()

# What a reporter that prints its format prints for the check of s1: the
# format's three strings and its int, in the order the page gives them.
function(velk_contract_report out)
  string(REGEX REPLACE "^(.*)%s(.*)%s(.*)%s(.*)%d(.*)$"
    "\\1${VELK_CONTRACT_QUALIFIER}\\2${VELK_CONTRACT_CHECK_S1}\\3${VELK_CONTRACT_FILE}\\4${VELK_CONTRACT_LINE_S1}\\5"
    text "${VELK_CONTRACT_FORMAT}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Write the literal blocks of the EXAMPLES section of `page` (under
# source_dir), in order, to the files `names` in `dir`: one file a block.
function(velk_page_examples source_dir page dir)
  file(READ "${source_dir}/${page}" body)
  string(FIND "${body}" "\n.Sh EXAMPLES\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${page} has no EXAMPLES section")
  endif()
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${body}" ${at} -1 body)
  string(REGEX REPLACE "\n\\.Sh .*" "\n" body "${body}")
  foreach(name IN LISTS ARGN)
    string(FIND "${body}" "\n.Bd -literal" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${page}: fewer examples than the tests compile (${ARGN})")
    endif()
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${body}" ${at} -1 body)
    string(FIND "${body}" "\n" eol)
    math(EXPR eol "${eol} + 1")
    string(SUBSTRING "${body}" ${eol} -1 body)
    string(FIND "${body}" "\n.Ed\n" end)
    string(SUBSTRING "${body}" 0 ${end} code)
    string(SUBSTRING "${body}" ${end} -1 body)
    velk_roff_text(code "${code}" "${page}")
    file(WRITE "${dir}/${name}" "${code}\n")
  endforeach()
  if(body MATCHES "\n\\.Bd -literal")
    message(FATAL_ERROR "${page}: more examples than the tests compile (${ARGN})")
  endif()
endfunction()

# Complete the parent project at `dir` (a copy of tests/consumer/): the
# reporters of velkns_kern_assert(3)'s examples, reporter.c and
# reporter_va.c, and report.txt, what each must print for the check of s1.
function(velk_consumer_reporters source_dir dir)
  velk_page_examples("${source_dir}" "${VELK_CONTRACT_REPORTER_PAGE}" "${dir}"
    reporter.c reporter_va.c)
  velk_contract_read("${source_dir}")
  velk_contract_report(report)
  file(WRITE "${dir}/report.txt" "${report}")
endfunction()

# `text` as a C string literal.
function(velk_c_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Write the contract into support/contract.h under the build's generated
# folder, and set `var` to that folder, for the harnesses' include path.
function(velk_contract_include var)
  set(dir "${PROJECT_BINARY_DIR}/generated")
  set(${var} "${dir}" PARENT_SCOPE)
  set(header "${dir}/support/contract.h")
  velk_contract_read("${PROJECT_SOURCE_DIR}")
  string(CONCAT body "// Generated by tests/support/contract.cmake from the manual pages: the\n"
    "// reporter's contract.\n"
    "#ifndef VELK_TESTS_CONTRACT_H\n#define VELK_TESTS_CONTRACT_H\n\nnamespace velk_contract {\n")
  foreach(pair FORMAT:Format QUALIFIER:Qualifier FILE:File CHECK_S1:CheckS1 CHECK_S2:CheckS2)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 cxx)
    velk_c_string(literal "${VELK_CONTRACT_${name}}")
    string(APPEND body "inline constexpr char k${cxx}[] = ${literal};\n")
  endforeach()
  string(APPEND body "inline constexpr int kLineS1 = ${VELK_CONTRACT_LINE_S1};\n"
    "inline constexpr int kLineS2 = ${VELK_CONTRACT_LINE_S2};\n"
    "// Where a reader finds the texts.\n"
    "inline constexpr char kPages[] = \"${VELK_CONTRACT_REPORTER_PAGE}, ${VELK_CONTRACT_ROUTINE_PAGE}\";\n"
    "}  // namespace velk_contract\n\n#endif\n")
  file(CONFIGURE OUTPUT "${header}" CONTENT "${body}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/${VELK_CONTRACT_FILE}"
    "${PROJECT_SOURCE_DIR}/${VELK_CONTRACT_REPORTER_PAGE}"
    "${PROJECT_SOURCE_DIR}/${VELK_CONTRACT_ROUTINE_PAGE}")
endfunction()
