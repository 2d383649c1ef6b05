# cmake -P script: check what the built libvelk.a and libvelk.so define,
# reference and relocate, rather than trusting the build.
#   -DEXPECT=artifact_expect.cmake -DFILE=libvelk.a|libvelk.so
# where EXPECT, written by tests/CMakeLists.txt, sets NM, READELF, RESERVED
# (linker-reserved names), EXPORTED (the only names defined), IMPORTED (the
# only names referenced), RUNTIME (a regex: the embedder runtime's names,
# which may be referenced too), PREFIX, SONAME (libvelk.so's), HELPERS
# (names no symbol may contain) and ELF (CLASS=, DATA=, MACHINE= texts of
# readelf -h, and optionally SHARED_TAG=, a dynamic tag the shared object
# must have; or empty).
cmake_minimum_required(VERSION 3.25)
# Without EXPECT, the same names come one by one (-DNM= -DREADELF= ...), as
# a build without CMake passes them.
if(EXPECT)
  include("${EXPECT}")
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
expect_names("${base} references" "${undefined}" "${IMPORTED}")

# The units' own local symbols carry the prefix too (inside the mangling of
# a C++ name), so none looks like a kernel routine in an embedder's symbol
# table; labels, mapping, section and file symbols are the tools'.  The
# shared object's other locals are its linker's (_DYNAMIC, PLT stubs).
if(file MATCHES "\\.a$")
  run(l "${NM}" -P --defined-only "${file}")
  string(REGEX MATCHALL "(^|\n)[^ \n]+ [tdbrgs] " local_lines "${l}")
  foreach(line IN LISTS local_lines)
    string(REGEX REPLACE "^\n?([^ ]+) .*" "\\1" name "${line}")
    if(NOT name MATCHES "^([.$]|${PREFIX}|_ZL?[0-9]+${PREFIX})")
      fail("${base} has a local symbol without the prefix: ${name}")
    endif()
  endforeach()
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

# No floating-point ABI is claimed (PowerPC's Tag_GNU_Power_ABI_FP): the
# library links into hard- and soft-float kernels alike without a warning.
run(a "${READELF}" -A "${file}")
if(a MATCHES "ABI_FP")
  fail("${base} claims a floating-point ABI:\n${a}")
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
endif()

if(failures)
  list(REMOVE_ITEM failures "")
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "artifact check failed:\n  ${text}")
endif()
message(STATUS "artifact check passed: ${file}")
