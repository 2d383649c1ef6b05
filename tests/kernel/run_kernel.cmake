# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: libvelk in a Linux module, as a kernel engineer builds
# it.  Configure this tree with VELK_PIC=OFF for the kernel's machine (its
# velk-flags.mk), build the test module against the kernel by the docs'
# Kbuild recipe (whose check of each unit fails the build first if a unit
# carries a relocation the module loader does not apply), boot the kernel
# under qemu with the module and /init in an initramfs, and require, on the
# console, the module's PASS line counting the rows /init says the tables
# have, the reporter's stack naming velkns_null_string and unwinding past
# it, the module's unload, and no oops or warning.
#   -DSOURCE_DIR= -DWORK= -DGENERATOR= -DCXX= [-DTOOLCHAIN=] -DGENERATED=
#   -DINIT=/init program -DKERNEL_BUILD=folder modules are built against
#   [-DMAKE_ARGS=ARCH=...;CROSS_COMPILE=...] -DIMAGE=kernel to boot
#   [-DIMAGE_PACKAGE=name=version] (Debian's package IMAGE comes from)
#   -DQEMU=qemu-system-...;options -DAPPEND=kernel command line
cmake_minimum_required(VERSION 3.25)

function(run what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  message(STATUS "${what}:\n${out}")
endfunction()

# libvelk configured for a module: the kernel's own code model.
set(velk "${WORK}/velk")
set(toolchain "")
if(TOOLCHAIN)
  set(toolchain "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()
run("configuring libvelk with VELK_PIC=OFF"
  "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${velk}" -G "${GENERATOR}" ${toolchain}
  "-DCMAKE_CXX_COMPILER=${CXX}" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELK_PIC=OFF)

# The module, from a copy of its sources (Kbuild builds in the module's folder).
set(module "${WORK}/module")
file(MAKE_DIRECTORY "${module}")
foreach(file Kbuild velktest.h velktest_main.c velktest_checks.cpp)
  file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/${file}" "${module}/${file}" ONLY_IF_DIFFERENT)
endforeach()
run("building the module against ${KERNEL_BUILD}"
  make -C "${KERNEL_BUILD}" ${MAKE_ARGS} "M=${module}" "VELK_FLAGS_MK=${velk}/velk-flags.mk"
    "VELKTEST_GENERATED=${GENERATED}" modules)

# Debian's kernel image, unpacked from its package (not installed).
if(IMAGE_PACKAGE AND NOT EXISTS "${IMAGE}")
  get_filename_component(image_dir "${IMAGE}" DIRECTORY)
  get_filename_component(image_dir "${image_dir}" DIRECTORY)
  file(REMOVE_RECURSE "${image_dir}")
  file(MAKE_DIRECTORY "${image_dir}/deb")
  execute_process(COMMAND apt-get download "${IMAGE_PACKAGE}" WORKING_DIRECTORY "${image_dir}/deb"
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  file(GLOB deb "${image_dir}/deb/*.deb")
  if(NOT rc EQUAL 0 OR NOT deb)
    message(FATAL_ERROR "apt-get download ${IMAGE_PACKAGE} failed (${rc}):\n${out}")
  endif()
  run("unpacking ${deb}" dpkg-deb -x "${deb}" "${image_dir}")
  # The kernel is all the test boots: its modules and the package go.
  file(REMOVE_RECURSE "${image_dir}/deb" "${image_dir}/lib" "${image_dir}/usr")
  if(NOT EXISTS "${IMAGE}")
    message(FATAL_ERROR "${IMAGE_PACKAGE} has no ${IMAGE}")
  endif()
endif()

# The initramfs: /init, the module and an empty /dev.
set(root "${WORK}/initramfs")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/dev")
file(COPY_FILE "${INIT}" "${root}/init")
file(CHMOD "${root}/init" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(COPY_FILE "${module}/velktest.ko" "${root}/velktest.ko")
execute_process(COMMAND find . COMMAND cpio -o -H newc --quiet WORKING_DIRECTORY "${root}"
  OUTPUT_FILE "${WORK}/initramfs.cpio" RESULTS_VARIABLE rc)
if(NOT rc STREQUAL "0;0")
  message(FATAL_ERROR "cpio failed (${rc})")
endif()

execute_process(COMMAND ${QEMU} -nographic -no-reboot -kernel "${IMAGE}"
    -initrd "${WORK}/initramfs.cpio" -append "${APPEND}"
  INPUT_FILE /dev/null OUTPUT_VARIABLE console ERROR_VARIABLE console RESULT_VARIABLE rc
  TIMEOUT 180)
string(REPLACE "\r" "" console "${console}")
file(WRITE "${WORK}/console.log" "${console}")

# What the module and /init said, with the kernel's lines about them.
string(REGEX MATCHALL
  "(^|\n)(init: |[^\n]*(velktest|velkns_|BUG|Oops|WARNING|Call Trace|relocation))[^\n]*"
  lines "${console}")
string(REPLACE ";" "" shown "${lines}")
string(STRIP "${shown}" shown)
message("${shown}")

set(failures "")
if(NOT console MATCHES "init: the tables have ([0-9]+) rows, ([0-9]+) null rows")
  list(APPEND failures "no table sizes from /init")
else()
  set(rows "${CMAKE_MATCH_1}")
  set(null_rows "${CMAKE_MATCH_2}")
  string(CONCAT pass "velktest: PASS: [0-9]+ checks: ${rows} rows, ${null_rows} null rows, "
    "${rows} guarded rows, each in process context and with interrupts off\n")
  if(NOT console MATCHES "${pass}")
    list(APPEND failures
      "no PASS line for ${rows} rows, ${null_rows} null rows and ${rows} guarded rows")
  endif()
endif()
foreach(want "velktest: unloaded\n" "init: velktest loaded and unloaded\n")
  if(NOT console MATCHES "${want}")
    string(STRIP "${want}" want)
    list(APPEND failures "no '${want}'")
  endif()
endforeach()
# The reporter's stack: the helper by its own name, and the caller below
# it found through libvelk's unwind data (x86-64's ORC, which objtool
# made), not guessed from the stack ("? velktest_run+...").
string(FIND "${console}" "velkns_null_string+" helper)
if(helper EQUAL -1)
  list(APPEND failures "no velkns_null_string in the reporter's stack")
else()
  string(SUBSTRING "${console}" ${helper} -1 below)
  if(NOT below MATCHES "\n([^\n]*velktest_run\\+[^\n]*)")
    list(APPEND failures "no velktest_run below velkns_null_string in the reporter's stack")
  else()
    set(caller "${CMAKE_MATCH_1}")
    if(caller MATCHES "\\? velktest_run|unreliable")
      list(APPEND failures "velktest_run below libvelk's frame is a guess: ${caller}")
    endif()
  endif()
endif()
if(console MATCHES "(BUG|Oops|WARNING|FAIL)[^\n]*")
  list(APPEND failures "the console says: ${CMAKE_MATCH_0}")
endif()
if(NOT rc EQUAL 0)
  list(APPEND failures "qemu ended with ${rc}")
endif()
if(failures)
  list(JOIN failures "\n  " failures)
  message(FATAL_ERROR "the module did not pass in ${IMAGE} (console: ${WORK}/console.log):\n"
    "  ${failures}")
endif()
