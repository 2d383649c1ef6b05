# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: build the test host's kernel from a Linux source tarball,
# once per build tree: allnoconfig with CONFIG's options (each of which must
# then stand in the .config), built with every core this process may use.
# A kernel already built from the same tarball and options is kept.
#   -DSOURCE=linux-source-6.1.tar.xz -DWORK=dir -DCONFIG=fragment
#   -DARCH= -DCROSS_COMPILE=
# The kernel is WORK/build/vmlinux; WORK/build is also what modules are
# built against.  The kernel's own sources are only built here, never read.
cmake_minimum_required(VERSION 3.25)

set(build "${WORK}/build")
set(stamp "${WORK}/built-from")
file(READ "${CONFIG}" fragment)
file(SIZE "${SOURCE}" size)
set(want "${SOURCE} ${size}\n${fragment}")
if(EXISTS "${stamp}" AND EXISTS "${build}/vmlinux" AND EXISTS "${build}/Module.symvers")
  file(READ "${stamp}" have)
  if(have STREQUAL want)
    message(STATUS "the kernel in ${build} is built from ${SOURCE} and ${CONFIG}")
    return()
  endif()
endif()

function(run what)
  string(TIMESTAMP start "%s")
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${WORK}"
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  string(TIMESTAMP end "%s")
  math(EXPR seconds "${end} - ${start}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  message(STATUS "${what}: ${seconds} s")
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${build}")
# Its largest folder, of generated register headers, is never built.
run("unpacking ${SOURCE}" tar -xJf "${SOURCE}" --exclude=*/drivers/gpu/drm/amd/include/asic_reg)
file(GLOB tree LIST_DIRECTORIES true "${WORK}/linux*")
if(NOT tree)
  message(FATAL_ERROR "${SOURCE} holds no linux* folder")
endif()

execute_process(COMMAND nproc OUTPUT_VARIABLE jobs OUTPUT_STRIP_TRAILING_WHITESPACE)
set(make make -C "${tree}" "ARCH=${ARCH}" "CROSS_COMPILE=${CROSS_COMPILE}" "O=${build}")
run("allnoconfig with ${CONFIG}" ${make} "KCONFIG_ALLCONFIG=${CONFIG}" allnoconfig)
file(STRINGS "${CONFIG}" options REGEX "^CONFIG_")
file(STRINGS "${build}/.config" config REGEX "^CONFIG_")
foreach(option IN LISTS options)
  if(NOT option IN_LIST config)
    message(FATAL_ERROR "${build}/.config does not take ${option} from ${CONFIG}")
  endif()
endforeach()
run("building the kernel with ${jobs} jobs" ${make} -j${jobs})
file(WRITE "${stamp}" "${want}")
