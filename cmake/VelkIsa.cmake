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
#   PIC_FLAGS_<compiler id>
#              flags the contract needs on this ISA when the units are
#              position-independent (VELK_PIC, the default), after FLAGS;
#              with VELK_PIC=OFF the parent's code model stands.
#   RELOCS_PIC, RELOCS_NOPIC
#              the relocation types, as readelf -r names them, that the
#              allocated sections of a unit may carry when it is built
#              position-independent and with VELK_PIC=OFF; the artifact
#              check fails on any other.  Where a Linux module loader is
#              named, RELOCS_NOPIC is what its 6.1 loader applies (a module
#              with any other type does not load); elsewhere it is what a
#              unit built -fno-pic carries.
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
    "TESTED;RESERVED;FP_RULE_GNU;FP_RULE_Clang;FLAGS_GNU;FLAGS_Clang;PIC_FLAGS_GNU;PIC_FLAGS_Clang;\
RELOCS_PIC;RELOCS_NOPIC")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velk_isa(${isa}): unknown ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set_property(GLOBAL APPEND PROPERTY VELK_ISAS ${isa})
  foreach(field MACHINE FP_REGS FP_INSNS COMMENT FP_ABI SHARED_TAG TESTED RESERVED
                FP_RULE_GNU FP_RULE_Clang FLAGS_GNU FLAGS_Clang PIC_FLAGS_GNU PIC_FLAGS_Clang
                RELOCS_PIC RELOCS_NOPIC)
    set_property(GLOBAL PROPERTY VELK_ISA_${isa}_${field} "${arg_${field}}")
  endforeach()
endfunction()

velk_isa(x86_64
  MACHINE "Advanced Micro Devices X86-64"
  TESTED "little-endian, 8-byte pointers"
  # A kernel's -mcmodel=kernel (or large) cannot be PIC; the small PIC
  # model runs at any address, -2 GiB included.
  PIC_FLAGS_GNU -mcmodel=small
  PIC_FLAGS_Clang -mcmodel=small
  FP_RULE_GNU -mgeneral-regs-only
  FP_RULE_Clang -mgeneral-regs-only
  FP_REGS "%([xyz]?mm[0-9]|st|k[0-7])"
  FP_INSNS "^(f|emms$|v?(ld|st)mxcsr)"
  COMMENT "#"
  # The GOT loads are what an instrumenting parent's -pg or sanitizers add.
  RELOCS_PIC R_X86_64_PC32 R_X86_64_PLT32 R_X86_64_GOTPCREL R_X86_64_GOTPCRELX
             R_X86_64_REX_GOTPCRELX R_X86_64_64
  # Linux 6.1's module loader (arch/x86/kernel/module.c).
  RELOCS_NOPIC R_X86_64_NONE R_X86_64_64 R_X86_64_32 R_X86_64_32S R_X86_64_PC32
               R_X86_64_PLT32 R_X86_64_PC64)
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
  COMMENT "#"
  RELOCS_PIC R_386_PC32 R_386_PLT32 R_386_GOTPC R_386_GOTOFF R_386_GOT32X
  # Linux 6.1's module loader (arch/x86/kernel/module.c).
  RELOCS_NOPIC R_386_32 R_386_PC32 R_386_PLT32)
velk_isa(aarch64
  MACHINE "AArch64"
  TESTED "little-endian, 8-byte pointers"
  FP_RULE_GNU -mgeneral-regs-only
  FP_RULE_Clang -mgeneral-regs-only
  FP_REGS "(^|[^a-z0-9_.])([bhsdqvz][0-9]+|p[0-9]+/?|fpcr|fpsr)([^a-z0-9_]|$)"
  COMMENT "//"
  RELOCS_PIC R_AARCH64_ADR_PREL_PG_HI21 R_AARCH64_ADD_ABS_LO12_NC R_AARCH64_CALL26
             R_AARCH64_JUMP26 R_AARCH64_PREL32
  RELOCS_NOPIC R_AARCH64_ADR_PREL_PG_HI21 R_AARCH64_ADD_ABS_LO12_NC R_AARCH64_CALL26
               R_AARCH64_JUMP26 R_AARCH64_PREL32)
velk_isa(arm
  MACHINE "ARM"
  TESTED "little-endian, 4-byte pointers, eabihf"
  FP_RULE_GNU -mgeneral-regs-only
  FP_RULE_Clang -mgeneral-regs-only
  FP_REGS "(^|[^a-z0-9_])([sdq][0-9]+|fpscr|fpexc|fpsid|mvfr[0-9])([^a-z0-9_]|$)"
  COMMENT "[@;]"
  FP_ABI "attributes Tag_(ABI_VFP_args|ABI_HardFP_use|FP_arch|Advanced_SIMD_arch|ABI_FP_[a-z_]+):[^\n]*"
  RELOCS_PIC R_ARM_THM_CALL R_ARM_THM_JUMP24 R_ARM_REL32
  RELOCS_NOPIC R_ARM_THM_CALL R_ARM_THM_JUMP24 R_ARM_THM_MOVW_ABS_NC R_ARM_THM_MOVT_ABS)
velk_isa(ppc32
  MACHINE "PowerPC"
  TESTED "big-endian, 4-byte pointers"
  RESERVED _SDA_BASE_ _SDA2_BASE_
  # Small-data sections neither in PIC code nor in a module, whose loader
  # applies none of their relocations (clang has no such option and makes
  # none); and in PIC code the secure PLT, as the old one (clang's default,
  # or a parent's -mbss-plt) is written and executed: the secure PLT's
  # shared object has a DT_PPC_GOT tag.
  FLAGS_GNU -msdata=none
  PIC_FLAGS_GNU -msecure-plt
  PIC_FLAGS_Clang -msecure-plt
  SHARED_TAG PPC_GOT
  FP_REGS "(^|[^a-z0-9_])(f[0-9]+|v[0-9]+|vs[0-9]+|fpscr)([^a-z0-9_]|$)"
  COMMENT "#"
  FP_ABI "attributes Tag_GNU_Power_ABI_(FP|Vector|Struct_Return):[^\n]*"
  # The secure PLT's calls and its GOT pointer (LOCAL24PC: GCC's at -O2),
  # the GOT's own words, and .eh_frame's offsets.
  RELOCS_PIC R_PPC_PLTREL24 R_PPC_LOCAL24PC R_PPC_REL24 R_PPC_REL16_HA R_PPC_REL16_LO
             R_PPC_ADDR32 R_PPC_REL32
  # Linux 6.1's module loader (arch/powerpc/kernel/module_32.c).
  RELOCS_NOPIC R_PPC_ADDR32 R_PPC_ADDR16_LO R_PPC_ADDR16_HI R_PPC_ADDR16_HA R_PPC_REL24
               R_PPC_REL32)
velk_isa(ppc64
  MACHINE "PowerPC64"
  TESTED "big-endian, 8-byte pointers, ELFv1" "little-endian, 8-byte pointers, ELFv2"
  RESERVED .TOC.
  FP_RULE_GNU -msoft-float -mno-altivec -mno-vsx
  FP_RULE_Clang -msoft-float -mno-altivec -mno-vsx
  FP_REGS "(^|[^a-z0-9_])(f[0-9]+|v[0-9]+|vs[0-9]+|fpscr)([^a-z0-9_]|$)"
  COMMENT "#"
  FP_ABI "attributes Tag_GNU_Power_ABI_(FP|Vector|Struct_Return):[^\n]*"
  # ELFv1's TOC and function descriptors (ADDR64), ELFv2's TOC pointer
  # set up from the entry (REL16): TOC-relative either way.
  RELOCS_PIC R_PPC64_REL24 R_PPC64_TOC16_HA R_PPC64_TOC16_LO R_PPC64_TOC R_PPC64_ADDR64
             R_PPC64_REL16_HA R_PPC64_REL16_LO R_PPC64_REL32
  RELOCS_NOPIC R_PPC64_REL24 R_PPC64_TOC16_HA R_PPC64_TOC16_LO R_PPC64_TOC R_PPC64_ADDR64
               R_PPC64_REL16_HA R_PPC64_REL16_LO R_PPC64_REL32)
velk_isa(s390x
  MACHINE "IBM S/390"
  TESTED "big-endian, 8-byte pointers"
  FP_RULE_GNU -msoft-float
  FP_RULE_Clang -msoft-float
  FP_REGS "%[fv][0-9]+"
  FP_INSNS "^(efpc|sfpc|lfpc|stfpc|sfasr|srnmb?|srnmt)$"
  COMMENT "#"
  FP_ABI "attributes Tag_GNU_S390_ABI_Vector:[^\n]*"
  RELOCS_PIC R_390_PC32DBL R_390_PLT32DBL R_390_PC32
  RELOCS_NOPIC R_390_PC32DBL R_390_PLT32DBL R_390_PC32)
velk_isa(riscv64
  MACHINE "RISC-V"
  TESTED "little-endian, 8-byte pointers, lp64d"
  # Neither compiler has a flag that keeps the F and D registers out
  # without changing the ABI (-march and -mabi do): the check holds it.
  FP_REGS "(^|[^a-z0-9_])(f[0-9]+|f[tsa][0-9]+|fflags|frm|fcsr|v[0-9]+|vtype|vl)([^a-z0-9_]|$)"
  FP_INSNS "^f(r|s)(csr|rm|flags)$"
  COMMENT "#"
  FP_ABI "header [a-z]+-float ABI"
  RELOCS_PIC R_RISCV_PCREL_HI20 R_RISCV_PCREL_LO12_I R_RISCV_CALL_PLT R_RISCV_BRANCH
             R_RISCV_RVC_BRANCH R_RISCV_RVC_JUMP R_RISCV_RELAX
  RELOCS_NOPIC R_RISCV_HI20 R_RISCV_LO12_I R_RISCV_CALL_PLT R_RISCV_BRANCH
               R_RISCV_RVC_BRANCH R_RISCV_RVC_JUMP R_RISCV_RELAX)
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
  FP_ABI "attributes (Tag_GNU_MIPS_ABI_FP|FP ABI):[^\n]*"
  RELOCS_PIC R_MIPS_GOT16 R_MIPS_LO16 R_MIPS_HI16 R_MIPS_CALL16 R_MIPS_JALR R_MIPS_32
  # -fno-pic with the o32 ABI's default -mabicalls still calls through
  # the GOT (a kernel's -mno-abicalls does not).
  RELOCS_NOPIC R_MIPS_HI16 R_MIPS_LO16 R_MIPS_26 R_MIPS_CALL16 R_MIPS_JALR R_MIPS_32)

# Set VELK_ISA_<field> to the table's facts for `isa` (empty for an ISA
# the table does not have), VELK_ISA_KNOWN, and VELK_ISA_FP_RULE,
# VELK_ISA_FLAGS and VELK_ISA_PIC_FLAGS to compile options that give each
# compiler its own entry ($<$<CXX_COMPILER_ID:GNU>:...>, ...), so that no
# compiler is given a flag it lacks.
set(VELK_ISA_COMPILERS GNU Clang)
function(velk_isa_facts isa)
  foreach(field MACHINE FP_REGS FP_INSNS COMMENT FP_ABI SHARED_TAG TESTED RESERVED
                FP_RULE_GNU FP_RULE_Clang FLAGS_GNU FLAGS_Clang PIC_FLAGS_GNU PIC_FLAGS_Clang
                RELOCS_PIC RELOCS_NOPIC)
    get_property(value GLOBAL PROPERTY VELK_ISA_${isa}_${field})
    set(VELK_ISA_${field} "${value}" PARENT_SCOPE)
  endforeach()
  foreach(kind FP_RULE FLAGS PIC_FLAGS)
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
