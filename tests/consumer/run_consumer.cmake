# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: build and run the consumer project against libvelk the
# way a user brings it in (MODE, see tests/consumer/CMakeLists.txt).
#   package:      install BUILD_DIR, move the prefix to show that nothing in
#                 it names where it was installed, and use the moved prefix
#   subdirectory, fetchcontent: vendor a copy of SOURCE_DIR, and show that
#                 the parent configures only the library, with no test,
#                 benchmark or install rule of libvelk's and no GoogleTest
#                 or Google Benchmark
# The parent's commands are the docs' own examples (examples/): the install
# line, the find_package, add_subdirectory or FetchContent file that brings
# libvelk in and links app, and the pkg-config lines; its reporters are the
# examples of velkns_kern_assert(3).  A changed example changes what this runs.
# A parent may bring its own flags and toolchain (PARENT_ARGS, configure
# arguments after the default ones, so that they win), may be expected to
# stop at configure (CONFIGURE_ERROR, a regex over its output), and may turn
# on libvelk's own tests (VELK_TESTS=ON).  Whatever it builds of libvelk is
# checked with nm and readelf (check_artifact.cmake), and -Werror must not
# come from libvelk in a parent that does not ask for it.
#   -DMODE= -DBUILD_DIR= -DWORK= -DCONSUMER_SOURCE= -DGENERATOR= -DSOURCE_DIR=
#   -DTOOLCHAIN= (optional) -DCXX= -DC= -DC_TARGET= (optional: what the C
#   compiler needs on its command line to build for the target, --target=T)
#   -DC_FLAGS=a;b (optional: the build's C flags, the toolchain's among them)
#   -DPARENT_ARGS=a;b (optional) -DCONFIGURE_ERROR=regex (optional)
#   -DCONFIGURE_WARNING=regex (optional: configure must pass with it, and
#   nothing is built)
#   -DVELK_TESTS=ON|OFF (optional, with -DGTEST_SOURCE= the GoogleTest
#   sources the parent builds) -DWANT_TESTS=a;b (optional: the names of
#   the parent's tests, in place of its programs' tests)
#   -DEMULATOR= (optional) what runs the target's programs
#   -DPACKAGE_TOOLCHAIN= (optional) the toolchain file of a package parent,
#   in place of TOOLCHAIN
#   -DARTIFACT_EXPECT=  what check_artifact.cmake expects (tests/CMakeLists.txt)
#   -DROUTINES=a;b -DPAGES=a.3;b.3  the registered routines and manual pages
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/copy_tree.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/examples.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/contract.cmake")

set(VELK_STEP_OF "consumer (${MODE})")

file(REMOVE_RECURSE "${WORK}")
# The parent project, a copy, into which its velk.cmake and reporters are
# written from the examples; what the reporters must print is the contract.
set(parent "${WORK}/parent")
file(COPY "${CONSUMER_SOURCE}/" DESTINATION "${parent}")
velk_consumer_reporters("${SOURCE_DIR}" "${parent}")
set(build "${WORK}/build")
set(args -S "${parent}" -B "${build}" -G "${GENERATOR}" "-DVELK_CONSUME=${MODE}")
if(MODE STREQUAL "package" AND PACKAGE_TOOLCHAIN)
  set(TOOLCHAIN "${PACKAGE_TOOLCHAIN}")
  list(APPEND args -DCONSUMER_PKGCONFIG_MODULE=OFF)
endif()
if(TOOLCHAIN)
  list(APPEND args "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
elseif(NOT PARENT_ARGS MATCHES "CMAKE_TOOLCHAIN_FILE=")
  list(APPEND args "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_C_COMPILER=${C}")
endif()

if(MODE STREQUAL "package")
  # The docs' install line, with this build where it names the build, into
  # a staging folder.
  set(staged "${WORK}/staged")
  set(prefix "${WORK}/moved/prefix")
  if(TOOLCHAIN)
    velk_run_example(examples/install-cross.sh SOURCE_DIR "${SOURCE_DIR}" DIR "${WORK}/install"
      LINKS "build/ppc32=${BUILD_DIR}" ENV "DESTDIR=${staged}")
    set(installed "${staged}/opt/velk-ppc32")
  else()
    velk_run_example(examples/install.sh SOURCE_DIR "${SOURCE_DIR}" DIR "${WORK}/install"
      LINKS "build=${BUILD_DIR}" ENV "DESTDIR=${staged}")
    set(installed "${staged}/opt/velk")
  endif()
  file(MAKE_DIRECTORY "${WORK}/moved")
  file(RENAME "${installed}" "${prefix}")

  # No text file under the prefix may name the staging, build or source tree.
  file(GLOB_RECURSE texts "${prefix}/*.cmake" "${prefix}/*.pc" "${prefix}/*.h"
    "${prefix}/*.3")
  foreach(f IN LISTS texts)
    file(READ "${f}" body)
    foreach(path IN ITEMS "${staged}" "${BUILD_DIR}" "${SOURCE_DIR}")
      string(FIND "${body}" "${path}" at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "consumer: ${f} names ${path}")
      endif()
    endforeach()
  endforeach()
  foreach(page IN LISTS PAGES)
    if(NOT EXISTS "${prefix}/share/man/man3/${page}")
      message(FATAL_ERROR "consumer: the manual page ${page} is not installed")
    endif()
  endforeach()

  list(APPEND args "-DCMAKE_PREFIX_PATH=${prefix}")
  if(PACKAGE_TOOLCHAIN)
    # A cross build finds packages only below its roots, which this
    # toolchain file sets: the docs name the package's folder.
    list(APPEND args "-Dvelk_DIR=${prefix}/lib/cmake/velk")
  elseif(TOOLCHAIN)
    # The tree's toolchain files add to the roots: the prefix becomes one.
    list(APPEND args "-DCMAKE_FIND_ROOT_PATH=${prefix}")
  endif()
  file(GLOB pcdirs "${prefix}/lib*/pkgconfig" "${prefix}/lib/*/pkgconfig")
  list(JOIN pcdirs ":" pcpath)
  set(ENV{PKG_CONFIG_PATH} "${pcpath}")
  # Only the prefix's own .pc files: a cross build must not see the host's.
  set(ENV{PKG_CONFIG_LIBDIR} "${pcpath}")
  set(example find_package)
elseif(MODE STREQUAL "subdirectory" OR MODE STREQUAL "fetchcontent")
  # Where the docs' add_subdirectory line has it.
  set(tree "${parent}/third_party/libvelk")
  velk_copy_tree("${SOURCE_DIR}" "${tree}")
  # The library alone must need neither test framework nor benchmark.
  list(APPEND args
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
  if(MODE STREQUAL "subdirectory")
    set(example add_subdirectory)
  endif()
  if(MODE STREQUAL "fetchcontent")
    # A repository and a full commit hash, as the README tells users to
    # fetch: the copy becomes a repository of one commit.
    set(git git -C "${tree}" -c user.name=consumer -c user.email=consumer@invalid)
    velk_step("git init" ${git} init -q)
    velk_step("git add" ${git} add -A)
    velk_step("git commit" ${git} commit -q -m "libvelk, vendored")
    execute_process(COMMAND ${git} rev-parse HEAD OUTPUT_VARIABLE commit
      OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT commit MATCHES "^[0-9a-f]+$")
      message(FATAL_ERROR "consumer (${MODE}): no commit in ${tree}")
    endif()
    set(example fetchcontent)
    list(APPEND args "-DVELK_REPOSITORY=${tree}" "-DVELK_COMMIT=${commit}")
  endif()
  if(VELK_TESTS)
    list(APPEND args -DVELK_BUILD_TESTS=ON "-DCONSUMER_GTEST_SOURCE=${GTEST_SOURCE}")
  endif()
else()
  message(FATAL_ERROR "consumer: unknown MODE '${MODE}'")
endif()

file(COPY_FILE "${SOURCE_DIR}/examples/${example}.cmake" "${parent}/velk.cmake")
list(APPEND args -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${PARENT_ARGS})
# A parent that only configures: it must stop with CONFIGURE_ERROR, or go
# on with CONFIGURE_WARNING, and then nothing is built.
if(CONFIGURE_ERROR OR CONFIGURE_WARNING)
  execute_process(COMMAND "${CMAKE_COMMAND}" ${args}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  message("${out}")
  string(REGEX REPLACE "[ \n]+" " " joined "${out}")
  if(CONFIGURE_ERROR)
    if(rc EQUAL 0)
      message(FATAL_ERROR "consumer (${MODE}): configure passed, want it to stop")
    endif()
    velk_expect("${joined}" MATCHES "${CONFIGURE_ERROR}"
      "consumer (${MODE}): configure stopped without '${CONFIGURE_ERROR}'")
    velk_expect("${joined}" NOT_MATCHES "objcopy|Unable to recognise"
      "consumer (${MODE}): configure fell through to the binutils")
  else()
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "consumer (${MODE}): configure failed, want it to warn and go on")
    endif()
    velk_expect("${joined}" MATCHES "${CONFIGURE_WARNING}"
      "consumer (${MODE}): configure did not warn '${CONFIGURE_WARNING}'")
  endif()
  return()
endif()
# The File API lists the targets it configures (velk_targets).
file(WRITE "${build}/.cmake/api/v1/query/codemodel-v2" "")
velk_step("configure" "${CMAKE_COMMAND}" ${args})

# Whether the parent configured libvelk.so, or the installed build had
# one: the cache says.
set(cache "${build}/CMakeCache.txt")
if(MODE STREQUAL "package")
  set(cache "${BUILD_DIR}/CMakeCache.txt")
endif()
file(STRINGS "${cache}" shared REGEX "^VELK_BUILD_SHARED:BOOL=ON$")

if(NOT MODE STREQUAL "package" AND NOT VELK_TESTS)
  # What the parent build holds: the library and the parent's programs.
  velk_targets(targets "${build}")
  message(STATUS "consumer (${MODE}) targets: ${targets}")
  # libvelk's own harnesses, each registered routine's among them.
  set(unwanted_targets velk_tests gtest gtest_main velk_helpers_shim
    velk_bench_baseline velk_bench_plain ppc_count)
  foreach(routine IN LISTS ROUTINES)
    list(APPEND unwanted_targets ${routine}_bench ${routine}_fuzz ${routine}_stress)
  endforeach()
  foreach(unwanted IN LISTS unwanted_targets)
    if(unwanted IN_LIST targets)
      message(FATAL_ERROR "consumer (${MODE}): the parent build has ${unwanted}")
    endif()
  endforeach()
  set(wanted_targets velk)
  if(shared)
    list(APPEND wanted_targets velk_shared)
  endif()
  foreach(wanted IN ITEMS ${wanted_targets})
    if(NOT wanted IN_LIST targets)
      message(FATAL_ERROR "consumer (${MODE}): the parent build has no ${wanted}")
    endif()
  endforeach()
  file(GLOB_RECURSE install_scripts "${build}/*cmake_install.cmake")
  foreach(f IN LISTS install_scripts)
    file(READ "${f}" body)
    if(body MATCHES "file\\(INSTALL")
      message(FATAL_ERROR "consumer (${MODE}): ${f} installs files")
    endif()
  endforeach()
endif()

velk_step("build" "${CMAKE_COMMAND}" --build "${build}")

if(MODE STREQUAL "package")
  # velk-static.pc must name the archive, not -lvelk (which is the .so).
  execute_process(COMMAND pkg-config --cflags --libs velk-static
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT flags MATCHES "/libvelk\\.a")
    message(FATAL_ERROR "consumer: pkg-config velk-static gives '${flags}'")
  endif()
  # The docs' pkg-config lines, with CC the target's C compiler and the
  # flags that make it build for this machine (a toolchain file's
  # -mabi=n32 or -m32), and each program they link run, libvelk.so found
  # by the rpath they give it.
  set(dir "${WORK}/pkg-config")
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${CONSUMER_SOURCE}/main.c" "${dir}/app.c")
  list(JOIN C_FLAGS " " c_flags)
  velk_run_example(examples/pkg-config.sh SOURCE_DIR "${SOURCE_DIR}" DIR "${dir}"
    ENV "CC=${C} ${C_TARGET} ${c_flags}")
  foreach(program app app-shared)
    velk_step("${program}, linked by examples/pkg-config.sh" ${EMULATOR} "${dir}/${program}")
  endforeach()
endif()

if(NOT MODE STREQUAL "package")
  # libvelk as the parent built it: what it defines, references, relocates.
  set(libs "${build}/third_party/libvelk/lib/libvelk/libvelk.a")
  if(MODE STREQUAL "fetchcontent")
    set(libs "${build}/_deps/velk-build/lib/libvelk/libvelk.a")
  endif()
  if(shared)
    string(REGEX REPLACE "\\.a$" ".so" so "${libs}")
    list(APPEND libs "${so}")
  endif()
  # The parent's own object, built with its flags by libvelk's configure:
  # the float ABI the library must record.
  list(GET libs 0 archive)
  string(REGEX REPLACE "/lib/libvelk/libvelk\\.a$" "/CMakeFiles/velk-isa-CXX/probe.a" parent
    "${archive}")
  foreach(lib IN LISTS libs)
    velk_step("artifact check of ${lib}" "${CMAKE_COMMAND}" "-DEXPECT=${ARTIFACT_EXPECT}" "-DFILE=${lib}"
      "-DPARENT=${parent}" -P "${CMAKE_CURRENT_LIST_DIR}/../artifact/check_artifact.cmake")
  endforeach()

  # The parent's warning policy is its own: libvelk adds no -Werror.
  file(READ "${build}/compile_commands.json" commands)
  foreach(routine IN LISTS ROUTINES)
    string(REGEX MATCH "\"command\": \"[^\"]*velk_unit_${routine}\\.dir[^\n]*" unit "${commands}")
    if(unit STREQUAL "")
      message(FATAL_ERROR "consumer (${MODE}): no compile command for libvelk's unit ${routine}")
    endif()
    if(unit MATCHES "-Werror" AND NOT PARENT_ARGS MATCHES "-Werror")
      message(FATAL_ERROR "consumer (${MODE}): libvelk compiles with -Werror in a parent:\n${unit}")
    endif()
  endforeach()
endif()

if(VELK_TESTS)
  velk_listed_tests(listed "${build}")
  if(NOT "Strncasecmp.TableBothWaysRound" IN_LIST listed)
    message(FATAL_ERROR "consumer (${MODE}): libvelk's tests are not in the parent: ${listed}")
  endif()
else()
  # The parent's programs, one test each (tests/consumer/CMakeLists.txt):
  # the C program, the C and C++ one against each form of the library, and
  # the docs' reporter.
  if(WANT_TESTS)
    set(want_tests ${WANT_TESTS})
  else()
    set(want_tests consumer_c app reporter reporter_va)
    if(shared)
      list(APPEND want_tests app_shared)
    endif()
    if(MODE STREQUAL "package" AND NOT PACKAGE_TOOLCHAIN)
      list(APPEND want_tests consumer_pkgconfig)
    endif()
  endif()
  velk_expect_tests("${build}" "${want_tests}")
endif()
velk_step("tests" "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" --output-on-failure
  --no-tests=error)
