# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: install the build as a package would, and check what a
# packager relies on: the CMake package's version and the .pc files' agree
# with the project's, libvelk.so carries SONAME libvelk.so.<major> with the
# links beside it, the licence is installed, and every manual page opens
# from the install and names its own function.
#   -DBUILD_DIR= -DWORK= -DVERSION=x.y.z -DSHARED=ON|OFF -DREADELF= -DMAN= -DLEXGROG=
#   -DPAGES=a.3;b.3 (the names of the installed pages)
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../manpages/page_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/usr")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed")
endif()

set(failures "")
file(GLOB_RECURSE found RELATIVE "${prefix}" "${prefix}/*")
list(SORT found)
list(JOIN found "\n  " listing)
message(STATUS "installed under ${prefix}:\n  ${listing}")
function(installed out pattern)
  list(FILTER found INCLUDE REGEX "${pattern}")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The CMake package's version, as find_package reads it.
installed(version_file "/cmake/velk/velkConfigVersion\\.cmake$")
if(NOT version_file)
  list(APPEND failures "no velkConfigVersion.cmake")
else()
  set(PACKAGE_FIND_VERSION "${VERSION}")
  include("${prefix}/${version_file}")
  if(NOT PACKAGE_VERSION STREQUAL VERSION OR NOT PACKAGE_VERSION_EXACT)
    list(APPEND failures "the CMake package is version ${PACKAGE_VERSION}, want ${VERSION}")
  endif()
endif()
foreach(pc velk velk-static)
  installed(pc_file "/pkgconfig/${pc}\\.pc$")
  if(NOT pc_file)
    list(APPEND failures "no ${pc}.pc")
    continue()
  endif()
  file(STRINGS "${prefix}/${pc_file}" line REGEX "^Version: ")
  if(NOT line STREQUAL "Version: ${VERSION}")
    list(APPEND failures "${pc}.pc has '${line}', want 'Version: ${VERSION}' as the CMake package")
  endif()
endforeach()

installed(licence "^share/doc/[^/]+/LICENSE$")
if(NOT licence)
  list(APPEND failures "no LICENSE under share/doc")
endif()

string(REGEX MATCH "^[0-9]+" major "${VERSION}")
installed(shared "/libvelk\\.so")
if(SHARED)
  foreach(name libvelk.so libvelk.so.${major} libvelk.so.${VERSION})
    if(NOT shared MATCHES "(^|;)[^;]*/${name}(;|$)")
      list(APPEND failures "no ${name} installed")
    endif()
  endforeach()
  list(GET shared 0 so)
  execute_process(COMMAND "${READELF}" -d -W "${prefix}/${so}" OUTPUT_VARIABLE d)
  if(NOT d MATCHES "\\(SONAME\\)[^\n]*\\[libvelk\\.so\\.${major}\\]")
    list(APPEND failures "${so} has no SONAME libvelk.so.${major}")
  endif()
elseif(shared)
  list(APPEND failures "libvelk.so is installed by a static-only build: ${shared}")
endif()

foreach(page IN LISTS PAGES)
  installed(at "^share/man/man3/${page}$")
  if(NOT at)
    list(APPEND failures "the manual page ${page} is not installed")
    continue()
  endif()
  velk_check_page(failures "${prefix}/${at}" "${MAN}" "${LEXGROG}")
  # By name, from the installed folder, as man finds it.
  get_filename_component(name "${page}" NAME_WE)
  execute_process(COMMAND "${MAN}" -M "${prefix}/share/man" 3 "${name}"
    OUTPUT_VARIABLE text ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT text MATCHES "NAME[^\n]*\n[^\n]*${name}")
    list(APPEND failures "man -M ${prefix}/share/man 3 ${name} (exit ${rc}): ${err}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "the installed package:\n  ${text}")
endif()
message(STATUS "the installed package ${VERSION} agrees with itself")
