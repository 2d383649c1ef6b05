# SPDX-License-Identifier: BSD-2-Clause
# cmake -P script: every file of the tree starts with its SPDX licence
# identifier, in the file's own comment syntax, on its first line (the
# second after a #! line); a JSON file, which has no comments, carries it
# as a key.  Left out are the licence itself and the fuzz seeds, which are
# inputs read byte for byte.  The files are git's when the tree is a
# repository, otherwise every file outside build folders.
#   -DSOURCE_DIR= [-DGIT=]
cmake_minimum_required(VERSION 3.25)

set(files "")
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" ls-files
    OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}")
  endif()
  string(REPLACE "\n" ";" files "${listing}")
else()
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
  list(FILTER files EXCLUDE REGEX "^(build|\\.git)/")
endif()
list(FILTER files EXCLUDE REGEX "^(LICENSE|fuzz/corpus/.*)$")
list(REMOVE_ITEM files "")

set(id "SPDX-License-Identifier: BSD-2-Clause")
set(missing "")
set(n 0)
foreach(f IN LISTS files)
  math(EXPR n "${n} + 1")
  file(STRINGS "${SOURCE_DIR}/${f}" lines LIMIT_COUNT 2)
  list(GET lines 0 first)
  set(second "")
  list(LENGTH lines count)
  if(count GREATER 1)
    list(GET lines 1 second)
  endif()
  set(line "${first}")
  if(first MATCHES "^#!")
    set(line "${second}")
  endif()
  if(f MATCHES "\\.json$")
    set(line "${second}")
    set(want "^  \"vendor\": { \"SPDX-License-Identifier\": \"BSD-2-Clause\" },?$")
  elseif(f MATCHES "\\.(c|h|cpp|S|ld|ld\\.in)$")
    set(want "^(/\\* ${id} \\*/|// ${id})$")
  elseif(f MATCHES "\\.md$")
    set(want "^<!-- ${id} -->$")
  elseif(f MATCHES "\\.[0-9]$")
    set(want "^\\.\\\\\" ${id}$")
  else()
    # CMake, shell, pkg-config, meson and git files.
    set(want "^# ${id}$")
  endif()
  if(NOT line MATCHES "${want}")
    list(APPEND missing "${f}: '${line}'")
  endif()
endforeach()

if(missing)
  list(LENGTH missing bad)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "${bad} of ${n} files lack the SPDX line in their first lines:\n  ${text}")
endif()
message(STATUS "all ${n} files carry '${id}'")
