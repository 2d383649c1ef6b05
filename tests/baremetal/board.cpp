// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// Each board's UART (a 16550) and the way it resets, which ends qemu when
// it runs with -no-reboot.  Addresses are physical: translation is off,
// or (Book E) the TLB maps them 1:1, or (e500) start.S maps CCSR.
#include "board.h"

namespace {

using addr_t = unsigned long;

#if defined(VELK_BOARD_E500)
constexpr addr_t kUart = 0xe0004500;       // CCSR + 0x4500
constexpr addr_t kResetControl = 0xe00e00b0;  // CCSR + 0xe00b0: RSTCR
#elif defined(VELK_BOARD_405) || defined(VELK_BOARD_440)
constexpr addr_t kUart = 0xef600300;
#elif defined(VELK_BOARD_40P)
constexpr addr_t kIo = 0x80000000;          // ISA I/O space
constexpr addr_t kUart = kIo + 0x3f8;
constexpr addr_t kKeyboardController = kIo + 0x64;
#else
#error "no board: define VELK_BOARD_E500, _405, _440 or _40P"
#endif

volatile unsigned char *reg(addr_t a) { return reinterpret_cast<volatile unsigned char *>(a); }

inline void sync_io() { __asm__ volatile("sync; eieio" ::: "memory"); }

}  // namespace

void board_putc(char c) {
  volatile unsigned char *uart = reg(kUart);
  while ((uart[5] & 0x20) == 0) {  // LSR: transmit holding register empty
  }
  uart[0] = static_cast<unsigned char>(c);
  sync_io();
}

void board_exit() {
#if defined(VELK_BOARD_E500)
  *reinterpret_cast<volatile unsigned *>(kResetControl) = 2;  // HRESET_REQ
  sync_io();
#elif defined(VELK_BOARD_405)
  __asm__ volatile("mtspr 1010, %0" ::"r"(0x30000000u));  // DBCR0: system reset
#elif defined(VELK_BOARD_440)
  __asm__ volatile("mtspr 308, %0" ::"r"(0x30000000u));   // DBCR0: system reset
#elif defined(VELK_BOARD_40P)
  *reg(kKeyboardController) = 0xfe;  // pulse the reset line
  sync_io();
#endif
  for (;;) {
  }
}
