// The bare-metal test image: the shipped libvelk.a, linked into a program
// with no operating system and no C or C++ runtime, checked on the core
// it runs on.  It prints one PASS line with its count, or FAIL lines.
#include "board.h"
#include "console.h"

#include "support/cases.h"

using velk_cases::count_t;
using velk_cases::kMax;

extern "C" int velkns_strncasecmp(const char *, const char *, count_t);
extern "C" void velkns_kern_assert(const char *, ...);

namespace {

unsigned long checks;
unsigned long failures;

void fail(const char *what, unsigned long a, unsigned long b, count_t n, int got, int want) {
  if (++failures <= 20)
    console_printf("FAIL: %s (%lu, %lu), n = %zu: got %d, want %d\n", what, a, b, n, got, want);
}

int compare(const unsigned char *a, const unsigned char *b, count_t n) {
  return velkns_strncasecmp(reinterpret_cast<const char *>(a), reinterpret_cast<const char *>(b), n);
}

void table() {
  for (count_t i = 0; i < velk_cases::kCaseCount; i++) {
    const velk_cases::Case &c = velk_cases::kCases[i];
    const int got = velkns_strncasecmp(c.s1, c.s2, c.n);
    const int back = velkns_strncasecmp(c.s2, c.s1, c.n);
    checks += 2;
    if (got != c.want) fail("table row", i, 0, c.n, got, c.want);
    if (back != -c.want) fail("table row, swapped", i, 1, c.n, back, -c.want);
  }
}

// Every pair of bytes, alone and behind a position equal only up to case.
void every_pair() {
  const count_t counts[] = {0, 1, 2, 3, kMax};
  for (unsigned x = 0; x <= 255; x++) {
    for (unsigned y = 0; y <= 255; y++) {
      const unsigned char alone1[] = {static_cast<unsigned char>(x), 0};
      const unsigned char alone2[] = {static_cast<unsigned char>(y), 0};
      const unsigned char behind1[] = {'Q', static_cast<unsigned char>(x), 0};
      const unsigned char behind2[] = {'q', static_cast<unsigned char>(y), 0};
      for (count_t n : counts) {
        int got = compare(alone1, alone2, n);
        int want = velk_cases::reference(alone1, alone2, n);
        if (got != want) fail("byte pair", x, y, n, got, want);
        got = compare(behind1, behind2, n);
        want = velk_cases::reference(behind1, behind2, n);
        if (got != want) fail("byte pair after Q/q", x, y, n, got, want);
        checks += 2;
      }
    }
  }
}

// xorshift32: a fixed sequence from a printed seed.
struct Rng {
  unsigned x;
  unsigned next() {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  }
  unsigned below(unsigned bound) { return next() % bound; }
};

constexpr unsigned kSeed = 0x5eed2026;
constexpr unsigned long kRandomPairs = 1000000;

// Strings from bytes on every edge of the fold, mostly equal up to case
// so that the scan runs on, against the reference both ways round.
void random_pairs() {
  static const unsigned char kBytes[] = {'a', 'A', 'm', 'M', 'z', 'Z', '@', '`', '[', '{',
                                         '_', '^', ' ', '0', 0x10, 0x80, 0xc0, 0xe0, 0xff, 0};
  Rng rng{kSeed};
  unsigned char a[48], b[48];
  for (unsigned long round = 0; round < kRandomPairs; round++) {
    const unsigned len = rng.below(40);
    for (unsigned i = 0; i < len; i++) {
      const unsigned char c = kBytes[rng.below(rng.below(8) == 0 ? 20 : 19)];
      const unsigned what = rng.below(8);
      a[i] = c;
      b[i] = what == 0 ? kBytes[rng.below(20)]
             : what < 4 && c >= 0x40 ? static_cast<unsigned char>(c ^ 0x20)
                                     : c;
    }
    a[len] = b[len] = 0;
    const count_t ns[] = {0, 1, len / 2, len, len + 1, kMax, rng.below(64)};
    const count_t n = ns[rng.below(7)];
    const int want = velk_cases::reference(a, b, n);
    const int got = compare(a, b, n);
    const int back = compare(b, a, n);
    checks += 2;
    if (got != want || back != -want) fail("random pair", round, 0, n, got, want);
  }
}

// The reporter as an embedder writes one: it formats the message through
// its va_list onto the console, and records the arguments for the checks.
struct Report {
  const char *fmt, *qualifier, *expression, *file;
  int line;
};
Report reports[4];
unsigned report_count;

bool same(const char *a, const char *b) {
  if (a == nullptr || b == nullptr) return a == b;
  while (*a != '\0' && *a == *b) a++, b++;
  return *a == *b;
}

const char kFormat[] = "kernel %sassertion \"%s\" failed: file \"%s\", line %d ";
const char kFile[] = "common/lib/libc/string/strncasecmp.cpp";
const char kCheckS1[] = "s1 != ((void *)0)";
const char kCheckS2[] = "s2 != ((void *)0)";

void assertion_contract() {
  struct Row {
    const char *s1, *s2;
    count_t n;
    int sign;
    const char *first, *second;  // the expressions reported, in order
  };
  static const Row rows[] = {
      {nullptr, "abc", 0, 0, kCheckS1, nullptr},
      {"abc", nullptr, 0, 0, kCheckS2, nullptr},
      {nullptr, nullptr, 0, 0, kCheckS1, kCheckS2},
      // The reporter returned: nothing is read through the null pointer
      // (address 0 holds "~NULL~", which would turn these round) and a
      // null string sorts before every real one.
      {nullptr, "abc", 5, -1, kCheckS1, nullptr},
      {"abc", nullptr, 5, 1, kCheckS2, nullptr},
      {nullptr, "", kMax, -1, kCheckS1, nullptr},
      {"", nullptr, 1, 1, kCheckS2, nullptr},
      {nullptr, nullptr, kMax, 0, kCheckS1, kCheckS2},
      {"abc", "ABC", 0, 0, nullptr, nullptr},
      {"abc", "ABD", 3, -1, nullptr, nullptr},
  };
  for (count_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    const Row &r = rows[i];
    report_count = 0;
    const int got = velkns_strncasecmp(r.s1, r.s2, r.n);
    const int sign = (got > 0) - (got < 0);
    const unsigned want_reports = (r.first != nullptr ? 1u : 0u) + (r.second != nullptr ? 1u : 0u);
    checks++;
    if (sign != r.sign || (r.sign == 0 && got != 0)) fail("null row, result", i, 0, r.n, got, r.sign);
    if (report_count != want_reports) {
      fail("null row, reports", i, 0, r.n, static_cast<int>(report_count),
           static_cast<int>(want_reports));
      continue;
    }
    for (unsigned k = 0; k < report_count; k++) {
      const Report &rep = reports[k];
      const char *expression = k == 0 ? r.first : r.second;
      const int line = same(expression, kCheckS1) ? VELK_LINE_S1 : VELK_LINE_S2;
      checks++;
      if (!same(rep.fmt, kFormat) || !same(rep.qualifier, "") ||
          !same(rep.expression, expression) || !same(rep.file, kFile) || rep.line != line) {
        fail("null row, report arguments", i, k, r.n, rep.line, line);
        console_printf("  got: \"%s\" \"%s\" \"%s\" \"%s\"\n", rep.fmt, rep.qualifier,
                       rep.expression, rep.file);
      }
    }
  }
}

}  // namespace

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
  console_printf("FAIL: exception at vector 0x%x, SRR0 0x%x\n", vector, srr0);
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
  table();
  every_pair();
  console_printf("random pairs: %lu, seed 0x%x\n", kRandomPairs, kSeed);
  random_pairs();
  assertion_contract();
  if (failures == 0)
    console_printf("PASS: %lu checks\n", checks);
  else
    console_printf("FAIL: %lu of %lu checks\n", failures, checks);
  board_exit();
}
