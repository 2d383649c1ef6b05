# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The reporter's contract as the tests check it, in one place: the texts
# the routine passes to velkns_kern_assert, and the lines of its two checks,
# read from the routine's source.  Included by tests/CMakeLists.txt and
# tests/baremetal/ (which write them into contract.h for the C++
# harnesses) and by the manual page's check.

set(VELK_CONTRACT_FORMAT "kernel %sassertion \"%s\" failed: file \"%s\", line %d ")
set(VELK_CONTRACT_QUALIFIER "")
set(VELK_CONTRACT_FILE "common/lib/libc/string/strncasecmp.cpp")
# The manual page that states the contract to readers.
set(VELK_CONTRACT_PAGE "man/velkns_strncasecmp.3")
set(VELK_CONTRACT_CHECK_S1 "s1 != ((void *)0)")
set(VELK_CONTRACT_CHECK_S2 "s2 != ((void *)0)")

# The line of each check in `source`: exactly one line may hold it.
function(velk_contract_lines source)
  file(STRINGS "${source}" lines)
  foreach(s S1 S2)
    set(no 0)
    set(found "")
    foreach(line IN LISTS lines)
      math(EXPR no "${no} + 1")
      string(FIND "${line}" "KASSERT(${VELK_CONTRACT_CHECK_${s}})" at)
      if(NOT at EQUAL -1)
        list(APPEND found ${no})
      endif()
    endforeach()
    list(LENGTH found count)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "${source}: want one line with KASSERT(${VELK_CONTRACT_CHECK_${s}}), "
        "found ${count} (${found})")
    endif()
    set(VELK_CONTRACT_LINE_${s} ${found} PARENT_SCOPE)
  endforeach()
endfunction()

# `text` as a C string literal.
function(velk_c_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Write the contract, from the routine's source, into support/contract.h
# under the build's generated folder, and set `var` to that folder, for
# the harnesses' include path.
function(velk_contract_include var)
  set(dir "${PROJECT_BINARY_DIR}/generated")
  set(${var} "${dir}" PARENT_SCOPE)
  set(header "${dir}/support/contract.h")
  set(source "${PROJECT_SOURCE_DIR}/${VELK_CONTRACT_FILE}")
  velk_contract_lines("${source}")
  string(CONCAT body "// Generated from tests/support/contract.cmake: the reporter's contract.\n"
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
    "}  // namespace velk_contract\n\n#endif\n")
  file(CONFIGURE OUTPUT "${header}" CONTENT "${body}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
endfunction()
