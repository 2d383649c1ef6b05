# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: the shell examples EXAMPLES (paths under SOURCE_DIR),
# each run in WORK as a reader runs it at the top of a tree: in a copy of
# the tree (COPY=ON), or in a folder where build/<preset> is the build
# folder LINK (LINK=build/ppc32=<dir>).  Each one's output must match
# EXPECT and never REJECT, and the files WANT (under WORK) must exist.
#   -DSOURCE_DIR= -DWORK= -DEXAMPLES=a;b [-DCOPY=ON] [-DLINK=name=dir]
#   [-DEXPECT=regex] [-DREJECT=regex] [-DWANT=a;b] [-DTIMEOUT=s]
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/examples.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/copy_tree.cmake")
file(REMOVE_RECURSE "${WORK}")
if(COPY)
  velk_copy_tree("${SOURCE_DIR}" "${WORK}")
endif()
foreach(example IN LISTS EXAMPLES)
  velk_run_example(${example} SOURCE_DIR "${SOURCE_DIR}" DIR "${WORK}" LINKS ${LINK}
    TIMEOUT "${TIMEOUT}" OUTPUT out)
  if(NOT LINK STREQUAL "")
    # The next example makes its own links.
    string(REGEX REPLACE "=.*" "" name "${LINK}")
    file(REMOVE "${WORK}/${name}")
  endif()
  if(EXPECT)
    velk_expect("${out}" MATCHES "${EXPECT}" "${example} did not print '${EXPECT}'")
  endif()
  if(REJECT)
    velk_expect("${out}" NOT_MATCHES "${REJECT}" "${example} printed '${REJECT}'")
  endif()
endforeach()
foreach(file IN LISTS WANT)
  if(NOT EXISTS "${WORK}/${file}")
    message(FATAL_ERROR "the examples ${EXAMPLES} made no ${file}")
  endif()
endforeach()
