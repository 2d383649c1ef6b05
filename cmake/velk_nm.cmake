# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The symbol names of an `nm -P` listing, for the cmake -P scripts that read
# one: every line's first field, without archive member headers ("x.o:"),
# without names listed in `reserved`, unique and in order.
function(velk_nm_names out listing reserved)
  string(REPLACE "\n" ";" lines "${listing}")
  set(result "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "" OR line MATCHES ":$")
      continue()
    endif()
    string(REGEX REPLACE " .*" "" name "${line}")
    if(NOT name IN_LIST reserved)
      list(APPEND result "${name}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES result)
  list(SORT result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()
