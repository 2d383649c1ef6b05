# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The artifact, checked with the binutils of this build's toolchain: the
# routines' symbols are the only ones defined, the reporter the only one
# referenced, the ELF files are of this machine, no unit touches a
# floating-point or vector register, and each records the parent's float
# ABI.  What to expect of the machine is the table's (cmake/VelkIsa.cmake).
# Included by tests/CMakeLists.txt, and by the top level when only these
# checks are asked for (VELK_CHECK_ARTIFACTS: a machine no emulator runs).
set(elf "")
if(VELK_ISA_KNOWN)
  if(VELK_ISA_POINTER_BYTES EQUAL 8)
    set(elf CLASS=ELF64)
  else()
    set(elf CLASS=ELF32)
  endif()
  string(REPLACE "-endian" " endian" order "${VELK_ISA_ORDER}")
  list(APPEND elf "DATA=2's complement, ${order}" "MACHINE=${VELK_ISA_MACHINE}")
  if(VELK_ISA_SHARED_TAG)
    list(APPEND elf "SHARED_TAG=${VELK_ISA_SHARED_TAG}")
  endif()
endif()
if(NOT CMAKE_OBJDUMP)
  message(FATAL_ERROR "libvelk: no objdump found for ${CMAKE_CXX_COMPILER}; set CMAKE_OBJDUMP")
endif()
# What to expect, written once for every check of a built libvelk (the
# parents' builds included): check_artifact.cmake -DEXPECT=this -DFILE=lib.
velk_routines(exported EXPORTED)
set(artifact_expect "${PROJECT_BINARY_DIR}/tests/artifact_expect.cmake")
file(CONFIGURE OUTPUT "${artifact_expect}" CONTENT [[
set(NM "@CMAKE_NM@")
set(READELF "@CMAKE_READELF@")
set(OBJDUMP "@CMAKE_OBJDUMP@")
set(ISA "@VELK_ISA@")
set(PIC "@VELK_PIC@")
set(RESERVED "@VELK_RESERVED_SYMBOLS@")
set(EXPORTED "@exported@")
set(IMPORTED "@VELK_IMPORTED@")
set(RUNTIME "@VELK_RUNTIME_PATTERN@")
set(PREFIX "@VELK_PREFIX@")
set(SONAME "libvelk.so.@PROJECT_VERSION_MAJOR@")
set(HELPERS "@VELK_HELPERS@")
set(ELF "@elf@")
set(PARENT_OBJECT "@VELK_ISA_PARENT_OBJECT@")
]] @ONLY)

# Small-model PIC makes PowerPC code reference _GLOBAL_OFFSET_TABLE_.  The
# prefixing must leave that name alone; a renamed one would still link into
# a shared object, so the probe's artifact check below is what shows it.
set(lib_static velk)
set(lib_shared velk_shared)
set(lib_fpic_probe velk_fpic_probe)
set(kinds static)
if(TARGET velk_shared)
  list(APPEND kinds shared)
  velk_routines(sources SOURCES)
  set(fpic_objects "")
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    velk_prefixed_object(fpic_object fpic_probe_${name} "${source}" OPTIONS -fpic)
    list(APPEND fpic_objects "${fpic_object}")
  endforeach()
  velk_kernel_library(velk_fpic_probe SHARED ${fpic_objects})
  list(APPEND kinds fpic_probe)
endif()
# The units as a kernel that takes no PIC relocation builds them
# (VELK_PIC=OFF, with a kernel's -fno-pic among the parent's flags): the
# same contract, and only the relocations of the table's RELOCS_NOPIC.
if(VELK_PIC)
  velk_routines(sources SOURCES)
  set(nopic_objects "")
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    velk_prefixed_object(nopic_object nopic_probe_${name} "${source}" PIC OFF
      PARENT_OPTIONS -fno-pic)
    list(APPEND nopic_objects "${nopic_object}")
  endforeach()
  velk_kernel_library(velk_nopic_probe STATIC ${nopic_objects})
  set(lib_nopic_probe velk_nopic_probe)
  set(pic_nopic_probe -DPIC=OFF)
  list(APPEND kinds nopic_probe)
endif()
# The test-only portable scan is built as the shipped units are, so it is
# held to the same checks, archived and (where libvelk.so is built) linked
# as a shared object of its own, its own names the only ones defined.
if(TARGET velk_portable)
  velk_routines(portable_exported PORTABLE_EXPORTED)
  set(lib_portable velk_portable)
  list(APPEND kinds portable)
  if(TARGET velk_shared)
    velk_routines(portable_objects PORTABLE_OBJECTS)
    velk_kernel_library(velk_portable_shared SHARED ${portable_objects}
      EXPORTS ${portable_exported})
    set_target_properties(velk_portable_shared PROPERTIES OUTPUT_NAME velk_portable)
    set(lib_portable_shared velk_portable_shared)
    list(APPEND kinds portable_shared)
  endif()
  file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/tests/artifact_expect_portable.cmake"
    CONTENT "include(\"@artifact_expect@\")\nset(EXPORTED \"@portable_exported@\")\n" @ONLY)
endif()
foreach(kind IN LISTS kinds)
  set(expect "${artifact_expect}")
  if(kind MATCHES "^portable")
    set(expect "${PROJECT_BINARY_DIR}/tests/artifact_expect_portable.cmake")
  endif()
  add_test(NAME artifact.${kind}
    COMMAND "${CMAKE_COMMAND}" "-DEXPECT=${expect}" "-DFILE=$<TARGET_FILE:${lib_${kind}}>"
      ${pic_${kind}} -P "${CMAKE_CURRENT_LIST_DIR}/check_artifact.cmake")
  set_tests_properties(artifact.${kind} PROPERTIES LABELS artifact)
endforeach()

# The check itself, shown to see floating point where there is some: an
# object built with the parent's flags that computes in floating point must
# fail it on the register pattern of this machine's row (so a row without
# one fails here), or, where those flags are soft-float, on its calls to
# the compiler's float routines.
if(VELK_ISA_KNOWN)
  add_library(velk_fp_probe OBJECT "${CMAKE_CURRENT_LIST_DIR}/fp_probe.cpp")
  add_test(NAME artifact.fp-probe
    COMMAND "${CMAKE_COMMAND}" "-DEXPECT=${artifact_expect}" "-DFILE=$<TARGET_OBJECTS:velk_fp_probe>"
      -P "${CMAKE_CURRENT_LIST_DIR}/check_artifact.cmake")
  set_tests_properties(artifact.fp-probe PROPERTIES LABELS artifact PASS_REGULAR_EXPRESSION
    "fp_probe.* uses a floating-point or vector register|references: [^\n]*(__muldf3|__aeabi_dmul)")
endif()
