// The routine keeps no state: many threads comparing shared strings at once
// each get exactly the answer a lone caller gets.
#include <velk/velk.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

struct Row {
  const char *s1;
  const char *s2;
  size_t n;
  int want;
};

// Shared by every thread; only ever read.
const Row kShared[] = {
    {"Hello, World", "hELLO, wORLD", SIZE_MAX, 0},
    {"abc", "ABD", 3, -1},
    {"abc", "ABD", 2, 0},
    {"\x80", "a", 1, 31},
    {"_", "A", 1, -2},
    {"", "A", 1, -97},
    {"kernel", "KERNEL32", SIZE_MAX, -'3'},
    {"\xc0", "\xe0", 1, -32},
};

TEST(Concurrency, ManyThreadsSharedStrings) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 20000;
  constexpr size_t kRows = sizeof kShared / sizeof kShared[0];
  std::atomic<int> ready{0};
  std::atomic<long> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++) {
    threads.emplace_back([&, t] {
      ready++;
      while (ready.load() < kThreads) std::this_thread::yield();
      for (int i = 0; i < kRounds; i++) {
        // Each thread walks the rows from its own starting point, so the
        // same strings are compared from different threads at once.
        const Row &r = kShared[(static_cast<size_t>(i) + static_cast<size_t>(t)) % kRows];
        if (velkns_strncasecmp(r.s1, r.s2, r.n) != r.want) wrong++;
        if (velkns_strncasecmp(r.s2, r.s1, r.n) != -r.want) wrong++;
      }
    });
  }
  for (std::thread &th : threads) th.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
