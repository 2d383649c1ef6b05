# cmake -P script: give every external symbol of one compiled unit, defined
# or referenced, the kernel library's prefix.
#   -DNM=... -DOBJCOPY=... -DPREFIX=velkns_ -DIN=x.o -DOUT=y.o
#   -DRESERVED=a;b  names left alone
#   -DRESERVED_PATTERN=regex  names left alone (optional)
cmake_minimum_required(VERSION 3.25)
foreach(v IN ITEMS NM OBJCOPY PREFIX IN OUT)
  if(NOT DEFINED ${v} OR "${${v}}" STREQUAL "")
    message(FATAL_ERROR "velk_prefix: ${v} is not set")
  endif()
endforeach()

# -g: external symbols only; local ones and section symbols stay as they
# are, so relocations against them are untouched.
execute_process(COMMAND "${NM}" -P -g "${IN}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velk_prefix: ${NM} failed on ${IN}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/velk_nm.cmake")
velk_nm_names(names "${listing}" "${RESERVED}")
set(map "")
foreach(name IN LISTS names)
  if(name MATCHES "^${PREFIX}")
    continue()
  endif()
  if(RESERVED_PATTERN AND name MATCHES "${RESERVED_PATTERN}")
    continue()
  endif()
  string(APPEND map "${name} ${PREFIX}${name}\n")
endforeach()

set(mapfile "${OUT}.syms")
file(WRITE "${mapfile}" "${map}")
execute_process(COMMAND "${OBJCOPY}" "--redefine-syms=${mapfile}" "${IN}" "${OUT}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "velk_prefix: ${OBJCOPY} failed on ${IN}")
endif()
