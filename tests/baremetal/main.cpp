// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// The bare-metal test image: the shipped libvelk.a, linked into a program
// with no operating system and no C or C++ runtime, checked on the core
// it runs on.  Each routine's checks stand in the image's table (check.h);
// this runs them and prints one PASS line with the count, or FAIL lines.
#include "board.h"
#include "check.h"

namespace {

unsigned long checks;
unsigned long failures;

// The reports, as an embedder's reporter would keep them.
Report reports[4];
unsigned report_count;

}  // namespace

void checked(unsigned long count) { checks += count; }

void check_failed(const char *what, unsigned long a, unsigned long b, count_t n, int got, int want) {
  if (++failures <= 20)
    console_printf("FAIL: %s (%lu, %lu), n = %zu: got %d, want %d\n", what, a, b, n, got, want);
}

const Report *take_reports(unsigned *count) {
  *count = report_count;
  report_count = 0;
  return reports;
}

// The reporter as an embedder writes one: it formats the message through
// its va_list onto the console, and records the arguments for the checks.
extern "C" void velkns_kern_assert(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  console_printf("reported: ");
  console_vprintf(fmt, ap);
  console_printf("\n");
  va_end(ap);

  va_start(ap, fmt);
  if (report_count < sizeof reports / sizeof reports[0]) {
    Report &r = reports[report_count];
    r.fmt = fmt;
    r.qualifier = va_arg(ap, const char *);
    r.expression = va_arg(ap, const char *);
    r.file = va_arg(ap, const char *);
    r.line = va_arg(ap, int);
  }
  report_count++;
  va_end(ap);
}

extern "C" [[noreturn]] void baremetal_exception(unsigned vector, unsigned srr0) {
  console_puts("FAIL: exception at vector 0x");
  console_put_hex(vector);
  console_puts(", SRR0 0x");
  console_put_hex(srr0);
  console_puts("\n");
  board_exit();
}

extern "C" [[noreturn]] void baremetal_start() {
  extern void (*__init_array_start[])(), (*__init_array_end[])();
  for (void (**f)() = __init_array_start; f != __init_array_end; f++) (*f)();

  unsigned pvr;
  __asm__("mfpvr %0" : "=r"(pvr));
  console_printf("libvelk bare-metal test, %s, PVR 0x%x, MSR[FP] off\n", VELK_BOARD_NAME, pvr);
#ifdef VELK_PLANT_FP
  // Proves the trap: with MSR[FP] clear this must end the run in FAIL.
  console_printf("planted floating-point instruction\n");
  __asm__ volatile("fadd 0, 0, 0");
#endif
  extern const Checks __velk_checks_start[], __velk_checks_end[];
  // The linker's bounds of one table: the compiler may not take them for
  // two unrelated arrays.
  const Checks *first = __velk_checks_start, *last = __velk_checks_end;
  __asm__("" : "+r"(first), "+r"(last));
  if (first == last) check_failed("no checks in the image", 0, 0, 0, 0, 1);
  for (const Checks *c = first; c != last; c++) {
    console_printf("%s:\n", c->name);
    c->run();
  }
  if (failures == 0)
    console_printf("PASS: %lu checks\n", checks);
  else
    console_printf("FAIL: %lu of %lu checks\n", failures, checks);
  board_exit();
}
