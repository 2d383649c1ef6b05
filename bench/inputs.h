// Inputs for the benchmark and the PowerPC instruction count: pairs of
// strings with a known pattern of differences, made from a fixed seed so
// that every run sees the same bytes and no branch predictor can learn
// where a difference falls.
#ifndef VELK_BENCH_INPUTS_H
#define VELK_BENCH_INPUTS_H

#include "support/cases.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

enum class Pattern {
  kIdentical,      // the same bytes
  kAlternate,      // every other byte differs in case
  kRandomCase,     // each byte differs in case with probability 1/2
  kEarly,          // a real difference in one of the first four positions
  kCutByN,         // case-mixed, equal over the first half, n ends there
  kEveryByte,      // every byte differs in case (one upper, one lower)
  kFirstOnly,      // only the first byte differs in case
};

struct Pair {
  std::string s1, s2;
  size_t n;
};

// The tests' generator: a fixed sequence from a seed.
using Rng = velk_cases::Rng;

inline char flip_case(char c) { return static_cast<char>(c ^ 0x20); }

// `len` positions before the NUL.  Letters only, so that any byte can be
// made to differ in case.
inline Pair make_pair(Pattern p, size_t len, Rng &rng) {
  Pair r;
  r.n = SIZE_MAX;
  for (size_t i = 0; i < len; i++) {
    const char c = static_cast<char>('a' + rng.below(26));
    r.s1 += rng.below(2) ? flip_case(c) : c;
  }
  r.s2 = r.s1;
  switch (p) {
    case Pattern::kIdentical:
      break;
    case Pattern::kAlternate:
      for (size_t i = 1; i < len; i += 2) r.s2[i] = flip_case(r.s2[i]);
      break;
    case Pattern::kRandomCase:
      for (size_t i = 0; i < len; i++)
        if (rng.below(2)) r.s2[i] = flip_case(r.s2[i]);
      break;
    case Pattern::kEarly: {
      const size_t at = rng.below(static_cast<unsigned>(len < 4 ? len : 4));
      for (size_t i = 0; i < at; i++)
        if (rng.below(2)) r.s2[i] = flip_case(r.s2[i]);
      r.s2[at] = r.s2[at] == 'z' || r.s2[at] == 'Z' ? '0' : static_cast<char>(r.s2[at] + 1);
      break;
    }
    case Pattern::kEveryByte:
      for (size_t i = 0; i < len; i++) r.s2[i] = flip_case(r.s2[i]);
      break;
    case Pattern::kFirstOnly:
      if (len > 0) r.s2[0] = flip_case(r.s2[0]);
      break;
    case Pattern::kCutByN:
      r.n = len > 1 ? len / 2 : 1;
      for (size_t i = 0; i < len; i++)
        if (i >= r.n) r.s2[i] = '_';
        else if (rng.below(2)) r.s2[i] = flip_case(r.s2[i]);
      break;
  }
  return r;
}

// Positions a comparison of `p` reads: up to the first folded difference,
// the common NUL or n.
inline size_t positions(const Pair &p) {
  using velk_cases::fold;
  const unsigned char *a = reinterpret_cast<const unsigned char *>(p.s1.c_str());
  const unsigned char *b = reinterpret_cast<const unsigned char *>(p.s2.c_str());
  for (size_t i = 0; i < p.n; i++)
    if (fold(a[i]) != fold(b[i]) || a[i] == 0) return i + 1;
  return p.n;
}

inline std::vector<Pair> make_pool(Pattern p, size_t len, size_t count, unsigned seed) {
  Rng rng(seed);
  std::vector<Pair> pool;
  for (size_t i = 0; i < count; i++) pool.push_back(make_pair(p, len, rng));
  return pool;
}

}  // namespace bench

#endif
