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
#   SHARED_LINK_FLAGS
#              flags the shared object is linked with on this ISA, where
#              the toolchain's linker gets it wrong otherwise.
#   WRITABLE_PLT
#              ON where the ABI's PLT is code that the dynamic linker
#              writes (SPARC, PA-RISC): the shared object's segment that
#              holds .plt is then writable and executable by design, and
#              no other segment may be.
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

# The fields: those of one value, and lists; FP_RULE, FLAGS and
# PIC_FLAGS are lists too, one for each compiler of VELK_ISA_COMPILERS.
set(VELK_ISA_COMPILERS GNU Clang)
set(VELK_ISA_PER_COMPILER FP_RULE FLAGS PIC_FLAGS)
set(VELK_ISA_VALUE_FIELDS MACHINE FP_REGS FP_INSNS COMMENT FP_ABI SHARED_TAG WRITABLE_PLT)
set(VELK_ISA_LIST_FIELDS TESTED RESERVED SHARED_LINK_FLAGS RELOCS_PIC RELOCS_NOPIC)
foreach(kind IN LISTS VELK_ISA_PER_COMPILER)
  foreach(id IN LISTS VELK_ISA_COMPILERS)
    list(APPEND VELK_ISA_LIST_FIELDS ${kind}_${id})
  endforeach()
endforeach()

function(velk_isa isa)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "${VELK_ISA_VALUE_FIELDS}" "${VELK_ISA_LIST_FIELDS}")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velk_isa(${isa}): unknown ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set_property(GLOBAL APPEND PROPERTY VELK_ISAS ${isa})
  foreach(field IN LISTS VELK_ISA_VALUE_FIELDS VELK_ISA_LIST_FIELDS)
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
  TESTED "little-endian, 4-byte pointers, eabihf" "little-endian, 4-byte pointers, eabi"
  FP_RULE_GNU -mgeneral-regs-only
  FP_RULE_Clang -mgeneral-regs-only
  FP_REGS "(^|[^a-z0-9_])([sdq][0-9]+|fpscr|fpexc|fpsid|mvfr[0-9])([^a-z0-9_]|$)"
  COMMENT "[@;]"
  FP_ABI "attributes Tag_(ABI_VFP_args|ABI_HardFP_use|FP_arch|Advanced_SIMD_arch|ABI_FP_[a-z_]+):[^\n]*"
  # armhf builds Thumb-2 by default, armel Arm code.
  RELOCS_PIC R_ARM_THM_CALL R_ARM_THM_JUMP24 R_ARM_REL32 R_ARM_CALL R_ARM_JUMP24
  RELOCS_NOPIC R_ARM_THM_CALL R_ARM_THM_JUMP24 R_ARM_THM_MOVW_ABS_NC R_ARM_THM_MOVT_ABS
               R_ARM_CALL R_ARM_JUMP24 R_ARM_ABS32)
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
# IBM Z, 64-bit and in its 31-bit mode (s390): the same registers and rule.
set(velk_s390_facts
  MACHINE "IBM S/390"
  FP_RULE_GNU -msoft-float
  FP_REGS "%[fv][0-9]+"
  FP_INSNS "^(efpc|sfpc|lfpc|stfpc|sfasr|srnmb?|srnmt)$"
  COMMENT "#"
  FP_ABI "attributes Tag_GNU_S390_ABI_Vector:[^\n]*")
velk_isa(s390x ${velk_s390_facts}
  TESTED "big-endian, 8-byte pointers"
  FP_RULE_Clang -msoft-float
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
# MIPS: the 32-bit ISA and the 64-bit one (n64, and n32's 4-byte
# pointers) share their toolchain's names and registers.
set(velk_mips_facts
  MACHINE "MIPS R3000"
  RESERVED _gp_disp __gnu_local_gp
  # -msoft-float would change the float ABI; only MSA can go.
  FP_RULE_GNU -mno-msa
  FP_RULE_Clang -mno-msa
  FP_REGS "\\$(f[0-9]+|w[0-9]+|fcc[0-9])"
  FP_INSNS "^[cm][ft]c1$"
  COMMENT "#"
  FP_ABI "attributes (Tag_GNU_MIPS_ABI_FP|FP ABI):[^\n]*")
velk_isa(mips ${velk_mips_facts}
  TESTED "big-endian, 4-byte pointers, o32, release 2" "little-endian, 4-byte pointers, o32, release 2"
         "big-endian, 4-byte pointers, o32, release 6" "little-endian, 4-byte pointers, o32, release 6"
  # Release 6 branches PC-relative where release 2 goes through the GOT;
  # -fno-pic with the o32 ABI's default -mabicalls still calls through
  # the GOT (a kernel's -mno-abicalls does not).
  RELOCS_PIC R_MIPS_GOT16 R_MIPS_LO16 R_MIPS_HI16 R_MIPS_CALL16 R_MIPS_JALR R_MIPS_32
             R_MIPS_PC16 R_MIPS_PC21_S2 R_MIPS_PC26_S2
  RELOCS_NOPIC R_MIPS_GOT16 R_MIPS_HI16 R_MIPS_LO16 R_MIPS_26 R_MIPS_CALL16 R_MIPS_JALR
               R_MIPS_32 R_MIPS_PC16 R_MIPS_PC21_S2 R_MIPS_PC26_S2)
velk_isa(mips64 ${velk_mips_facts}
  TESTED "big-endian, 8-byte pointers, n64, release 2" "little-endian, 8-byte pointers, n64, release 2"
         "big-endian, 4-byte pointers, n32, release 2" "little-endian, 4-byte pointers, n32, release 2"
         "big-endian, 8-byte pointers, n64, release 6" "little-endian, 8-byte pointers, n64, release 6"
  # n64 composes up to three types in one relocation (readelf's Type2 and
  # Type3), R_MIPS_NONE in the places it leaves unused.
  RELOCS_PIC R_MIPS_CALL16 R_MIPS_GOT_OFST R_MIPS_GOT_PAGE R_MIPS_GPREL16 R_MIPS_HI16
             R_MIPS_JALR R_MIPS_LO16 R_MIPS_SUB R_MIPS_PC16 R_MIPS_PC21_S2 R_MIPS_PC26_S2
             R_MIPS_NONE
  RELOCS_NOPIC R_MIPS_26 R_MIPS_CALL16 R_MIPS_GOT_OFST R_MIPS_GOT_PAGE R_MIPS_GPREL16
               R_MIPS_HI16 R_MIPS_JALR R_MIPS_LO16 R_MIPS_SUB R_MIPS_PC16 R_MIPS_PC21_S2
               R_MIPS_PC26_S2 R_MIPS_NONE)

# SPARC, 64-bit and 32-bit (v8plus): GCC's PIC code takes its own address
# from a thunk it defines beside the unit (%l7 the PIC register).  The PLT
# is in the data segment, and the dynamic linker writes its code there.
set(velk_sparc_facts
  RESERVED __sparc_get_pc_thunk.l7
  # No float passes through a unit, so no floating-point unit at all
  # changes no call; SPARC objects record no float ABI.
  FP_RULE_GNU -mno-fpu
  FP_RULE_Clang -msoft-float
  WRITABLE_PLT ON
  # %fp is the frame pointer, an integer register.
  FP_REGS "%(f[0-9]+|fsr|fcc[0-3]|gsr)([^a-z0-9_]|$)"
  COMMENT "!"
  RELOCS_PIC R_SPARC_GOT13 R_SPARC_GOTDATA_OP R_SPARC_GOTDATA_OP_HIX22
             R_SPARC_GOTDATA_OP_LOX10 R_SPARC_PC10 R_SPARC_PC22 R_SPARC_WDISP30 R_SPARC_WPLT30
  RELOCS_NOPIC R_SPARC_HI22 R_SPARC_LO10 R_SPARC_WDISP30)
velk_isa(sparc64 ${velk_sparc_facts}
  MACHINE "Sparc v9"
  TESTED "big-endian, 8-byte pointers")
velk_isa(sparc ${velk_sparc_facts}
  MACHINE "Sparc v8+")

velk_isa(s390 ${velk_s390_facts}
  RELOCS_PIC R_390_GOTPCDBL R_390_PC32 R_390_PC32DBL R_390_PLT32DBL
  RELOCS_NOPIC R_390_PC32 R_390_PC32DBL)
velk_isa(alpha
  MACHINE "Alpha"
  TESTED "little-endian, 8-byte pointers"
  # The kernel's own flag: no float passes through a unit, so no call
  # changes; Alpha objects record no float ABI.
  FP_RULE_GNU -mno-fp-regs
  # binutils 2.40's linker, relaxing, writes the shared object's one PLT
  # relocation as R_ALPHA_NONE, and the first call to the reporter
  # through libvelk.so then jumps to nothing.
  SHARED_LINK_FLAGS -Wl,--no-relax
  FP_REGS "\\$f[0-9]+"
  FP_INSNS "^m[ft]_fpcr$"
  RELOCS_PIC R_ALPHA_GPDISP R_ALPHA_GPRELHIGH R_ALPHA_GPRELLOW R_ALPHA_HINT
             R_ALPHA_LITERAL R_ALPHA_LITUSE R_ALPHA_SREL32
  RELOCS_NOPIC R_ALPHA_GPDISP R_ALPHA_GPRELHIGH R_ALPHA_GPRELLOW R_ALPHA_HINT
               R_ALPHA_LITERAL R_ALPHA_LITUSE R_ALPHA_SREL32)
velk_isa(hppa
  MACHINE "HPPA"
  TESTED "big-endian, 4-byte pointers"
  # Also keeps GCC from multiplying integers in the FPU (xmpyu); PA-RISC
  # objects record no float ABI.
  FP_RULE_GNU -msoft-float
  WRITABLE_PLT ON
  FP_REGS "(^|[^a-z0-9_])%?fr[0-9]+[LR]?([^a-z0-9_]|$)"
  RELOCS_PIC R_PARISC_DLTIND14R R_PARISC_DLTIND21L R_PARISC_PCREL17F R_PARISC_SEGREL32
  RELOCS_NOPIC R_PARISC_DIR14R R_PARISC_DIR21L R_PARISC_PCREL17F R_PARISC_SEGREL32)
velk_isa(m68k
  MACHINE "MC68000"
  TESTED "big-endian, 4-byte pointers"
  # m68k objects record no float ABI.
  FP_RULE_GNU -msoft-float
  # %fp alone is the frame pointer, %a6.
  FP_REGS "%fp([0-7]|cr|sr|iar)"
  FP_INSNS "^f(save|restore|nop)$"
  RELOCS_PIC R_68K_GOT16O R_68K_GOT32 R_68K_GOT32O R_68K_PC32 R_68K_PLT32
  RELOCS_NOPIC R_68K_32 R_68K_PC32)
velk_isa(sh
  MACHINE "Renesas / SuperH SH"
  # -m4-nofpu changes the machine the ELF header records: the check alone
  # holds it.
  FP_REGS "(^|[^a-z0-9_])((fr|dr|xd|xf|fv)[0-9]+|fpul|fpscr|xmtrx)([^a-z0-9_]|$)"
  FP_INSNS "^f(schg|rchg)$"
  COMMENT "!"
  RELOCS_PIC R_SH_GOTOFF R_SH_GOTPC R_SH_PLT32 R_SH_REL32
  RELOCS_NOPIC R_SH_DIR32)
velk_isa(arc
  MACHINE "ARCv2"
  # The FPU works on the core registers, so the check reads mnemonics,
  # and its control registers by name; GCC has no flag that turns the
  # FPU off (the toolchain's default has it).
  FP_REGS "fpu_(ctrl|status)|aux_dpfp"
  FP_INSNS "^f(s|d|h|cvt|int)[a-z0-9_]*$"
  COMMENT ";"
  RELOCS_PIC R_ARC_PC32 R_ARC_S25H_PCREL R_ARC_S25W_PCREL_PLT
  RELOCS_NOPIC R_ARC_32_ME R_ARC_S25H_PCREL R_ARC_S25W_PCREL)

# Set VELK_ISA_<field> to the table's facts for `isa` (empty for an ISA
# the table does not have), VELK_ISA_KNOWN, and VELK_ISA_FP_RULE,
# VELK_ISA_FLAGS and VELK_ISA_PIC_FLAGS to compile options that give each
# compiler its own entry ($<$<CXX_COMPILER_ID:GNU>:...>, ...), so that no
# compiler is given a flag it lacks.
function(velk_isa_facts isa)
  foreach(field IN LISTS VELK_ISA_VALUE_FIELDS VELK_ISA_LIST_FIELDS)
    get_property(value GLOBAL PROPERTY VELK_ISA_${isa}_${field})
    set(VELK_ISA_${field} "${value}" PARENT_SCOPE)
  endforeach()
  foreach(kind IN LISTS VELK_ISA_PER_COMPILER)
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
