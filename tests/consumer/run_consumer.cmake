# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: build and run the consumer project against libvelk the
# way a user brings it in (MODE, see tests/consumer/CMakeLists.txt).
#   package:      install BUILD_DIR, move the prefix to show that nothing in
#                 it names where it was installed, and use the moved prefix
#   subdirectory, fetchcontent: vendor a copy of SOURCE_DIR, and show that
#                 the parent configures only the library, with no test,
#                 benchmark or install rule of libvelk's and no GoogleTest
#                 or Google Benchmark
# The parent's commands are the docs' own blocks (tests/support/doc_blocks.cmake):
# the install line, the find_package, add_subdirectory or FetchContent
# block that brings libvelk in and links app, the pkg-config lines and the
# reporter; a changed block changes what this runs.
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
#   -DARTIFACT_EXPECT=  what check_artifact.cmake expects (tests/CMakeLists.txt)
#   -DROUTINES=a;b -DPAGES=a.3;b.3  the registered routines and manual pages
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/copy_tree.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/doc_blocks.cmake")

set(VELK_STEP_OF "consumer (${MODE})")

file(REMOVE_RECURSE "${WORK}")
# The parent project, a copy, into which its velk.cmake and reporter.c
# are written from the docs.
set(parent "${WORK}/parent")
file(COPY "${CONSUMER_SOURCE}/" DESTINATION "${parent}")
velk_doc_block(reporter reporter SOURCE_DIR "${SOURCE_DIR}")
file(WRITE "${parent}/reporter.c" "${reporter}")
set(build "${WORK}/build")
set(args -S "${parent}" -B "${build}" -G "${GENERATOR}" "-DVELK_CONSUME=${MODE}")
if(TOOLCHAIN)
  list(APPEND args "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
elseif(NOT PARENT_ARGS MATCHES "CMAKE_TOOLCHAIN_FILE=")
  list(APPEND args "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_C_COMPILER=${C}")
endif()

if(MODE STREQUAL "package")
  set(staged "${WORK}/staged")
  set(prefix "${WORK}/moved/prefix")
  if(TOOLCHAIN)
    velk_doc_run(install-cross SOURCE_DIR "${SOURCE_DIR}" DIR "${WORK}"
      REPLACE build/ppc32 "${BUILD_DIR}" /opt/velk-ppc32 "${staged}")
  else()
    velk_doc_run(install SOURCE_DIR "${SOURCE_DIR}" DIR "${WORK}"
      REPLACE build/host "${BUILD_DIR}" /opt/velk "${staged}")
  endif()
  file(MAKE_DIRECTORY "${WORK}/moved")
  file(RENAME "${staged}" "${prefix}")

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
  if(TOOLCHAIN)
    # A cross build finds packages only below its roots: add the prefix.
    list(APPEND args "-DCMAKE_FIND_ROOT_PATH=${prefix}")
  endif()
  file(GLOB pcdirs "${prefix}/lib*/pkgconfig" "${prefix}/lib/*/pkgconfig")
  list(JOIN pcdirs ":" pcpath)
  set(ENV{PKG_CONFIG_PATH} "${pcpath}")
  # Only the prefix's own .pc files: a cross build must not see the host's.
  set(ENV{PKG_CONFIG_LIBDIR} "${pcpath}")
  velk_doc_block(velk find-package SOURCE_DIR "${SOURCE_DIR}")
elseif(MODE STREQUAL "subdirectory" OR MODE STREQUAL "fetchcontent")
  # Where the docs' add_subdirectory line has it.
  set(tree "${parent}/third_party/libvelk")
  velk_copy_tree("${SOURCE_DIR}" "${tree}")
  # The library alone must need neither test framework nor benchmark.
  list(APPEND args
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
  if(MODE STREQUAL "subdirectory")
    velk_doc_block(velk add-subdirectory SOURCE_DIR "${SOURCE_DIR}")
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
    velk_doc_block(velk fetchcontent SOURCE_DIR "${SOURCE_DIR}"
      REPLACE "<your libvelk repository>" "${tree}" "<a full commit hash>" "${commit}")
  endif()
  if(VELK_TESTS)
    list(APPEND args -DVELK_BUILD_TESTS=ON "-DCONSUMER_GTEST_SOURCE=${GTEST_SOURCE}")
  endif()
else()
  message(FATAL_ERROR "consumer: unknown MODE '${MODE}'")
endif()

file(WRITE "${parent}/velk.cmake" "${velk}")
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
velk_step("configure" "${CMAKE_COMMAND}" ${args})

# Whether the parent configured libvelk.so: its cache says.
file(STRINGS "${build}/CMakeCache.txt" shared REGEX "^VELK_BUILD_SHARED:BOOL=ON$")
if(MODE STREQUAL "package")
  set(shared ON)  # what was installed, which has the .so on these ISAs
endif()

if(NOT MODE STREQUAL "package" AND NOT VELK_TESTS)
  # What the parent build holds: the library and the parent's programs.
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target help
    OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "consumer (${MODE}): cannot list the targets")
  endif()
  string(REGEX MATCHALL "\n[^\n/]+: phony" targets "${listing}")
  string(REGEX REPLACE "\n([^;]+): phony" "\\1" targets "${targets}")
  list(REMOVE_ITEM targets test edit_cache rebuild_cache)
  message(STATUS "consumer (${MODE}) targets beside the parent's programs: ${targets}")
  # libvelk's own harnesses, each registered routine's among them.
  set(unwanted_targets velk_tests gtest gtest_main velk_helpers_shim
    velk_bench_baseline velk_bench_plain ppc_count install)
  foreach(routine IN LISTS ROUTINES)
    list(APPEND unwanted_targets ${routine}_bench ${routine}_fuzz ${routine}_stress)
  endforeach()
  foreach(unwanted IN LISTS unwanted_targets)
    if(listing MATCHES "(^|[\n /])${unwanted}(: | |\n|$)")
      message(FATAL_ERROR "consumer (${MODE}): the parent build has ${unwanted}")
    endif()
  endforeach()
  set(wanted_targets velk)
  if(shared)
    list(APPEND wanted_targets velk_shared)
  endif()
  foreach(wanted IN ITEMS ${wanted_targets})
    if(NOT listing MATCHES "(^|[\n /])${wanted}(: | |\n|$)")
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
  # The docs' plain command lines, with `cc` the target's C compiler, and
  # each program they link run.
  set(cc_blocks BLOCKS pkg-config-static pkg-config)
  list(REMOVE_AT cc_blocks 0)
  foreach(block IN LISTS cc_blocks)
    set(dir "${WORK}/${block}")
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${CONSUMER_SOURCE}/main.c" "${dir}/app.c")
    velk_doc_run(${block} SOURCE_DIR "${SOURCE_DIR}" DIR "${dir}" CC "${C}" ${C_TARGET} ${C_FLAGS}
      REPLACE /opt/velk "${prefix}")
    file(GLOB programs "${dir}/app*")
    list(REMOVE_ITEM programs "${dir}/app.c")
    if(NOT programs)
      message(FATAL_ERROR "consumer: the block '${block}' linked no program")
    endif()
    foreach(program IN LISTS programs)
      velk_step("${program}, linked by the block '${block}'" ${EMULATOR} "${program}")
    endforeach()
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
  execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" -N
    OUTPUT_VARIABLE listing)
  if(NOT listing MATCHES "Strncasecmp\\.TableBothWaysRound")
    message(FATAL_ERROR "consumer (${MODE}): libvelk's tests are not in the parent:\n${listing}")
  endif()
else()
  # The parent's programs, one test each (tests/consumer/CMakeLists.txt):
  # the C program, the C and C++ one against each form of the library, and
  # the docs' reporter.
  if(WANT_TESTS)
    set(want_tests ${WANT_TESTS})
  else()
    set(want_tests consumer_c app reporter)
    if(shared)
      list(APPEND want_tests app_shared)
    endif()
    if(MODE STREQUAL "package")
      list(APPEND want_tests consumer_pkgconfig)
    endif()
  endif()
  velk_expect_tests("${build}" "${want_tests}")
endif()
velk_step("tests" "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" --output-on-failure
  --no-tests=error)
