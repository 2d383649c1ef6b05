# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# The one place that says how kernel code is compiled.  Applied per target
# (kernel units, the bare-metal test image, and the few test shims that
# must see the kernel headers exactly as kernel code does), never through
# CMAKE_CXX_FLAGS.

include("${CMAKE_CURRENT_LIST_DIR}/VelkTarget.cmake")

# The scan each routine is built with: the machine's own where it has one
# (common/lib/libc/arch/<arch>/string/), else the portable one beside the
# routine.  This is the one place that chooses: each unit gets it as the
# one definition VELK_SCAN, which the routine's #if ladder reads (the
# values are libkern.h's VELK_SCAN_ names).
if(VELK_ISA STREQUAL "ppc32")
  set(VELK_SCAN ppc32)
else()
  set(VELK_SCAN portable)
endif()
message(STATUS "libvelk: kernel units for ${VELK_ISA_TEXT}, with the ${VELK_SCAN} scan")

# Every external symbol of the kernel library carries this prefix.
set(VELK_PREFIX velkns_)
# The one name of its embedder's that every unit may reference: the
# kernel's assertion reporter.
set(VELK_IMPORTED ${VELK_PREFIX}kern_assert)
# The kernel header's inline helpers (sys/lib/libkern/libkern.h), which
# are expanded in place and leave no symbol in any unit.
set(VELK_HELPERS isupper tolower)

# Names the toolchain provides (the linker's, and this ISA's from the
# table in cmake/VelkIsa.cmake): they must keep their spelling when the
# kernel's own names get the prefix.
set(VELK_RESERVED_SYMBOLS ${VELK_LINKER_RESERVED} ${VELK_ISA_RESERVED})
# Names the compiler itself makes the units call when a parent's flags
# ask for instrumentation or hardening.  The embedder's runtime or its
# toolchain provides them, never libvelk, so they keep their spelling; the
# prefixing leaves them alone, and the artifact check allows references to
# them and to no other unprefixed name.  One regex per family:
set(VELK_RUNTIME_SYMBOLS
  # -fsanitize=address, undefined, thread, memory, ...
  "^__(asan|ubsan|tsan|msan|lsan|hwasan)_"
  # -fsanitize-coverage=trace-pc and the like, with the bounds of the
  # sections the linker gathers the counters in, and its own variables
  "^__sanitizer_cov_" "^__sancov_" "^__(start|stop)___sancov_"
  # --coverage (GCC) and -fprofile-instr-generate (clang)
  "^__gcov_" "^__llvm_profile_"
  # -pg, -mfentry, -finstrument-functions
  "^_?mcount$" "^__fentry__$" "^__cyg_profile_func_(enter|exit)$"
  # -mfunction-return=thunk-extern, -mindirect-branch=thunk-extern
  "^__x86_return_thunk$" "^__x86_indirect_thunk_")
# The stack protector is not among them: the units' -fno-stack-protector
# comes after every parent flag, so no __stack_chk_ reference can appear,
# and the artifact check fails if one ever does.
list(JOIN VELK_RUNTIME_SYMBOLS "|" VELK_RUNTIME_PATTERN)

# The map of the build folder, where the compiler runs, to ".": a build
# without CMake (velk-flags.mk) maps its own, $(CURDIR).
function(velk_build_folder_map out folder)
  set(${out} "-ffile-prefix-map=${folder}=." PARENT_SCOPE)
endfunction()
velk_build_folder_map(VELK_BUILD_FOLDER_MAP "${PROJECT_BINARY_DIR}")

# Freestanding C++ with only the tree's headers, for every piece of code
# that runs where no C library is: the library's units and the bare-metal
# test image alike.  Position independence is the library's business
# (velk_kernel_flags), not this.
function(velk_freestanding_flags target)
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/sys"
    "${PROJECT_SOURCE_DIR}/common/lib/libc")
  target_compile_options(${target} PRIVATE
    # No host header can be reached: kernel code has only the tree's own.
    -nostdinc
    # The kernel's string routines are its own: no builtin meaning (GCC's
    # would let it assume, say, that strncasecmp's arguments are non-null).
    -ffreestanding
    -fno-builtin
    -fno-exceptions
    -fno-rtti
    -fno-threadsafe-statics
    # Users' hardening flags would otherwise add a reference to a runtime
    # symbol the kernel does not have.
    -fno-stack-protector
    # Keep the compiler from turning a loop into a call to memset/memcpy.
    $<$<CXX_COMPILER_ID:GNU>:-fno-tree-loop-distribute-patterns>
    # clang's UBSan checks calls through function pointers with RTTI that
    # kernel code has no runtime for; sanitizer builds keep the rest.
    $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>
    # __FILE__ and debug paths relative to the tree, and the build folder
    # (the compiler's working directory) as ".": reports and libraries are
    # the same wherever the tree is checked out or built.  The last map
    # that matches wins, so a build folder inside the tree is still ".".
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/="
    "${VELK_BUILD_FOLDER_MAP}"
    # The strict set that embedders turn on for their own code: libvelk's
    # code stays clean under it.
    -Wall -Wextra -Wconversion -Wsign-conversion -Wold-style-cast
    -Wzero-as-null-pointer-constant -Wcast-qual -Wshadow
    $<$<CXX_COMPILER_ID:GNU>:-Wuseless-cast>
    $<$<BOOL:${VELK_WERROR}>:-Werror>)
endfunction()

# A unit of the library of kernel code.  The parent's CPU, ABI and
# optimisation choices reach it through its flags; what the contract and
# the prefixing need comes after them, so it wins:
#   - position-independent (VELK_PIC, the default), for libvelk.so and for
#     PIC embedders alike, in the code model that allows it; with
#     VELK_PIC=OFF, the parent's own code model, for a loader that applies
#     no PIC relocation (a Linux module's);
#   - never an LTO object: the prefixing renames symbols in real object
#     code, which objcopy cannot do in compiler bytecode;
#   - default visibility, so that the routine is exported and the
#     reporter is taken from the embedder, whatever -fvisibility it sets;
#   - the ISA's flags from the table (cmake/VelkIsa.cmake), each for the
#     compiler that has it, and its PIC flags when the unit is PIC: on
#     x86-64 the small PIC model, whatever code model a kernel builds with;
#     on 32-bit PowerPC no small-data sections, which neither PIC code nor
#     a module's loader can have (GCC's flag: clang never puts data there),
#     and PIC calls through the secure PLT, whatever the compiler defaults
#     to (clang: the old one) or the parent asks for (one object with the
#     old PLT turns a parent's whole shared object into one with a PLT
#     that is written and executed);
#     and the flags that keep floating-point and vector registers out of
#     kernel code without changing the parent's float ABI.
# `pic` is ON or OFF; `out` is set to the options.
function(velk_unit_options out pic)
  set(options "")
  if(pic)
    list(APPEND options -fPIC)
  endif()
  list(APPEND options -fno-lto -fvisibility=default ${VELK_ISA_FLAGS})
  if(pic)
    list(APPEND options ${VELK_ISA_PIC_FLAGS})
  endif()
  list(APPEND options ${VELK_ISA_FP_RULE})
  set(${out} "${options}" PARENT_SCOPE)
endfunction()

# The scan is this machine's (VELK_SCAN above) unless SCAN names another.
#   velk_kernel_flags(target [PIC ON|OFF] [SCAN portable|ppc32])
#   (PIC's default: VELK_PIC)
function(velk_kernel_flags target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PIC;SCAN" "")
  if("${arg_PIC}" STREQUAL "")
    set(arg_PIC ${VELK_PIC})
  endif()
  if(NOT arg_SCAN)
    set(arg_SCAN ${VELK_SCAN})
  endif()
  string(TOUPPER "${arg_SCAN}" scan)
  velk_freestanding_flags(${target})
  velk_unit_options(options ${arg_PIC})
  target_compile_options(${target} PRIVATE ${options})
  target_compile_definitions(${target} PRIVATE VELK_SCAN=VELK_SCAN_${scan})
  set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
  # Otherwise CMAKE_POSITION_INDEPENDENT_CODE, the parent's, decides.
  if(arg_PIC)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
endfunction()

# Compile `source` (relative to the top of the tree) as kernel code and give
# the external symbols of the object the library prefix.  Sets `out_var` to
# the prefixed object:
#   velk_prefixed_object(out_var name source [PIC ON|OFF] [SCAN scan]
#                        [PARENT_OPTIONS options...] [OPTIONS options...])
# PIC defaults to VELK_PIC and SCAN to this machine's; PARENT_OPTIONS come
# before the unit's own options, as a parent's flags do, and OPTIONS after
# them.
function(velk_prefixed_object out_var name source)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "PIC;SCAN" "PARENT_OPTIONS;OPTIONS")
  set(objlib velk_unit_${name})
  add_library(${objlib} OBJECT "${PROJECT_SOURCE_DIR}/${source}")
  velk_kernel_flags(${objlib} PIC "${arg_PIC}" SCAN "${arg_SCAN}")
  if(arg_PARENT_OPTIONS)
    target_compile_options(${objlib} BEFORE PRIVATE ${arg_PARENT_OPTIONS})
  endif()
  if(arg_OPTIONS)
    target_compile_options(${objlib} PRIVATE ${arg_OPTIONS})
  endif()

  # One object (and one list of renamed symbols beside it) for each
  # configuration: a multi-config generator builds Debug and Release in one
  # tree, and each archive must hold its own configuration's code.
  set(out "${CMAKE_CURRENT_BINARY_DIR}/prefixed/$<CONFIG>/${name}.o")
  add_custom_command(OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}"
      "-DNM=${CMAKE_NM}" "-DOBJCOPY=${CMAKE_OBJCOPY}" "-DPREFIX=${VELK_PREFIX}"
      "-DRESERVED=${VELK_RESERVED_SYMBOLS}"
      "-DRUNTIME=${VELK_RUNTIME_PATTERN}"
      "-DIN=$<TARGET_OBJECTS:${objlib}>" "-DOUT=${out}"
      -P "${PROJECT_SOURCE_DIR}/cmake/velk_prefix.cmake"
    DEPENDS ${objlib} "$<TARGET_OBJECTS:${objlib}>"
      "${PROJECT_SOURCE_DIR}/cmake/velk_prefix.cmake"
    COMMENT "Prefixing the symbols of ${source}"
    VERBATIM)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Register one routine of the library: its unit (compiled, prefixed, and
# archived with the others), its manual pages (installed), and its exported
# symbol (velkns_<name>, which the artifact checks require and allow).
# Its tests are registered where they are built, under tests/.  Where this
# machine has a scan of its own and the tests, the bare-metal images or the
# benchmark are built, the unit is built a second time with the portable
# scan, as <name>_portable (velkns_<name>_portable once prefixed), for the
# test-only archive velk_portable: the harnesses check it beside the
# shipped unit, and no library that ships holds it.  Paths are relative to
# the top of the tree.
#   velk_add_routine(name SOURCE unit.cpp [MANUAL pages...])
function(velk_add_routine name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE" "MANUAL")
  if(NOT arg_SOURCE OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velk_add_routine(${name}): SOURCE is required; "
      "unknown: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  velk_prefixed_object(object ${name} "${arg_SOURCE}")
  set_property(GLOBAL APPEND PROPERTY VELK_NAMES "${name}")
  set_property(GLOBAL APPEND PROPERTY VELK_OBJECTS "${object}")
  set_property(GLOBAL APPEND PROPERTY VELK_EXPORTED "${VELK_PREFIX}${name}")
  set_property(GLOBAL APPEND PROPERTY VELK_SOURCES "${arg_SOURCE}")
  if(NOT VELK_SCAN STREQUAL "portable"
      AND (VELK_BUILD_TESTS OR VELK_BUILD_BAREMETAL OR VELK_BUILD_BENCH))
    velk_prefixed_object(portable ${name}_portable "${arg_SOURCE}" SCAN portable
      OPTIONS "-D${name}=${name}_portable")
    set_property(GLOBAL APPEND PROPERTY VELK_PORTABLE_OBJECTS "${portable}")
    set_property(GLOBAL APPEND PROPERTY VELK_PORTABLE_EXPORTED "${VELK_PREFIX}${name}_portable")
  endif()
  foreach(file IN LISTS arg_MANUAL)
    set_property(GLOBAL APPEND PROPERTY VELK_MANUAL "${PROJECT_SOURCE_DIR}/${file}")
  endforeach()
endfunction()

# What the registered routines add up to: `var` is set to the list of the
# property (NAMES, OBJECTS, EXPORTED, SOURCES, MANUAL, PORTABLE_OBJECTS,
# PORTABLE_EXPORTED), sorted, so that the
# order of the velk_add_routine calls shows nowhere: not in the archive,
# the checks or the install.
function(velk_routines var what)
  get_property(list GLOBAL PROPERTY VELK_${what})
  list(SORT list)
  set(${var} "${list}" PARENT_SCOPE)
endfunction()

# A library of prefixed kernel objects, STATIC or SHARED.  Its sources
# are the objects the prefixing wrote, which tell CMake no language, so
# the linker's is named here.  A shared object is linked with no start
# files, no C or C++ runtime and nothing NEEDED; the reporter stays
# undefined for the embedding program to supply, and a text relocation
# fails the link instead of shipping.  Its version script exports the
# registered routines and nothing else (not the symbols a linker defines
# in the object itself, such as ARC's __bss_start, _edata and _end); the
# ISA's own link flags come last.  EXPORTS names other exports (a
# test-only library's).
function(velk_kernel_library target kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXPORTS")
  add_library(${target} ${kind} ${arg_UNPARSED_ARGUMENTS})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  if(kind STREQUAL "SHARED")
    set(exported "${arg_EXPORTS}")
    if(NOT exported)
      velk_routines(exported EXPORTED)
    endif()
    list(JOIN exported ";\n    " exported)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}.map")
    file(CONFIGURE OUTPUT "${script}" CONTENT
      "{\n  global:\n    ${exported};\n  local:\n    *;\n};\n")
    target_link_options(${target} PRIVATE
      -nostdlib -Wl,-z,text -Wl,-z,noexecstack -Wl,--hash-style=gnu
      -Wl,--build-id=sha1 "-Wl,--version-script=${script}" ${VELK_ISA_SHARED_LINK_FLAGS})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${script}")
  endif()
endfunction()

# velk-flags.mk in the build folder: what a build without CMake (GNU make,
# a kernel's Kbuild: examples/make/, examples/kbuild/) takes from this
# configuration, so that it restates none of it: the tools, the options a
# unit is compiled with (the standard, definitions, include folders and
# options of the first routine's unit, as this build gives them), the
# prefix, the reserved and runtime names, and the registered units with
# their sources and exported names.  Written at generate time, once the
# units' options are known.
function(velk_write_flags_mk)
  velk_routines(names NAMES)
  velk_routines(exported EXPORTED)
  list(GET names 0 first)
  set(unit velk_unit_${first})
  set(units "")
  foreach(name IN LISTS names)
    get_target_property(source velk_unit_${name} SOURCES)
    string(APPEND units "VELK_SOURCE_${name} := ${source}\n")
  endforeach()
  # One regex for the shell and cmake -P alike; make's own $ doubled.
  string(REPLACE "$" "$$" runtime "${VELK_RUNTIME_PATTERN}")
  set(defs "$<TARGET_PROPERTY:${unit},COMPILE_DEFINITIONS>")
  set(dirs "$<TARGET_PROPERTY:${unit},INCLUDE_DIRECTORIES>")
  # The unit's options, with the map of this build's folder in place of
  # the make build's.
  set(options "$<TARGET_PROPERTY:${unit},COMPILE_OPTIONS>")
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" build_map "${VELK_BUILD_FOLDER_MAP}")
  set(options "$<FILTER:${options},EXCLUDE,^${build_map}$>")
  velk_build_folder_map(make_map "$(CURDIR)")
  list(JOIN names " " names)
  string(CONCAT content
    "# Generated by libvelk's configure (cmake/VelkKernel.cmake) for\n"
    "# ${VELK_ISA_TEXT}, ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}: what a build\n"
    "# without CMake compiles, prefixes and checks libvelk's units with.\n"
    "VELK_SOURCE_DIR := ${PROJECT_SOURCE_DIR}\n"
    "VELK_ISA := ${VELK_ISA}\n"
    "VELK_PIC := $<IF:$<BOOL:${VELK_PIC}>,ON,OFF>\n"
    "VELK_CXX := ${CMAKE_CXX_COMPILER}\n"
    "VELK_NM := ${CMAKE_NM}\n"
    "VELK_OBJCOPY := ${CMAKE_OBJCOPY}\n"
    "VELK_AR := ${CMAKE_AR}\n"
    "VELK_READELF := ${CMAKE_READELF}\n"
    "VELK_OBJDUMP := ${CMAKE_OBJDUMP}\n"
    "VELK_CXXFLAGS := ${CMAKE_CXX17_STANDARD_COMPILE_OPTION}"
    "$<$<BOOL:${defs}>: -D$<JOIN:${defs}, -D>>"
    "$<$<BOOL:${dirs}>: -I$<JOIN:${dirs}, -I>>"
    " $<JOIN:${options}, > ${make_map}\n"
    "VELK_PREFIX := ${VELK_PREFIX}\n"
    "VELK_RESERVED := ${VELK_RESERVED_SYMBOLS}\n"
    "VELK_RUNTIME := ${runtime}\n"
    "VELK_IMPORTED := ${VELK_IMPORTED}\n"
    "VELK_HELPERS := ${VELK_HELPERS}\n"
    "VELK_UNITS := ${names}\n"
    "VELK_EXPORTED := ${exported}\n"
    "${units}"
    "# $(call velk-prefix,IN,OUT) prefixes a unit, and $(call velk-check,FILE,\n"
    "# PARENT,EXPORTED[,options]) checks an object or archive, as this build does.\n"
    "velk-prefix = ${CMAKE_COMMAND} -DNM=$(VELK_NM) -DOBJCOPY=$(VELK_OBJCOPY) "
    "-DPREFIX=$(VELK_PREFIX) '-DRESERVED=$(VELK_RESERVED)' '-DRUNTIME=$(VELK_RUNTIME)' "
    "-DIN=$(1) -DOUT=$(2) -P $(VELK_SOURCE_DIR)/cmake/velk_prefix.cmake\n"
    "velk-check = ${CMAKE_COMMAND} -DNM=$(VELK_NM) -DREADELF=$(VELK_READELF) "
    "-DOBJDUMP=$(VELK_OBJDUMP) -DISA=$(VELK_ISA) -DPIC=$(VELK_PIC) "
    "'-DRESERVED=$(VELK_RESERVED)' '-DRUNTIME=$(VELK_RUNTIME)' -DPREFIX=$(VELK_PREFIX) "
    "'-DIMPORTED=$(VELK_IMPORTED)' '-DHELPERS=$(VELK_HELPERS)' -DFILE=$(1) -DPARENT=$(2) "
    "'-DEXPORTED=$(3)' $(4) -P $(VELK_SOURCE_DIR)/tests/artifact/check_artifact.cmake\n")
  file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/velk-flags.mk" CONTENT "${content}")
endfunction()
