# cmake -P script: install the library from BUILD_DIR, move the prefix to
# show that nothing in it names the place it was installed to, then build
# and run the consumer project against the moved prefix only.
#   -DBUILD_DIR= -DWORK= -DCONSUMER_SOURCE= -DGENERATOR= -DSOURCE_DIR=
#   -DTOOLCHAIN= (optional) -DCXX= -DC=
cmake_minimum_required(VERSION 3.25)

function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "consumer: ${what} failed")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(staged "${WORK}/staged")
set(prefix "${WORK}/moved/prefix")
step("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${staged}")
file(MAKE_DIRECTORY "${WORK}/moved")
file(RENAME "${staged}" "${prefix}")

# No text file under the prefix may name the staging, build or source tree.
file(GLOB_RECURSE texts "${prefix}/*.cmake" "${prefix}/*.pc" "${prefix}/*.h")
foreach(f IN LISTS texts)
  file(READ "${f}" body)
  foreach(path IN ITEMS "${staged}" "${BUILD_DIR}" "${SOURCE_DIR}")
    string(FIND "${body}" "${path}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "consumer: ${f} names ${path}")
    endif()
  endforeach()
endforeach()

set(args -S "${CONSUMER_SOURCE}" -B "${WORK}/build" -G "${GENERATOR}"
  "-DCMAKE_PREFIX_PATH=${prefix}")
if(TOOLCHAIN)
  # A cross build finds packages only below its roots: add the prefix.
  list(APPEND args "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}" "-DCMAKE_FIND_ROOT_PATH=${prefix}")
else()
  list(APPEND args "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_C_COMPILER=${C}")
endif()
file(GLOB pcdirs "${prefix}/lib*/pkgconfig" "${prefix}/lib/*/pkgconfig")
list(JOIN pcdirs ":" pcpath)
set(ENV{PKG_CONFIG_PATH} "${pcpath}")
# Only the prefix's own .pc files: a cross build must not see the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${pcpath}")
step("configure" "${CMAKE_COMMAND}" ${args})
step("build" "${CMAKE_COMMAND}" --build "${WORK}/build")
step("tests" "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK}/build" --output-on-failure
  --no-tests=error)
