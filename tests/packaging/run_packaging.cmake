# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: libvelk built and used the way distributions and
# firmware build systems do it (MODE):
#   buildroot  examples/buildroot.sh as the docs show it, BUILD_SHARED_LIBS
#              set to SHARED: libvelk at top level with the compilers from
#              CC and CXX, no toolchain file, the system by name, staged
#              with DESTDIR; then tests/consumer/ (its app) configured and
#              built on the staged package through PKG_CONFIG_SYSROOT_DIR,
#              PKG_CONFIG_LIBDIR and CMAKE_FIND_ROOT_PATH, and its tests run.
#              First, that configure with the tests left on must stop with
#              one message naming the missing emulator and -DBUILD_TESTING=OFF.
#   meson      tests/consumer/meson.build, dependency('velk') by pkg-config
#              and by CMake, over this build installed to a prefix; a cross
#              build (EMULATOR runs its programs) with examples/meson-ppc32.ini
#              and a file of its own for the prefix
#   missing    libvelk at top level with the tests and the benchmark on but
#              neither GoogleTest nor Google Benchmark to be found: configure
#              stops with one message naming both and the switches, and with
#              -DBUILD_TESTING=OFF it configures
#   -DMODE= -DSOURCE_DIR= -DBUILD_DIR= -DWORK= -DGENERATOR= -DC= -DCXX=
#   -DSYSTEM_NAME= -DSYSTEM_PROCESSOR= -DSHARED=ON|OFF -DEMULATOR=a;b
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/examples.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/contract.cmake")
set(VELK_STEP_OF "packaging (${MODE})")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The consumer project, completed as run_consumer.cmake completes it: the
# docs' find_package example and the reporters of velkns_kern_assert(3).
set(consumer "${WORK}/app")
file(COPY "${SOURCE_DIR}/tests/consumer/" DESTINATION "${consumer}")
velk_consumer_reporters("${SOURCE_DIR}" "${consumer}")
file(COPY_FILE "${SOURCE_DIR}/examples/find_package.cmake" "${consumer}/velk.cmake")

# Run a command, echo what it said, and stop unless it ended as wanted.
function(run what want out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE o ERROR_VARIABLE o RESULT_VARIABLE rc)
  message("${o}")
  if(want STREQUAL "OK" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "packaging (${MODE}): ${what} failed (${rc})")
  elseif(want STREQUAL "FAIL" AND rc EQUAL 0)
    message(FATAL_ERROR "packaging (${MODE}): ${what} passed, want it to stop")
  endif()
  string(REGEX REPLACE "[ \n]+" " " o "${o}")
  set(${out} "${o}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "buildroot")
  # What a Buildroot-style package build passes: the compilers in the
  # environment, the system by name, its own prefix and staging.
  set(env "${CMAKE_COMMAND}" -E env "CC=${C}" "CXX=${CXX}")
  set(build "${WORK}/build")
  set(staging "${WORK}/staging")
  set(args -S "${SOURCE_DIR}" -G "${GENERATOR}" "-DCMAKE_SYSTEM_NAME=${SYSTEM_NAME}"
    "-DCMAKE_SYSTEM_PROCESSOR=${SYSTEM_PROCESSOR}" -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=/usr "-DBUILD_SHARED_LIBS=${SHARED}")

  run("configure with the tests on" FAIL said ${env} "${CMAKE_COMMAND}" -B "${WORK}/tests-on" ${args})
  velk_expect("${said}" MATCHES "libvelk: the tests or the benchmark are on, but this is missing: - an emulator .*configure with -DBUILD_TESTING=OFF"
    "packaging (buildroot): configure did not name the emulator and -DBUILD_TESTING=OFF")

  # The example, in a folder with libvelk's tree and the app beside it.
  file(CREATE_LINK "${SOURCE_DIR}" "${WORK}/libvelk" SYMBOLIC)
  velk_run_example(examples/buildroot.sh SOURCE_DIR "${SOURCE_DIR}" DIR "${WORK}"
    ENV "STAGING=${staging}" "BUILD_SHARED_LIBS=${SHARED}" OUTPUT said)
  string(REGEX REPLACE "[ \n]+" " " said "${said}")
  velk_expect("${said}" NOT_MATCHES "not used by the project"
    "packaging (buildroot): a switch was ignored")
  velk_expect("${said}" MATCHES " -I${staging}/[^ ]* -L${staging}/[^ ]* -lvelk "
    "packaging (buildroot): pkg-config velk gives no path below the staging")
  # Nothing of the tests is configured: CTest lists none, and runs nothing.
  velk_listed_tests(listed "${build}")
  if(listed)
    message(FATAL_ERROR "packaging (buildroot): the build has tests: ${listed}")
  endif()
  file(GLOB shared_objects "${staging}/usr/lib*/libvelk.so*")
  if(SHARED AND NOT shared_objects)
    message(FATAL_ERROR "packaging (buildroot): BUILD_SHARED_LIBS=ON staged no libvelk.so")
  elseif(NOT SHARED AND shared_objects)
    message(FATAL_ERROR "packaging (buildroot): BUILD_SHARED_LIBS=OFF staged ${shared_objects}")
  endif()
  file(GLOB_RECURSE targets "${staging}/*/velkTargets.cmake")
  file(READ "${targets}" body)
  if(SHARED AND NOT body MATCHES "velk::velk_shared")
    message(FATAL_ERROR "packaging (buildroot): the CMake package has no velk::velk_shared")
  elseif(NOT SHARED AND body MATCHES "velk::velk_shared")
    message(FATAL_ERROR "packaging (buildroot): a static-only package names velk::velk_shared")
  endif()

  # The app's tests run the target's programs: the emulator comes in with
  # a second configure of its build, which sees the staging's .pc files
  # only, as the example's did.
  file(GLOB pcdir "${staging}/usr/lib*/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "${staging}")
  set(ENV{PKG_CONFIG_LIBDIR} "${pcdir}")
  unset(ENV{PKG_CONFIG_PATH})
  set(cbuild "${WORK}/app-build")
  file(WRITE "${WORK}/tests.cmake"
    "set(CMAKE_CROSSCOMPILING_EMULATOR \"${EMULATOR}\" CACHE STRING \"\")\n")
  run("app configure, for its tests" OK said "${CMAKE_COMMAND}" -C "${WORK}/tests.cmake"
    "${cbuild}")
  # Both ways found the staged package, and nothing else.
  file(STRINGS "${cbuild}/CMakeCache.txt" found REGEX "^(velk_DIR|VELK_LDFLAGS):")
  velk_expect("${found}" MATCHES "velk_DIR:PATH=${staging}/usr/lib/cmake/velk"
    "packaging (buildroot): find_package did not find the staged package: ${found}")
  velk_expect("${found}" MATCHES "VELK_LDFLAGS:INTERNAL=-L${staging}/[^;]*;-lvelk"
    "packaging (buildroot): pkg-config did not read the staged velk.pc: ${found}")
  run("consumer build" OK said "${CMAKE_COMMAND}" --build "${cbuild}")
  run("consumer tests" OK said "${CMAKE_CTEST_COMMAND}" --test-dir "${cbuild}"
    --output-on-failure --no-tests=error)
  # The archive by its path, as a plain command line links it.
  run("pkg-config velk-static" OK flags pkg-config --cflags --libs velk-static)
  velk_expect("${flags}" MATCHES "^-I${staging}/[^ ]* ${staging}/[^ ]*/libvelk\\.a ?$"
    "packaging (buildroot): pkg-config velk-static gives '${flags}'")
  separate_arguments(flags UNIX_COMMAND "${flags}")
  run("cc with velk-static.pc" OK said "${C}" "${consumer}/main.c" ${flags} -o "${WORK}/by_cc")
  run("the velk-static.pc program" OK said ${EMULATOR} "${WORK}/by_cc")

elseif(MODE STREQUAL "meson")
  find_program(MESON meson)
  if(NOT MESON)
    message(FATAL_ERROR "packaging (meson): no meson (Debian: apt-get install meson)")
  endif()
  set(prefix "${WORK}/prefix")
  run("install" OK said "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
  file(GLOB pcdir "${prefix}/lib*/pkgconfig")
  set(setup "${MESON}" setup "${WORK}/build" "${consumer}")
  if(EMULATOR)
    # The docs' cross file, and a second one that puts the prefix in place
    # of the one it names (a later file wins).
    file(WRITE "${WORK}/prefix.ini" "[built-in options]\ncmake_prefix_path = '${prefix}'\n\n"
      "[properties]\npkg_config_libdir = '${pcdir}'\n")
    list(APPEND setup --cross-file "${SOURCE_DIR}/examples/meson-ppc32.ini"
      --cross-file "${WORK}/prefix.ini")
  else()
    set(ENV{CC} "${C}")
    set(ENV{CXX} "${CXX}")
    set(ENV{PKG_CONFIG_LIBDIR} "${pcdir}")
    list(APPEND setup "-Dcmake_prefix_path=${prefix}")
  endif()
  unset(ENV{PKG_CONFIG_PATH})
  run("meson setup" OK said ${setup})
  velk_expect("${said}" MATCHES "Run-time dependency velk found: YES"
    "packaging (meson): dependency('velk') was not found by pkg-config")
  velk_expect("${said}" MATCHES "Run-time dependency velk \\(modules: velk::velk\\) found: YES"
    "packaging (meson): dependency('velk', method: 'cmake') was not found")
  run("meson compile" OK said "${MESON}" compile -C "${WORK}/build")
  run("meson test" OK said "${MESON}" test -C "${WORK}/build" --print-errorlogs)
  velk_expect("${said}" MATCHES "Ok: +3 " "packaging (meson): want the three programs to pass")

elseif(MODE STREQUAL "missing")
  set(args -S "${SOURCE_DIR}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
    -DVELK_GTEST_SOURCE=${WORK}/no-googletest -DVELK_BUILD_BENCH=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
  run("configure" FAIL said "${CMAKE_COMMAND}" -B "${WORK}/on" ${args})
  velk_expect("${said}" MATCHES "missing: - GoogleTest: no sources in ${WORK}/no-googletest.* - Google Benchmark .*configure with -DBUILD_TESTING=OFF \\(or -DVELK_BUILD_TESTS=OFF\\) for the tests, or -DVELK_BUILD_BENCH=OFF for the benchmark"
    "packaging (missing): the message does not name both and their switches")
  string(REGEX MATCHALL "CMake Error" errors "${said}")
  list(LENGTH errors n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "packaging (missing): ${n} errors, want one message")
  endif()
  run("configure without the tests" OK said "${CMAKE_COMMAND}" -B "${WORK}/off" ${args}
    -DBUILD_TESTING=OFF -DVELK_BUILD_BENCH=OFF)
else()
  message(FATAL_ERROR "packaging: unknown MODE '${MODE}'")
endif()
