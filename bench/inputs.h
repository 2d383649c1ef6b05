/* SPDX-FileCopyrightText: 2026 the libvelk developers */
/* SPDX-License-Identifier: BSD-2-Clause */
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

// Two workloads from kernel life.  A lookup compares one query against the
// rows of a table in order and stops at the first row that compares equal
// (or after the last): what a file system's option parser and a FAT
// driver's directory search do.
struct Workload {
  const char *name;
  std::vector<std::string> rows;
  std::vector<size_t> n;  // the count each row is compared with
  std::vector<std::string> queries;
};

// The row that `query` matches, or -1: `f` is any strncasecmp.
template <typename F>
inline int lookup(const Workload &w, const std::string &query, F f) {
  for (size_t i = 0; i < w.rows.size(); i++)
    if (f(query.c_str(), w.rows[i].c_str(), w.n[i]) == 0) return static_cast<int>(i);
  return -1;
}

// Mount options: a token against 30 keywords of 2 to 12 bytes, each with
// n = the keyword's length, so that "uid=1000" matches "uid=".  No keyword
// is the beginning of another.  Tokens are keywords in lower case and in
// mixed case (a value after the '='), and options this table does not know.
inline Workload option_parsing(size_t count = 64, unsigned seed = 0x0b75) {
  static const char *const kKeywords[] = {
      "ro",       "rw",        "sync",       "async",        "noatime",   "relatime",
      "nodiratime", "strictatime", "lazytime", "nodev",      "nosuid",    "noexec",
      "dirsync",  "discard",   "nodiscard",  "errors=",      "uid=",      "gid=",
      "umask=",   "dmask=",    "fmask=",     "codepage=",    "iocharset=", "shortname=",
      "utf8",     "quiet",     "showexec",   "flush",        "tz=UTC",    "allow_utime="};
  static const char *const kUnknown[] = {"noauto", "defaults", "user", "commit=5",
                                         "data=ordered", "barrier=1", "nofail", "x-gvfs-show"};
  Workload w;
  w.name = "option-parsing";
  for (const char *k : kKeywords) {
    w.rows.emplace_back(k);
    w.n.push_back(w.rows.back().size());
  }
  Rng rng(seed);
  for (size_t i = 0; i < count; i++) {
    const unsigned what = rng.below(8);
    std::string t;
    if (what < 2) {
      t = kUnknown[rng.below(sizeof kUnknown / sizeof kUnknown[0])];
    } else {
      t = kKeywords[rng.below(sizeof kKeywords / sizeof kKeywords[0])];
      if (t.back() == '=') t += std::to_string(rng.below(1000));
      if (what >= 5)
        for (char &c : t)
          if (((c | 0x20) >= 'a' && (c | 0x20) <= 'z') && rng.below(2)) c = flip_case(c);
    }
    w.queries.push_back(t);
  }
  return w;
}

// A case-insensitive 8.3 directory search: a name against 64 entries
// stored in upper case ("NAME.EXT", n the largest size), most of which
// differ from it in the first bytes.  The name is an entry's, in lower
// case, so that the entry it matches differs in the case of every letter.
inline Workload directory_lookup(size_t count = 64, unsigned seed = 0xd1e5) {
  static const char *const kExtensions[] = {"SYS", "BIN", "CFG", "TXT", "DAT", "LOG", "INI", "IMG"};
  Workload w;
  w.name = "directory-lookup";
  Rng rng(seed);
  while (w.rows.size() < 64) {
    std::string e;
    const unsigned len = 3 + rng.below(6);
    for (unsigned i = 0; i < len; i++)
      e += static_cast<char>(i > 0 && rng.below(6) == 0 ? '0' + rng.below(10) : 'A' + rng.below(26));
    e += '.';
    e += kExtensions[rng.below(sizeof kExtensions / sizeof kExtensions[0])];
    bool seen = false;
    for (const std::string &r : w.rows) seen = seen || r == e;
    if (seen) continue;
    w.rows.push_back(e);
    w.n.push_back(SIZE_MAX);
  }
  for (size_t i = 0; i < count; i++) {
    std::string q = w.rows[rng.below(64)];
    for (char &c : q)
      if (c >= 'A' && c <= 'Z') c = flip_case(c);
    w.queries.push_back(q);
  }
  return w;
}

}  // namespace bench

#endif
