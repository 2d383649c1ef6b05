# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# What machine the kernel units are built for, asked of the compiler itself
# (with the flags the parent gives it), not of CMAKE_SYSTEM_PROCESSOR, which
# a toolchain file may spell in many ways or leave as the host's.  Sets
#   VELK_ISA        x86_64, ppc32, s390x, ... or unknown: the row of the
#                   table of machines (cmake/VelkIsa.cmake)
#   VELK_ISA_TEXT   the exact machine, e.g. "ppc32, big-endian, 4-byte
#                   pointers" or "arm, little-endian, 4-byte pointers, eabihf"
#   VELK_ISA_ORDER, VELK_ISA_POINTER_BYTES   the byte order and pointer size
#   VELK_ISA_<field>  the table's facts for this ISA and compiler
# and stops at configure when the build's C compiler (if the parent enabled
# C) makes code for another machine than its C++ compiler, or when the
# binutils the prefixing uses cannot read the C++ compiler's objects: either
# would otherwise surface much later as an objcopy error.

include("${CMAKE_CURRENT_LIST_DIR}/VelkIsa.cmake")

# Compile the probe with `lang`'s compiler; set `out` to its machine text.
function(velk_probe_isa lang out)
  set(dir "${PROJECT_BINARY_DIR}/CMakeFiles/velk-isa-${lang}")
  if(lang STREQUAL "C")
    set(src "${dir}/isa_probe.c")
  else()
    set(src "${dir}/isa_probe.cpp")
  endif()
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/isa_probe.c" "${src}" COPYONLY)
  # A library, not a program: a cross or bare-metal compiler may have no
  # C runtime to link with.  Never an LTO object: its strings and symbols
  # would not be readable.
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  try_compile(ok "${dir}/build" SOURCES "${src}"
    COMPILE_DEFINITIONS -fno-lto
    OUTPUT_VARIABLE log
    COPY_FILE "${dir}/probe.a")
  if(NOT ok)
    message(FATAL_ERROR "libvelk: the ${lang} compiler ${CMAKE_${lang}_COMPILER} "
      "cannot compile a trivial unit:\n${log}")
  endif()
  file(STRINGS "${dir}/probe.a" found REGEX "VELK_ISA=[^:]*:[^:]*:[0-9]*:[^:]*:" LIMIT_COUNT 1)
  if(NOT found MATCHES "VELK_ISA=([^:]*):([^:]*):([0-9]*):([^:]*):")
    message(FATAL_ERROR "libvelk: cannot tell the machine of ${CMAKE_${lang}_COMPILER}")
  endif()
  set(${out} "${CMAKE_MATCH_1};${CMAKE_MATCH_2};${CMAKE_MATCH_3};${CMAKE_MATCH_4}" PARENT_SCOPE)
  set(${out}_OBJECT "${dir}/probe.a" PARENT_SCOPE)
endfunction()

# The machine as the table's TESTED entries spell it (`out`), and with its
# ISA in front (`out`_FULL).
function(velk_isa_text out probe)
  list(GET probe 0 isa)
  list(GET probe 1 order)
  list(GET probe 2 bytes)
  list(GET probe 3 abi)
  set(text "${order}, ${bytes}-byte pointers")
  if(NOT abi STREQUAL "")
    string(APPEND text ", ${abi}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
  set(${out}_FULL "${isa}, ${text}" PARENT_SCOPE)
endfunction()

velk_probe_isa(CXX velk_cxx_probe)
velk_isa_text(velk_machine "${velk_cxx_probe}")
set(VELK_ISA_TEXT "${velk_machine_FULL}")
list(GET velk_cxx_probe 0 VELK_ISA)
list(GET velk_cxx_probe 1 VELK_ISA_ORDER)
list(GET velk_cxx_probe 2 VELK_ISA_POINTER_BYTES)
# The parent's own object, as its flags make it: the float ABI it records
# is what every kernel unit must record (tests/artifact/check_artifact.cmake).
set(VELK_ISA_PARENT_OBJECT "${velk_cxx_probe_OBJECT}")
velk_isa_facts("${VELK_ISA}")

if(CMAKE_C_COMPILER_LOADED)
  velk_probe_isa(C velk_c_probe)
  if(NOT velk_c_probe STREQUAL velk_cxx_probe)
    velk_isa_text(velk_c_text "${velk_c_probe}")
    set(velk_c_text "${velk_c_text_FULL}")
    message(FATAL_ERROR "libvelk: the C and C++ compilers build for different machines:\n"
      "  C compiler   ${CMAKE_C_COMPILER}: ${velk_c_text}\n"
      "  C++ compiler ${CMAKE_CXX_COMPILER}: ${VELK_ISA_TEXT}\n"
      "Set CMAKE_CXX_COMPILER (in the toolchain file, or with -D) to the C++ "
      "compiler of the same toolchain as the C compiler.")
  endif()
endif()

# The prefixing lists and rewrites every object with these two tools.
set(velk_obj "${velk_cxx_probe_OBJECT}")
foreach(tool NM OBJCOPY)
  if(NOT CMAKE_${tool})
    message(FATAL_ERROR "libvelk: no ${tool} found for ${CMAKE_CXX_COMPILER}; set CMAKE_${tool}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_NM}" -P "${velk_obj}"
  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(rc EQUAL 0)
  execute_process(COMMAND "${CMAKE_OBJCOPY}" "${velk_obj}" "${velk_obj}.copy"
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "libvelk: ${CMAKE_NM} and ${CMAKE_OBJCOPY} cannot both read the "
    "objects of the C++ compiler ${CMAKE_CXX_COMPILER} (${VELK_ISA_TEXT}):\n  ${err}"
    "Set CMAKE_CXX_COMPILER to the C++ compiler of the toolchain those binutils "
    "belong to, or CMAKE_NM and CMAKE_OBJCOPY to the C++ compiler's binutils.")
endif()

if(NOT velk_machine IN_LIST VELK_ISA_TESTED)
  get_property(rows GLOBAL PROPERTY VELK_ISAS)
  set(tested "")
  foreach(row IN LISTS rows)
    get_property(machines GLOBAL PROPERTY VELK_ISA_${row}_TESTED)
    foreach(machine IN LISTS machines)
      list(APPEND tested "${row} (${machine})")
    endforeach()
  endforeach()
  list(JOIN tested "; " tested)
  message(WARNING "libvelk: building for ${VELK_ISA_TEXT}, a machine libvelk is not tested on "
    "(it is on ${tested}).")
endif()
