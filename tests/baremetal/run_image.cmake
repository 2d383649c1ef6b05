# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: boot one bare-metal image under qemu-system-ppc and read
# the verdict from its console.  Passing needs qemu to have ended by itself
# in time with status 0 and, for EXPECT=pass, the PASS line with its count
# and no FAIL line; for EXPECT=fp-trap, the FAIL line of the floating-point
# trap right after the line that announces the planted instruction, and no
# PASS line.
#   -DQEMU= -DARGS=machine;options;image;cpu -DEXPECT=pass|fp-trap
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${QEMU}")
  message(FATAL_ERROR "qemu-system-ppc not found: ${QEMU}")
endif()

string(TIMESTAMP start "%s")
execute_process(
  COMMAND "${QEMU}" ${ARGS} -display none -monitor none -serial stdio -no-reboot
  INPUT_FILE /dev/null OUTPUT_VARIABLE console ERROR_VARIABLE err
  RESULT_VARIABLE rc TIMEOUT 60)
string(TIMESTAMP end "%s")
math(EXPR seconds "${end} - ${start}")
string(REPLACE "\r" "" console "${console}")
message("${console}${err}")
message(STATUS "qemu-system-ppc ${ARGS}: status ${rc}, about ${seconds} s")

if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "qemu did not end by itself with status 0 (${rc})")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake")
if(EXPECT STREQUAL "pass")
  velk_expect("${console}" NOT_MATCHES "(^|\n)FAIL" "the image reported a failure")
  velk_expect("${console}" MATCHES "(^|\n)PASS: [0-9]+ checks\n" "no PASS line on the console")
elseif(EXPECT STREQUAL "fp-trap")
  # The planted instruction's trap, right after the line before it: a trap
  # anywhere earlier is another fault.
  velk_expect("${console}" MATCHES
    "(^|\n)planted floating-point instruction\nFAIL: exception at vector 0x(700|800), SRR0 0x[0-9a-f]+\n"
    "the planted floating-point instruction did not trap")
  velk_expect("${console}" NOT_MATCHES "(^|\n)PASS"
    "the image passed with a floating-point instruction in it")
else()
  message(FATAL_ERROR "EXPECT must be pass or fp-trap")
endif()
