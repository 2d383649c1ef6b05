# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: libvelk.so's ABI (its SONAME, the functions it exports
# and the types they take, read from its debug information) is the
# committed baseline's, as abidiff sees it.
#   -DABIDIFF= -DBASELINE= -DLIBRARY= -DUPDATE= (the command that rewrites BASELINE)
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${ABIDIFF}" "${BASELINE}" "${LIBRARY}"
  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE rc)
message("${report}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "libvelk.so's ABI is not the baseline's (abidiff: ${rc}).  If the "
    "change is meant, and the SONAME's major version follows it (a change that can break a "
    "program built against the baseline needs a new one), rewrite the baseline with\n"
    "  ${UPDATE}\nand commit ${BASELINE} with the change.")
endif()
