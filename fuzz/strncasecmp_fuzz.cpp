// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// Differential fuzzing of velkns_strncasecmp (every build of
// support/scans.h) against a plain reference, with every string in a heap
// buffer of exactly its size, so that reading one byte past the NUL or
// past n is an AddressSanitizer report.
//
// Input: [mode] [split] [n bytes, as the mode asks] [s1 bytes | s2 bytes]
//   mode bits 0-1, 2-3: how s1 and s2 are made (enum Shape)
//   mode bits 4-6:      how n is chosen (see choose_n)
//   split:              the share of the remaining bytes that s1 takes
#include "support/cases.h"
#include "support/scans.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

enum Shape {
  kTerminated = 0,  // the bytes, then a NUL
  kUnterminatedNoNul = 1,  // the bytes with NULs replaced, nothing after
  kUnterminated = 2,  // the bytes as given, nothing after
  kNull = 3,
};

int reports;

struct Input {
  const uint8_t *p;
  size_t left;
  uint8_t byte() {
    if (left == 0) return 0;
    left--;
    return *p++;
  }
  size_t word(size_t bytes) {
    size_t v = 0;
    for (size_t i = 0; i < bytes; i++) v = (v << 8) | byte();
    return v;
  }
};

// How many input bytes n is made from, for each way of choosing it.
size_t n_bytes(unsigned how) {
  switch (how) {
    case 2: return 2;
    case 3: return sizeof(size_t);
    case 0: case 5: return 0;
    default: return 1;
  }
}

size_t choose_n(unsigned how, size_t raw, size_t len1) {
  switch (how) {
    case 0: return SIZE_MAX;
    case 1: case 2: case 3: return raw;  // small, medium, anything at all
    case 4: return SIZE_MAX - raw;
    case 5: return 0;
    default: return len1 + raw % 3 - 1;  // just before, at or past s1's end
  }
}

// A string of `shape` in a buffer of exactly its size.
struct Buffer {
  std::unique_ptr<char[]> bytes;
  size_t size = 0;
  const char *ptr() const { return bytes.get(); }
};

Buffer make(Shape shape, const uint8_t *src, size_t len) {
  Buffer b;
  if (shape == kNull) return b;
  b.size = shape == kTerminated ? len + 1 : len;
  b.bytes.reset(new char[b.size]);
  for (size_t i = 0; i < len; i++) {
    uint8_t c = src[i];
    if (shape == kUnterminatedNoNul && c == 0) c = 'A';
    b.bytes[i] = static_cast<char>(c);
  }
  if (shape == kTerminated) b.bytes[len] = '\0';
  return b;
}

int sign(int v) { return (v > 0) - (v < 0); }

[[noreturn]] void mismatch(const velk_scans::Scan &scan, const char *what, size_t n, int got,
                           int want) {
  std::fprintf(stderr, "strncasecmp_fuzz: %s, %s: n = %zu, got %d, want %d\n", scan.name, what, n,
               got, want);
  std::abort();
}

int check(const velk_scans::Scan &scan, const char *s1, const char *s2, size_t n,
          const char *what) {
  const int nulls = (s1 == nullptr) + (s2 == nullptr);
  reports = 0;
  const int got = scan.compare(s1, s2, n);
  const int want = velk_cases::reference(s1, s2, n);
  if (reports != nulls) mismatch(scan, what, n, reports, nulls);
  if (got < -255 || got > 255) mismatch(scan, what, n, got, want);
  // Only the sign is promised for a null string.
  if (nulls != 0 ? sign(got) != sign(want) : got != want) mismatch(scan, what, n, got, want);
  return got;
}

}  // namespace

extern "C" void velkns_kern_assert(const char *, ...) { reports++; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Input in{data, size};
  const uint8_t mode = in.byte();
  const uint8_t split = in.byte();
  const Shape shape1 = static_cast<Shape>(mode & 3);
  const Shape shape2 = static_cast<Shape>((mode >> 2) & 3);
  const unsigned how = (mode >> 4) & 7;

  const size_t raw = in.word(n_bytes(how));
  const size_t len1 = in.left * split / 255;
  const size_t len2 = in.left - len1;
  size_t n = choose_n(how, raw, len1);
  const Buffer b1 = make(shape1, in.p, len1);
  const Buffer b2 = make(shape2, in.p + len1, len2);

  // An unterminated string may be read only as far as its buffer: n is
  // its size at most.
  if ((shape1 == kUnterminated || shape1 == kUnterminatedNoNul) && n > b1.size) n = b1.size;
  if ((shape2 == kUnterminated || shape2 == kUnterminatedNoNul) && n > b2.size) n = b2.size;

  for (const velk_scans::Scan &scan : velk_scans::kScans) {
    const int forward = check(scan, b1.ptr(), b2.ptr(), n, "s1, s2");
    const int backward = check(scan, b2.ptr(), b1.ptr(), n, "s2, s1");
    if (forward != -backward) mismatch(scan, "swapping does not negate", n, forward, -backward);
  }
  return 0;
}
