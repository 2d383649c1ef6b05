# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# What libvelk knows of each machine, in one table that the build
# (cmake/VelkTarget.cmake, cmake/VelkKernel.cmake) and the checks
# (tests/artifact/check_artifact.cmake, in script mode) both read.  A row
# is keyed by the ISA as cmake/isa_probe.c names it:
#
#   MACHINE    readelf -h's "Machine:" text for the ELF files.  Their class
#              and byte order follow the probe's pointer size and byte order.
#   TESTED     the exact machines the whole suite runs on, as the probe
#              describes them ("<order>, <n>-byte pointers[, <abi>]"); any
#              other machine of the ISA gets the untested-machine warning.
#   RESERVED   names the toolchain itself provides (GOT and TOC bases, the
#              MIPS GP symbols, the i386 PC thunks): the prefixing leaves
#              them alone, and the artifact check fails if one appears with
#              the prefix.
#   FP_RULE_<compiler id>
#              code-generation flags that keep floating-point and vector
#              registers out of the kernel units without changing the float
#              ABI the parent chose, for each compiler (CMAKE_CXX_COMPILER_ID)
#              that has them; they come after the parent's flags.  A
#              compiler with no entry gets none: the check alone holds it.
#   FLAGS_<compiler id>
#              other flags the contract needs on this ISA, for the compiler
#              that has them.
#   SHARED_TAG a dynamic tag (readelf -d) every shared object must have.
#   FP_REGS    a regex that matches a floating-point or vector register in
#              the operands of `objdump -d --no-show-raw-insn`, once branch
#              targets (`addr <sym>`) and the COMMENT are taken out.
#   FP_INSNS   a regex that matches the mnemonic of an instruction that
#              works on floating-point state without naming a register of
#              it (x87's `flds 4(%esp)`, the FP control register moves).
#   COMMENT    where objdump starts a comment on this ISA (a regex).
#   FP_ABI     where an object records the float ABI it was built for:
#              `attributes <regex>` (lines of readelf -A) or
#              `header <regex>` (text of readelf -h); what matches must be
#              the same in every unit as in the parent's own objects.
#              Empty: the ISA has no such mark.

# Names every ISA's linker may define.
set(VELK_LINKER_RESERVED _GLOBAL_OFFSET_TABLE_ _DYNAMIC _PROCEDURE_LINKAGE_TABLE_)

function(velk_isa isa)
  cmake_parse_arguments(PARSE_ARGV 1 arg ""
    "MACHINE;FP_REGS;FP_INSNS;COMMENT;FP_ABI;SHARED_TAG"
    "TESTED;RESERVED;FP_RULE_GNU;FP_RULE_Clang;FLAGS_GNU;FLAGS_Clang")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velk_isa(${isa}): unknown ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set_property(GLOBAL APPEND PROPERTY VELK_ISAS ${isa})
  foreach(field MACHINE FP_REGS FP_INSNS COMMENT FP_ABI SHARED_TAG TESTED RESERVED
                FP_RULE_GNU FP_RULE_Clang FLAGS_GNU FLAGS_Clang)
    set_property(GLOBAL PROPERTY VELK_ISA_${isa}_${field} "${arg_${field}}")
  endforeach()
endfunction()

velk_isa(x86_64
  MACHINE "Advanced Micro Devices X86-64"
  TESTED "little-endian, 8-byte pointers"
  # A kernel's -mcmodel=kernel (or large) cannot be PIC; the small PIC
  # model runs at any address, -2 GiB included.
  FLAGS_GNU -mcmodel=small
  FLAGS_Clang -mcmodel=small
  FP_RULE_GNU -mgeneral-regs-only
  FP_RULE_Clang -mgeneral-regs-only
  FP_REGS "%([xyz]?mm[0-9]|st|k[0-7])"
  FP_INSNS "^(f|emms$|v?(ld|st)mxcsr)"
  COMMENT "#")
velk_isa(i386
  MACHINE "Intel 80386"
  TESTED "little-endian, 4-byte pointers"
  RESERVED __x86.get_pc_thunk.ax __x86.get_pc_thunk.bx __x86.get_pc_thunk.cx
           __x86.get_pc_thunk.dx __x86.get_pc_thunk.si __x86.get_pc_thunk.di
           __x86.get_pc_thunk.bp
  FP_RULE_GNU -mgeneral-regs-only
  FP_RULE_Clang -mgeneral-regs-only
  FP_REGS "%([xyz]?mm[0-9]|st|k[0-7])"
  FP_INSNS "^(f|emms$|v?(ld|st)mxcsr)"
  COMMENT "#")
velk_isa(aarch64
  MACHINE "AArch64"
  TESTED "little-endian, 8-byte pointers"
  FP_RULE_GNU -mgeneral-regs-only
  FP_RULE_Clang -mgeneral-regs-only
  FP_REGS "(^|[^a-z0-9_.])([bhsdqvz][0-9]+|p[0-9]+/?|fpcr|fpsr)([^a-z0-9_]|$)"
  COMMENT "//")
velk_isa(arm
  MACHINE "ARM"
  TESTED "little-endian, 4-byte pointers, eabihf"
  FP_RULE_GNU -mgeneral-regs-only
  FP_RULE_Clang -mgeneral-regs-only
  FP_REGS "(^|[^a-z0-9_])([sdq][0-9]+|fpscr|fpexc|fpsid|mvfr[0-9])([^a-z0-9_]|$)"
  COMMENT "[@;]"
  FP_ABI "attributes Tag_(ABI_VFP_args|ABI_HardFP_use|FP_arch|Advanced_SIMD_arch|ABI_FP_[a-z_]+):[^\n]*")
velk_isa(ppc32
  MACHINE "PowerPC"
  TESTED "big-endian, 4-byte pointers"
  RESERVED _SDA_BASE_ _SDA2_BASE_
  # PIC code cannot have small-data sections (clang has no such option
  # and makes none), and the old PLT (clang's default, or a parent's
  # -mbss-plt) is written and executed; the secure PLT's shared object has
  # a DT_PPC_GOT tag.
  FLAGS_GNU -msdata=none -msecure-plt
  FLAGS_Clang -msecure-plt
  SHARED_TAG PPC_GOT
  FP_REGS "(^|[^a-z0-9_])(f[0-9]+|v[0-9]+|vs[0-9]+|fpscr)([^a-z0-9_]|$)"
  COMMENT "#"
  FP_ABI "attributes Tag_GNU_Power_ABI_(FP|Vector|Struct_Return):[^\n]*")
velk_isa(ppc64
  MACHINE "PowerPC64"
  TESTED "big-endian, 8-byte pointers, ELFv1" "little-endian, 8-byte pointers, ELFv2"
  RESERVED .TOC.
  FP_RULE_GNU -msoft-float -mno-altivec -mno-vsx
  FP_RULE_Clang -msoft-float -mno-altivec -mno-vsx
  FP_REGS "(^|[^a-z0-9_])(f[0-9]+|v[0-9]+|vs[0-9]+|fpscr)([^a-z0-9_]|$)"
  COMMENT "#"
  FP_ABI "attributes Tag_GNU_Power_ABI_(FP|Vector|Struct_Return):[^\n]*")
velk_isa(s390x
  MACHINE "IBM S/390"
  TESTED "big-endian, 8-byte pointers"
  FP_RULE_GNU -msoft-float
  FP_RULE_Clang -msoft-float
  FP_REGS "%[fv][0-9]+"
  FP_INSNS "^(efpc|sfpc|lfpc|stfpc|sfasr|srnmb?|srnmt)$"
  COMMENT "#"
  FP_ABI "attributes Tag_GNU_S390_ABI_Vector:[^\n]*")
velk_isa(riscv64
  MACHINE "RISC-V"
  TESTED "little-endian, 8-byte pointers, lp64d"
  # Neither compiler has a flag that keeps the F and D registers out
  # without changing the ABI (-march and -mabi do): the check holds it.
  FP_REGS "(^|[^a-z0-9_])(f[0-9]+|f[tsa][0-9]+|fflags|frm|fcsr|v[0-9]+|vtype|vl)([^a-z0-9_]|$)"
  FP_INSNS "^f(r|s)(csr|rm|flags)$"
  COMMENT "#"
  FP_ABI "header [a-z]+-float ABI")
velk_isa(mips
  MACHINE "MIPS R3000"
  TESTED "big-endian, 4-byte pointers, o32"
  RESERVED _gp_disp __gnu_local_gp
  # -msoft-float would change the float ABI; only MSA can go.
  FP_RULE_GNU -mno-msa
  FP_RULE_Clang -mno-msa
  FP_REGS "\\$(f[0-9]+|w[0-9]+|fcc[0-9])"
  FP_INSNS "^[cm][ft]c1$"
  COMMENT "#"
  FP_ABI "attributes (Tag_GNU_MIPS_ABI_FP|FP ABI):[^\n]*")

# Set VELK_ISA_<field> to the table's facts for `isa` (empty for an ISA
# the table does not have), VELK_ISA_KNOWN, and VELK_ISA_FP_RULE and
# VELK_ISA_FLAGS to compile options that give each compiler its own entry
# ($<$<CXX_COMPILER_ID:GNU>:...>, ...), so that no compiler is given a
# flag it lacks.
set(VELK_ISA_COMPILERS GNU Clang)
function(velk_isa_facts isa)
  foreach(field MACHINE FP_REGS FP_INSNS COMMENT FP_ABI SHARED_TAG TESTED RESERVED
                FP_RULE_GNU FP_RULE_Clang FLAGS_GNU FLAGS_Clang)
    get_property(value GLOBAL PROPERTY VELK_ISA_${isa}_${field})
    set(VELK_ISA_${field} "${value}" PARENT_SCOPE)
  endforeach()
  foreach(kind FP_RULE FLAGS)
    set(options "")
    foreach(id IN LISTS VELK_ISA_COMPILERS)
      get_property(value GLOBAL PROPERTY VELK_ISA_${isa}_${kind}_${id})
      if(value)
        list(JOIN value "$<SEMICOLON>" value)
        list(APPEND options "$<$<CXX_COMPILER_ID:${id}>:${value}>")
      endif()
    endforeach()
    set(VELK_ISA_${kind} "${options}" PARENT_SCOPE)
  endforeach()
  get_property(rows GLOBAL PROPERTY VELK_ISAS)
  set(VELK_ISA_KNOWN OFF PARENT_SCOPE)
  if(isa IN_LIST rows)
    set(VELK_ISA_KNOWN ON PARENT_SCOPE)
  endif()
endfunction()
