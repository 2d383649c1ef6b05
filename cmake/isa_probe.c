/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
/*
 * Compiled by cmake/VelkTarget.cmake with each compiler of the build: the
 * machine it makes code for, as a string that stays in the object.  Valid
 * C and C++.
 */
#if defined(__x86_64__)
#define VELK_PROBE_ISA "x86_64"
#elif defined(__powerpc__) && !defined(__powerpc64__)
#define VELK_PROBE_ISA "ppc32"
#elif defined(__powerpc64__)
#define VELK_PROBE_ISA "ppc64"
#elif defined(__s390x__)
#define VELK_PROBE_ISA "s390x"
#elif defined(__aarch64__)
#define VELK_PROBE_ISA "aarch64"
#elif defined(__arm__)
#define VELK_PROBE_ISA "arm"
#elif defined(__i386__)
#define VELK_PROBE_ISA "i386"
#elif defined(__riscv) && __riscv_xlen == 64
#define VELK_PROBE_ISA "riscv64"
#elif defined(__riscv)
#define VELK_PROBE_ISA "riscv32"
#elif defined(__mips__) && defined(__mips64)
#define VELK_PROBE_ISA "mips64"
#elif defined(__mips__)
#define VELK_PROBE_ISA "mips"
#elif defined(__sparc__) && defined(__arch64__)
#define VELK_PROBE_ISA "sparc64"
#elif defined(__sparc__)
#define VELK_PROBE_ISA "sparc"
#elif defined(__s390__)
#define VELK_PROBE_ISA "s390"
#elif defined(__alpha__)
#define VELK_PROBE_ISA "alpha"
#elif defined(__hppa__)
#define VELK_PROBE_ISA "hppa"
#elif defined(__m68k__)
#define VELK_PROBE_ISA "m68k"
#elif defined(__sh__)
#define VELK_PROBE_ISA "sh"
#elif defined(__arc__)
#define VELK_PROBE_ISA "arc"
#else
#define VELK_PROBE_ISA "unknown"
#endif

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
#define VELK_PROBE_ORDER "big-endian"
#else
#define VELK_PROBE_ORDER "little-endian"
#endif

/*
 * The ABI, where one ISA has several that cannot share code: the float
 * calling convention (Arm, RISC-V, MIPS), the ELF ABI of 64-bit PowerPC,
 * the data model, and MIPS's architecture release (release 6 re-encoded
 * instructions that releases 1 to 5 have, so neither runs the other's
 * code).  Empty where the ISA has one.
 */
#if defined(__x86_64__) && defined(__ILP32__)
#define VELK_PROBE_ABI "x32"
#elif defined(__aarch64__) && defined(__ILP32__)
#define VELK_PROBE_ABI "ilp32"
#elif defined(__arm__) && defined(__ARM_PCS_VFP)
#define VELK_PROBE_ABI "eabihf"
#elif defined(__arm__)
#define VELK_PROBE_ABI "eabi"
#elif defined(__powerpc64__) && defined(_CALL_ELF) && _CALL_ELF == 2
#define VELK_PROBE_ABI "ELFv2"
#elif defined(__powerpc64__)
#define VELK_PROBE_ABI "ELFv1"
#elif defined(__riscv) && defined(__riscv_float_abi_double)
#define VELK_PROBE_ABI VELK_PROBE_RISCV_INT "d"
#elif defined(__riscv) && defined(__riscv_float_abi_single)
#define VELK_PROBE_ABI VELK_PROBE_RISCV_INT "f"
#elif defined(__riscv)
#define VELK_PROBE_ABI VELK_PROBE_RISCV_INT
#elif defined(__mips__) && defined(__mips_soft_float)
#define VELK_PROBE_ABI VELK_PROBE_MIPS_SIM " soft-float, " VELK_PROBE_MIPS_REV
#elif defined(__mips__)
#define VELK_PROBE_ABI VELK_PROBE_MIPS_SIM ", " VELK_PROBE_MIPS_REV
#else
#define VELK_PROBE_ABI ""
#endif
#if defined(__riscv) && __riscv_xlen == 64
#define VELK_PROBE_RISCV_INT "lp64"
#else
#define VELK_PROBE_RISCV_INT "ilp32"
#endif
#if defined(_MIPS_SIM) && defined(_ABIN32) && _MIPS_SIM == _ABIN32
#define VELK_PROBE_MIPS_SIM "n32"
#elif defined(_MIPS_SIM) && defined(_ABI64) && _MIPS_SIM == _ABI64
#define VELK_PROBE_MIPS_SIM "n64"
#else
#define VELK_PROBE_MIPS_SIM "o32"
#endif

#define VELK_PROBE_STR2(x) #x
#define VELK_PROBE_STR(x) VELK_PROBE_STR2(x)
/* MIPS I to IV, before the releases, define no __mips_isa_rev. */
#if defined(__mips_isa_rev)
#define VELK_PROBE_MIPS_REV "release " VELK_PROBE_STR(__mips_isa_rev)
#else
#define VELK_PROBE_MIPS_REV "MIPS " VELK_PROBE_STR(__mips)
#endif

#ifdef __cplusplus
extern "C"
#endif
const char velk_isa_probe[] = "VELK_ISA=" VELK_PROBE_ISA ":" VELK_PROBE_ORDER
    ":" VELK_PROBE_STR(__SIZEOF_POINTER__) ":" VELK_PROBE_ABI ":";
