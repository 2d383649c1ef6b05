// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// Results of velkns_strncasecmp, in every build of support/scans.h: the
// shared table of cases, each run both ways round, every pair of bytes,
// and random pairs against the reference.
#include "support/cases.h"
#include "support/scans.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using velk_cases::reference;
using Row = velk_cases::Case;
const auto &kRows = velk_cases::kCases;
using velk_cases::kCaseCount;
using velk_scans::kScans;
using velk_scans::Scan;

std::string hex(const char *s) {
  std::ostringstream out;
  out << '"';
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(s); *p; p++) {
    if (*p >= 0x20 && *p < 0x7f && *p != '"' && *p != '\\')
      out << *p;
    else
      out << "\\x" << std::hex << int{*p} << std::dec;
  }
  out << '"';
  return out.str();
}

void table_both_ways_round(const Scan &scan, const char *table, const Row *rows, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const Row &r = rows[i];
    EXPECT_EQ(scan.compare(r.s1, r.s2, r.n), r.want)
        << scan.name << ", " << table << " row " << i << ": " << hex(r.s1) << " vs "
        << hex(r.s2) << ", n = " << r.n;
    EXPECT_EQ(scan.compare(r.s2, r.s1, r.n), -r.want)
        << scan.name << ", " << table << " row " << i << " swapped: " << hex(r.s2) << " vs "
        << hex(r.s1) << ", n = " << r.n;
  }
}

TEST(Strncasecmp, TableBothWaysRound) {
  for (const Scan &scan : kScans) {
    table_both_ways_round(scan, "table", velk_cases::kCases, velk_cases::kCaseCount);
    // Counts above 2^32, where size_t has room for them.
    table_both_ways_round(scan, "wide table", velk_cases::kWideCases, velk_cases::kWideCaseCount);
  }
}

// The routine keeps no state: eight threads comparing the table's strings
// at once, each from its own starting row, get exactly the table's answers.
TEST(Strncasecmp, ManyThreadsOnSharedStrings) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 20000;
  for (const Scan &scan : kScans) {
    std::atomic<int> ready{0};
    std::atomic<long> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
      threads.emplace_back([&, t] {
        ready++;
        while (ready.load() < kThreads) std::this_thread::yield();
        for (int i = 0; i < kRounds; i++) {
          const Row &r = kRows[(static_cast<size_t>(i) + static_cast<size_t>(t)) % kCaseCount];
          if (scan.compare(r.s1, r.s2, r.n) != r.want) wrong++;
          if (scan.compare(r.s2, r.s1, r.n) != -r.want) wrong++;
        }
      });
    }
    for (std::thread &th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0) << scan.name;
  }
}

TEST(Strncasecmp, EveryPairOfBytes) {
  for (const Scan &scan : kScans) {
    int failures = 0;
    velk_cases::for_each_byte_pair([&](const unsigned char *a, const unsigned char *b, size_t n,
                                       unsigned x, unsigned y, const char *place) {
      const int got = scan.compare(reinterpret_cast<const char *>(a),
                                   reinterpret_cast<const char *>(b), n);
      const int want = reference(a, b, n);
      if (got != want && ++failures <= 20)
        ADD_FAILURE() << scan.name << ", " << place << " " << x << ", " << y << ", n = " << n
                      << ": got " << got << ", want " << want;
    });
    EXPECT_EQ(failures, 0) << scan.name;
  }
}

// A scan on a and b over n positions, both ways round, and the
// reference's answer.
struct BothWays {
  int got, back, want;
  bool right() const { return got == want && back == -want; }
};

BothWays both_ways(const Scan &scan, const unsigned char *a, const unsigned char *b, size_t n) {
  const char *s1 = reinterpret_cast<const char *>(a);
  const char *s2 = reinterpret_cast<const char *>(b);
  return {scan.compare(s1, s2, n), scan.compare(s2, s1, n), reference(a, b, n)};
}

// Every place the scan can end.
TEST(Strncasecmp, EveryPlaceOfTheEnd) {
  for (const Scan &scan : kScans) {
    int failures = 0;
    velk_cases::for_each_place([&](const unsigned char *a, const unsigned char *b, size_t n,
                                   unsigned at, const char *what, const char *place) {
      const BothWays r = both_ways(scan, a, b, n);
      if (!r.right() && ++failures <= 20)
        ADD_FAILURE() << scan.name << ", " << what << " at " << at << ", " << place
                      << ", n = " << n << ": got " << r.got << " and " << r.back << ", want "
                      << r.want;
    });
    EXPECT_EQ(failures, 0) << scan.name;
  }
}

// Longer strings than the exhaustive test reaches, from the shared
// generator.
TEST(Strncasecmp, RandomPairsAgainstReference) {
  for (const Scan &scan : kScans) {
    velk_cases::Rng rng(20261222);
    int failures = 0;
    for (int round = 0; round < 50000; round++) {
      unsigned char a[velk_cases::kPairRoom], b[velk_cases::kPairRoom];
      const size_t n = velk_cases::random_pair(rng, a, b);
      const BothWays r = both_ways(scan, a, b, n);
      if (!r.right() && ++failures <= 20)
        ADD_FAILURE() << scan.name << ", round " << round << ": "
                      << hex(reinterpret_cast<const char *>(a)) << " vs "
                      << hex(reinterpret_cast<const char *>(b)) << ", n = " << n << ": got "
                      << r.got << " and " << r.back << ", want " << r.want;
    }
    EXPECT_EQ(failures, 0) << scan.name;
  }
}

}  // namespace
