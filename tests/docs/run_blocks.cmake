# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: run shell blocks of the docs, as a reader would, in a
# scratch folder, each with the texts of REPLACE swapped in (a build
# folder for the one the docs name), and require that each one's output
# matches EXPECT and never REJECT.
#   -DSOURCE_DIR= -DWORK= -DBLOCKS=a;b [-DREPLACE=from;to;...] [-DCC=]
#   [-DEXPECT=regex] [-DREJECT=regex] [-DTIMEOUT=s]
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../support/doc_blocks.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake")
file(REMOVE_RECURSE "${WORK}")
foreach(block IN LISTS BLOCKS)
  velk_doc_run(${block} SOURCE_DIR "${SOURCE_DIR}" DIR "${WORK}/${block}" CC "${CC}"
    TIMEOUT "${TIMEOUT}" OUTPUT out REPLACE ${REPLACE})
  if(EXPECT)
    velk_expect("${out}" MATCHES "${EXPECT}" "the block '${block}' did not print '${EXPECT}'")
  endif()
  if(REJECT)
    velk_expect("${out}" NOT_MATCHES "${REJECT}" "the block '${block}' printed '${REJECT}'")
  endif()
endforeach()
