# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# What `cmake --install` puts under the prefix: libvelk.a (and libvelk.so
# where it is built), the public header, the manual pages, a CMake package
# (velk::velk, velk::velk_shared) and velk.pc (-lvelk, which picks the .so
# where both exist) with velk-static.pc (the archive by its path), and the
# licence in the documentation folder.  Every
# path inside is relative to the installed files.
include(CMakePackageConfigHelpers)

set(VELK_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/velk")

# velk_libraries: what lib/libvelk builds.  The include folder the
# installed targets give their users is their INSTALL_INTERFACE.
install(TARGETS ${velk_libraries} EXPORT velkTargets
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}")
install(FILES "${PROJECT_SOURCE_DIR}/include/velk/velk.h"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/velk")
velk_routines(velk_manuals MANUAL)
install(FILES ${velk_manuals} DESTINATION "${CMAKE_INSTALL_MANDIR}/man3")
install(EXPORT velkTargets NAMESPACE velk:: DESTINATION "${VELK_CMAKE_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

configure_package_config_file(cmake/package/velkConfig.cmake.in
  "${PROJECT_BINARY_DIR}/package/velkConfig.cmake"
  INSTALL_DESTINATION "${VELK_CMAKE_DIR}")
# A version promises what the SONAME does: any later release of the same
# major version keeps every program built against this one working.
write_basic_package_version_file("${PROJECT_BINARY_DIR}/package/velkConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/package/velkConfig.cmake"
  "${PROJECT_BINARY_DIR}/package/velkConfigVersion.cmake"
  DESTINATION "${VELK_CMAKE_DIR}")

# From <libdir>/pkgconfig back up to the prefix.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  message(FATAL_ERROR "velk.pc needs a relative CMAKE_INSTALL_LIBDIR")
endif()
file(RELATIVE_PATH VELK_PC_TO_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" VELK_PC_TO_PREFIX "${VELK_PC_TO_PREFIX}")
foreach(pc velk velk-static)
  configure_file(cmake/package/${pc}.pc.in "${PROJECT_BINARY_DIR}/package/${pc}.pc" @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/package/${pc}.pc"
    DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
endforeach()
