// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
#include "console.h"

#include "board.h"

namespace {

// A terminal wants each newline as CR LF.
void put_char(char c) {
  if (c == '\n') board_putc('\r');
  board_putc(c);
}

void put_string(const char *s) {
  for (; *s != '\0'; s++) put_char(*s);
}

// Digits come out lowest first, so they are buffered and printed backwards: 26 in base 16 stores
// 'a', then '1', and prints 1a. The do-while makes 0 print one digit. The 24 places hold a 64-bit
// value in base 10 (20 digits) but not in base 2.
void put_number(unsigned long v, unsigned base, bool negative) {
  char digits[24];
  int i = 0;
  do {
    const unsigned d = static_cast<unsigned>(v % base);
    digits[i++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    v /= base;
  } while (v != 0);
  if (negative) put_char('-');
  while (i > 0) put_char(digits[--i]);
}

}  // namespace

void console_vprintf(const char *fmt, va_list ap) {
  for (; *fmt != '\0'; fmt++) {
    if (*fmt != '%') {
      put_char(*fmt);
      continue;
    }
    bool wide = false;
    // Both l and z fetch a long-sized argument, so size_t must be as wide as unsigned long.
    if (fmt[1] == 'l' || fmt[1] == 'z') {
      wide = true;
      fmt++;
    }
    switch (*++fmt) {
      case 's': {
        const char *s = va_arg(ap, const char *);
        put_string(s != nullptr ? s : "(null)");
        break;
      }
      case 'c':
        put_char(static_cast<char>(va_arg(ap, int)));
        break;
      case 'd': {
        const long v = wide ? va_arg(ap, long) : va_arg(ap, int);
        // Negated as unsigned, because negating the most negative long would overflow.
        put_number(v < 0 ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v),
                   10, v < 0);
        break;
      }
      case 'u':
      case 'x': {
        const unsigned long v = wide ? va_arg(ap, unsigned long) : va_arg(ap, unsigned);
        put_number(v, *fmt == 'u' ? 10 : 16, false);
        break;
      }
      case '%':
        put_char('%');
        break;
      default:  // not a conversion of ours: show it as written
        put_char('%');
        // The format ended inside a conversion: return here, or the loop's fmt++ would step past
        // the NUL and read on.
        if (*fmt == '\0') return;
        put_char(*fmt);
    }
  }
}

void console_printf(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  console_vprintf(fmt, ap);
  va_end(ap);
}

void console_puts(const char *s) { put_string(s); }

void console_put_hex(unsigned long v) { put_number(v, 16, false); }
