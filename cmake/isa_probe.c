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
#elif defined(__riscv)
#define VELK_PROBE_ISA "riscv"
#elif defined(__mips__)
#define VELK_PROBE_ISA "mips"
#else
#define VELK_PROBE_ISA "unknown"
#endif

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
#define VELK_PROBE_ORDER "big-endian"
#else
#define VELK_PROBE_ORDER "little-endian"
#endif

#define VELK_PROBE_STR2(x) #x
#define VELK_PROBE_STR(x) VELK_PROBE_STR2(x)

#ifdef __cplusplus
extern "C"
#endif
const char velk_isa_probe[] = "VELK_ISA=" VELK_PROBE_ISA ":" VELK_PROBE_ORDER
    ":" VELK_PROBE_STR(__SIZEOF_POINTER__) ":";
