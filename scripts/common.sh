# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# Shared by scripts/build, scripts/test, bench/run and bench/ppc-insns:
# the presets, the Debian packages and how they are installed.
set -euo pipefail

VELK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The presets that make the library: the host's and the target's.
VELK_MAIN_PRESETS=(host ppc32)

# The other machines the kernel code is built and tested for, each under
# its qemu-user: the portable scan on every one of them.
VELK_MACHINE_PRESETS=(aarch64 armhf i686 riscv64 mips ppc64 ppc64le s390x)

# The rest of the Linux machines Debian builds for: those qemu-user runs,
# with the tests a port needs (the GoogleTest tables, guard pages, link,
# artifact checks, the installed consumer), and those nothing here runs,
# built with their artifact checks only.
VELK_PORT_PRESETS=(armel mipsel mips64 mips64el mipsn32 mipsn32el mipsr6 mipsr6el
                   mips64r6 mips64r6el sparc64 alpha hppa m68k)
VELK_CHECKED_PRESETS=(arc s390 ppc32le sh4)

# Every preset with tests, in the order scripts/test runs them: the fuzzer
# and the sanitizers, other build types and plain-char signedness, the
# other machines (the ports and the build-only machines among them), clang
# for the host and the target, and the shipped builds last, so that the
# run ends with their summary.  Each is a workflow preset of
# CMakePresets.json (configure, build and test presets of its name).  A
# test that runs past the test presets' timeout fails, under its own name.
VELK_TEST_PRESETS=(fuzz asan tsan host-unsigned-char host-debug ppc32-debug ppc32-minsize
                   "${VELK_MACHINE_PRESETS[@]}" "${VELK_PORT_PRESETS[@]}"
                   "${VELK_CHECKED_PRESETS[@]}" clang ppc32-clang ppc32 host)

# Debian packages the build and the tests need (the in-kernel tests: the
# x86-64 kernel headers, the Linux source of the ppc32 kernel and what its
# build runs, cpio for the initramfs), and those installed without their
# recommendations (the qemu-system packages would bring a desktop's worth).
VELK_PACKAGES=(cmake ninja-build git g++ g++-powerpc-linux-gnu g++-s390x-linux-gnu
               g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu
               g++-riscv64-linux-gnu g++-mips-linux-gnu g++-powerpc64-linux-gnu
               g++-powerpc64le-linux-gnu g++-arm-linux-gnueabi g++-mipsel-linux-gnu
               g++-mips64-linux-gnuabi64 g++-mips64el-linux-gnuabi64
               g++-12-multilib-mips64-linux-gnuabi64 g++-12-multilib-mips64el-linux-gnuabi64
               g++-mipsisa32r6-linux-gnu g++-mipsisa32r6el-linux-gnu
               g++-mipsisa64r6-linux-gnuabi64 g++-mipsisa64r6el-linux-gnuabi64
               g++-sparc64-linux-gnu g++-alpha-linux-gnu g++-hppa-linux-gnu g++-m68k-linux-gnu
               g++-sh4-linux-gnu g++-arc-linux-gnu g++-12-multilib-s390x-linux-gnu
               qemu-user googletest
               clang libclang-rt-14-dev libbenchmark-dev pkgconf mandoc man-db make meson
               reuse diffoscope-minimal abigail-tools
               linux-headers-amd64 linux-source-6.1 bison flex bc cpio)
VELK_PACKAGES_NO_RECOMMENDS=(qemu-system-ppc qemu-system-x86)

velk_missing_packages() {
  local p missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

# Install what is missing of both lists when root; otherwise say how, and
# stop.
velk_require_packages() {
  local missing norec
  missing=$(velk_missing_packages "${VELK_PACKAGES[@]}")
  norec=$(velk_missing_packages "${VELK_PACKAGES_NO_RECOMMENDS[@]}")
  [ -z "$missing$norec" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "libvelk needs Debian packages that are not installed. As root, run:" >&2
    echo "  apt-get update" >&2
    [ -n "$missing" ] && echo "  apt-get install -y $missing" >&2
    [ -n "$norec" ] && echo "  apt-get install -y --no-install-recommends $norec" >&2
    exit 1
  fi
  echo "Installing: $missing $norec"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  [ -z "$missing" ] || apt-get install -y -qq $missing
  # shellcheck disable=SC2086
  [ -z "$norec" ] || apt-get install -y -qq --no-install-recommends $norec
}

# For the scripts that use only what is installed (the benchmarks): name
# the packages of the list given that are missing, and stop if any is.
# They never install anything.
velk_need_packages() {
  local missing
  missing=$(velk_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "$(basename "$0"): these Debian packages are missing: $missing" >&2
  echo "  install them as root (apt-get install -y $missing), or run ./scripts/build as root" >&2
  exit 1
}

velk_configure_and_build() {
  local preset
  for preset in "$@"; do
    cmake --preset "$preset" -S "$VELK_ROOT"
    cmake --build --preset "$preset"
  done
}
