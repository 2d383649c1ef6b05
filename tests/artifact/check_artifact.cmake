# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: check what the built libvelk.a and libvelk.so define,
# reference and relocate, rather than trusting the build.
#   -DEXPECT=artifact_expect.cmake -DFILE=libvelk.a|libvelk.so
#   [-DPARENT=object]  the parent's own object, when a parent built FILE
#   [-DUNIT=ON]        FILE is one prefixed unit, not a library: of IMPORTED
#                      it references those it calls
# where EXPECT, written by tests/CMakeLists.txt, sets NM, READELF, OBJDUMP,
# ISA (the row of cmake/VelkIsa.cmake), PIC (ON when the units are
# position-independent), PREFIX, RESERVED (the toolchain's
# names), EXPORTED (the only names defined), IMPORTED (the only names
# referenced), RUNTIME (a regex: the embedder runtime's names, which may be
# referenced too), SONAME (libvelk.so's), HELPERS (names no symbol may
# contain), ELF (CLASS=, DATA=, MACHINE= texts of readelf -h, and
# optionally SHARED_TAG=, a dynamic tag the shared object must have; or
# empty) and PARENT_OBJECT (an object built with the parent's flags: the
# float ABI it records is the parent's choice).
cmake_minimum_required(VERSION 3.25)
# Without EXPECT, the same names come one by one (-DNM= -DREADELF= ...), as
# a build without CMake passes them.  PIC (ON or OFF: how the units were
# built, which says what they may relocate) may be given with EXPECT too,
# for units built otherwise than the library.
if(DEFINED PIC)
  set(pic_given "${PIC}")
endif()
if(EXPECT)
  include("${EXPECT}")
endif()
if(DEFINED pic_given)
  set(PIC "${pic_given}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/VelkIsa.cmake")
velk_isa_facts("${ISA}")
if(DEFINED PARENT)
  set(PARENT_OBJECT "${PARENT}")
endif()
foreach(field IN LISTS ELF)
  if(field MATCHES "^([A-Z_]+)=(.*)$")
    set(ELF_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()
set(failures "")
macro(fail msg)
  list(APPEND failures "${msg}")
endmacro()

function(run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE o ERROR_VARIABLE e RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${e}")
  endif()
  set(${out} "${o}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/velk_nm.cmake")
# Symbol names of an `nm -P` listing, the linker-reserved names left out.
function(names out listing)
  velk_nm_names(result "${listing}" "${RESERVED}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Compared as sets: nm's order is not the registration's.
function(expect_names what got want)
  list(SORT got)
  list(SORT want)
  if(NOT "${got}" STREQUAL "${want}")
    set(failures "${failures};${what}: [${got}], want [${want}]" PARENT_SCOPE)
  endif()
endfunction()

# The relocations of the allocated sections of every ELF file in `path`
# (an archive's members, or one object), as "<file>(<member>) <section>
# <type>" entries, one per type and section.  readelf -S gives each
# relocation section's offset and target (its Inf), and the target's
# flags; readelf -r the entries of each section, by offset.
function(alloc_relocations out path)
  run(sections "${READELF}" -S -W "${path}")
  run(relocs "${READELF}" -r -W "${path}")
  foreach(text sections relocs)
    string(REPLACE ";" " " ${text} "${${text}}")
    string(REPLACE "[" "(" ${text} "${${text}}")
    string(REPLACE "]" ")" ${text} "${${text}}")
    string(FIND "${${text}}" "\nFile: " at)
    if(at EQUAL -1)
      set(${text} "File: ${base}\n${${text}}")
    endif()
    string(REGEX REPLACE "(^|\n)File: " ";File: " ${text} "${${text}}")
    list(FILTER ${text} INCLUDE REGEX "^File: ")
  endforeach()
  set(result "")
  foreach(part IN LISTS sections)
    string(REGEX MATCH "^File: ([^\n]*)" member "${part}")
    set(member "${CMAKE_MATCH_1}")
    set(alloc "")
    set(targets "")
    string(REPLACE "\n" ";" lines "${part}")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^ *\\( *([0-9]+)\\) +(.*)$")
        continue()
      endif()
      set(index "${CMAKE_MATCH_1}")
      separate_arguments(fields UNIX_COMMAND "${CMAKE_MATCH_2}")
      list(LENGTH fields count)
      if(index EQUAL 0 OR count LESS 9)
        continue()
      endif()
      list(GET fields 1 type)
      list(GET fields 3 offset)
      math(EXPR inf_at "${count} - 2")
      list(GET fields ${inf_at} inf)
      set(flags "")
      if(count GREATER 9)
        list(GET fields 6 flags)
      endif()
      if(flags MATCHES "A")
        list(APPEND alloc "${index}")
      endif()
      if(type MATCHES "^RELA?$")
        math(EXPR offset "0x${offset}")
        list(APPEND targets "${offset}:${inf}")
      endif()
    endforeach()
    # The same file's part of readelf -r.
    set(rel_part "")
    if(relocs)
      list(POP_FRONT relocs rel_part)
      string(REGEX MATCH "^File: ([^\n]*)" rel_member "${rel_part}")
      if(NOT CMAKE_MATCH_1 STREQUAL member)
        message(FATAL_ERROR "readelf -S and -r list ${path}'s members differently: "
          "${member}, ${CMAKE_MATCH_1}")
      endif()
    endif()
    string(REPLACE "\n" ";" lines "${rel_part}")
    set(section "")
    set(counted OFF)
    foreach(line IN LISTS lines)
      if(line MATCHES "^Relocation section '([^']*)' at offset 0x([0-9a-f]+)")
        set(section "${CMAKE_MATCH_1}")
        math(EXPR offset "0x${CMAKE_MATCH_2}")
        set(counted OFF)
        foreach(target IN LISTS targets)
          if(target MATCHES "^${offset}:([0-9]+)$")
            if(CMAKE_MATCH_1 IN_LIST alloc)
              set(counted ON)
            endif()
          endif()
        endforeach()
      elseif(counted)
        # An entry's type, or a further type of a MIPS64 entry ("Type2:").
        set(type "")
        if(line MATCHES "^[0-9a-f]+ +[0-9a-f]+ +([^ ]+)")
          set(type "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^ +Type[0-9]: +([^ ]+)")
          set(type "${CMAKE_MATCH_1}")
        endif()
        set(entry "${member} ${section} ${type}")
        if(type AND NOT entry IN_LIST result)
          list(APPEND result "${entry}")
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(file "${FILE}")
if(NOT EXISTS "${file}")
  message(FATAL_ERROR "missing ${file}")
endif()
get_filename_component(base "${file}" NAME)

run(l "${NM}" -P -g --defined-only "${file}")
names(defined "${l}")
expect_names("${base} defines" "${defined}" "${EXPORTED}")

# What the units call: the reporter, and whatever the embedder's runtime
# provides for the parent's instrumentation (RUNTIME), nothing else.
function(without_runtime out list)
  set(result "")
  foreach(name IN LISTS list)
    if(NOT RUNTIME OR NOT name MATCHES "${RUNTIME}")
      list(APPEND result "${name}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

run(l "${NM}" -P -u "${file}")
names(undefined "${l}")
without_runtime(undefined "${undefined}")
if(UNIT)
  set(extra "${undefined}")
  list(REMOVE_ITEM extra ${IMPORTED})
  if(extra)
    fail("${base} references [${extra}], beyond [${IMPORTED}]")
  endif()
else()
  expect_names("${base} references" "${undefined}" "${IMPORTED}")
endif()

# The units' own local symbols carry the prefix too (inside the mangling of
# a C++ name of data), so none looks like a kernel routine in an embedder's
# symbol table; labels, mapping, section and file symbols are the tools'.
# A local function's name is never mangled: a kernel's backtrace and
# kallsyms show it as it stands, undemangled.  The shared object's other
# locals are its linker's (_DYNAMIC, PLT stubs).
if(NOT file MATCHES "\\.so(\\.[0-9]+)*$")
  run(l "${NM}" -P --defined-only "${file}")
  string(REGEX MATCHALL "(^|\n)[^ \n]+ [tdbrgs] " local_lines "${l}")
  foreach(line IN LISTS local_lines)
    string(REGEX REPLACE "^\n?([^ ]+) ([a-z]) .*" "\\1;\\2" entry "${line}")
    list(GET entry 0 name)
    list(GET entry 1 type)
    if(NOT name MATCHES "^([.$]|${PREFIX}|_ZL?[0-9]+${PREFIX})" AND NOT name IN_LIST RESERVED)
      fail("${base} has a local symbol without the prefix: ${name}")
    elseif(type STREQUAL "t" AND name MATCHES "^_Z")
      fail("${base} has a local function with a mangled name (a backtrace shows it so): ${name}")
    endif()
  endforeach()

  # What a loader must apply to the units' code and data: the relocation
  # types of every allocated section (debug sections are the debugger's),
  # against the table's list for how the units were built.
  if(PIC)
    set(mode "RELOCS_PIC")
  else()
    set(mode "RELOCS_NOPIC")
  endif()
  if(NOT DEFINED PIC)
    fail("${base}: PIC (ON or OFF) is not given, so no relocation list applies")
  elseif(VELK_ISA_KNOWN AND NOT VELK_ISA_${mode})
    fail("${base}: the table of machines has no ${mode} for ${ISA}")
  elseif(VELK_ISA_KNOWN)
    alloc_relocations(relocations "${file}")
    if(undefined AND NOT relocations)
      fail("${base} references [${undefined}], but no relocation was read from readelf")
    endif()
    set(seen "")
    foreach(entry IN LISTS relocations)
      string(REGEX REPLACE "^.* " "" type "${entry}")
      list(APPEND seen "${type}")
      if(NOT type IN_LIST VELK_ISA_${mode})
        string(CONCAT why "${entry}: not a relocation that units built with VELK_PIC=${PIC} "
          "may carry (${mode} of ${ISA} in cmake/VelkIsa.cmake)")
        fail("${why}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES seen)
    list(SORT seen)
    list(JOIN seen " " seen)
    message(STATUS "${base}: relocation types of the allocated sections: ${seen}")
  endif()
endif()

# Every symbol, local and debugging ones included: the helpers must have
# been expanded in place everywhere.
run(l "${NM}" -P -a "${file}")
names(all "${l}")
foreach(helper IN LISTS HELPERS)
  foreach(name IN LISTS all)
    if(name MATCHES "${helper}")
      fail("${base} has a symbol for ${helper}: ${name}")
    endif()
  endforeach()
endforeach()

if(ELF_CLASS)
  run(h "${READELF}" -h "${file}")
  foreach(field IN ITEMS "Class:[ ]+${ELF_CLASS}" "Data:[ ]+${ELF_DATA}"
                         "Machine:[ ]+${ELF_MACHINE}")
    # An archive prints one header per member; each must match.
    string(REGEX MATCHALL "Class:[^\n]*" seen "${h}")
    string(REGEX MATCHALL "${field}" good "${h}")
    list(LENGTH seen n_seen)
    list(LENGTH good n_good)
    if(n_seen EQUAL 0 OR NOT n_seen EQUAL n_good)
      fail("${base}: not every ELF header has ${field}")
    endif()
  endforeach()
endif()

# The toolchain's own names keep their spelling: one with the prefix is a
# helper the prefixing renamed (the i386 PC thunk defined beside the
# routine, MIPS's _gp_disp that no linker then provides).
foreach(name IN LISTS RESERVED)
  if("${PREFIX}${name}" IN_LIST all)
    fail("${base}: the prefixing renamed the toolchain's ${name} to ${PREFIX}${name}")
  endif()
endforeach()

# No floating-point or vector register in any instruction of any unit: an
# interrupt handler's caller may not have saved them.  The table's register
# pattern is matched against each instruction's operands, with branch
# targets (`address <symbol>`) and objdump's comments taken out, and its
# mnemonic pattern against the instructions that name no such register.
if(VELK_ISA_FP_REGS AND NOT OBJDUMP)
  fail("${base}: no objdump (OBJDUMP) to read the instructions with")
elseif(VELK_ISA_FP_REGS)
  run(d "${OBJDUMP}" -d --no-show-raw-insn "${file}")
  string(REPLACE ";" " " d "${d}")
  string(REPLACE "[" "(" d "${d}")
  string(REPLACE "]" ")" d "${d}")
  string(REPLACE "\n" ";" lines "${d}")
  set(unit "${base}")
  set(symbol "")
  set(count 0)
  set(seen 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ \t]+):[ \t]+file format")  # GNU's and LLVM's objdump
      set(unit "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[0-9a-f]+ <(.*)>:$")
      set(symbol "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ *[0-9a-f]+:[ \t]+([^ \t]+)[ \t]*(.*)$")
      math(EXPR count "${count} + 1")
      set(mnemonic "${CMAKE_MATCH_1}")
      set(operands "${CMAKE_MATCH_2}")
      string(REGEX REPLACE "(0x)?[0-9a-f]+ <[^>]*>" "" operands "${operands}")
      if(VELK_ISA_COMMENT)
        string(REGEX REPLACE "${VELK_ISA_COMMENT}.*" "" operands "${operands}")
      endif()
      if(operands MATCHES "${VELK_ISA_FP_REGS}"
          OR (VELK_ISA_FP_INSNS AND mnemonic MATCHES "${VELK_ISA_FP_INSNS}"))
        math(EXPR seen "${seen} + 1")
        if(seen LESS_EQUAL 10)
          string(STRIP "${line}" line)
          fail("${unit}: ${symbol} uses a floating-point or vector register: ${line}")
        endif()
      endif()
    endif()
  endforeach()
  if(count EQUAL 0)
    fail("${base}: objdump shows no instruction to check")
  elseif(seen GREATER 10)
    fail("${base}: ${seen} instructions in all use floating-point or vector registers")
  endif()
endif()

# The float ABI each unit records is the one the parent's own objects
# record (ARM build attributes, RISC-V's ELF header flags, MIPS and
# PowerPC GNU attributes): the library links into the kernel it was built
# for, hard- or soft-float, and the kernel units' own flags changed nothing.
# Sets `out` to one entry per ELF file in `path` (an archive has several):
# what of readelf's output matches the table's mark.
function(float_abi_marks out path)
  string(REGEX MATCH "^([a-z]+) (.*)$" mark "${VELK_ISA_FP_ABI}")
  set(what "${CMAKE_MATCH_1}")
  set(regex "${CMAKE_MATCH_2}")
  if(what STREQUAL "header")
    run(text "${READELF}" -h "${path}")
  else()
    run(text "${READELF}" -A "${path}")
  endif()
  string(REPLACE ";" " " text "${text}")
  # An archive's output has one part per member, each after a "File:" line.
  set(parts "${text}")
  string(FIND "${text}" "File: " at)
  if(NOT at EQUAL -1)
    string(REGEX REPLACE "(^|\n)File: " ";" parts "${text}")
    list(REMOVE_AT parts 0)
  endif()
  set(result "")
  foreach(part IN LISTS parts)
    string(REGEX MATCHALL "${regex}" marks "${part}")
    list(JOIN marks " | " marks)
    list(APPEND result "{${marks}}")
  endforeach()
  if(result STREQUAL "")
    set(result "{}")  # one file, with nothing readelf shows
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()
if(VELK_ISA_FP_ABI AND NOT PARENT_OBJECT)
  fail("${base}: no object of the parent's (PARENT_OBJECT) to compare the float ABI with")
elseif(VELK_ISA_FP_ABI)
  float_abi_marks(parent "${PARENT_OBJECT}")
  float_abi_marks(ours "${file}")
  list(REMOVE_DUPLICATES ours)
  if(NOT ours STREQUAL parent)
    list(JOIN ours ", " ours)
    fail("${base} records another float ABI than the parent's objects: ${ours}, want ${parent}")
  endif()
endif()

if(file MATCHES "\\.so(\\.[0-9]+)*$")
  run(l "${NM}" -P -D --defined-only "${file}")
  names(dyn_defined "${l}")
  expect_names("${base} exports" "${dyn_defined}" "${EXPORTED}")
  run(l "${NM}" -P -D -u "${file}")
  names(dyn_undefined "${l}")
  without_runtime(dyn_undefined "${dyn_undefined}")
  expect_names("${base} imports" "${dyn_undefined}" "${IMPORTED}")

  run(d "${READELF}" -d -W "${file}")
  # The shipped library's SONAME carries its major version.
  if(base MATCHES "^libvelk\\.so" AND NOT d MATCHES "\\(SONAME\\)[^\n]*\\[${SONAME}\\]")
    fail("${base} has no SONAME ${SONAME}:\n${d}")
  endif()
  if(d MATCHES "\\(NEEDED\\)")
    fail("${base} has NEEDED entries:\n${d}")
  endif()
  if(d MATCHES "TEXTREL")
    fail("${base} has text relocations:\n${d}")
  endif()
  # On 32-bit PowerPC, the old PLT in .bss is written by the dynamic linker
  # and executed: a segment both writable and executable.
  if(ELF_SHARED_TAG AND NOT d MATCHES "\\(${ELF_SHARED_TAG}\\)")
    fail("${base} has no ${ELF_SHARED_TAG} dynamic tag:\n${d}")
  endif()
  run(p "${READELF}" -l -W "${file}")
  if(p MATCHES "INTERP")
    fail("${base} asks for a program interpreter")
  endif()
  # Code that can be written is code that can be changed: no segment may be
  # both (an old PowerPC BSS PLT, for one, is writable and executable),
  # but for the one that holds the PLT where the ABI has the dynamic
  # linker write the PLT's code (the table's WRITABLE_PLT).  The program
  # headers and the section-to-segment lines come in the same order.
  string(REGEX MATCH "Program Headers:\n.*Section to Segment mapping:" headers "${p}")
  string(REGEX MATCHALL "\n  [A-Z][A-Za-z_0-9+]* +0x[^\n]*" headers "${headers}")
  string(REGEX MATCHALL "\n   [0-9][0-9] [^\n]*" segments "${p}")
  set(index 0)
  foreach(header IN LISTS headers)
    list(GET segments ${index} sections)
    math(EXPR index "${index} + 1")
    if(header MATCHES "^\n *LOAD " AND header MATCHES " RWE ")
      string(STRIP "${header}" header)
      if(NOT VELK_ISA_WRITABLE_PLT)
        fail("${base} has a writable and executable segment: ${header}")
      elseif(NOT sections MATCHES " \\.plt( |$)")
        fail("${base} has a writable and executable segment without the PLT: ${header}")
      endif()
    endif()
  endforeach()
endif()

if(failures)
  list(REMOVE_ITEM failures "")
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "artifact check failed:\n  ${text}")
endif()
message(STATUS "artifact check passed: ${file}")
