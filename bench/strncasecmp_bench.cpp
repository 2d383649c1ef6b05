// SPDX-FileCopyrightText: 2026 the libvelk developers
// SPDX-License-Identifier: BSD-2-Clause
// velkns_strncasecmp against the two things a user would otherwise have:
// the straightforward loop written as the compiler makes it fastest (both
// bytes folded without a branch, bench/baseline/), and the host C library's
// strncasecmp in the C locale, a black box.  All three run in one process
// over the same pools of inputs, made from a fixed seed: single calls of
// each pattern, and two workloads (option parsing, a directory lookup)
// whose figure is the time of one lookup, a run of calls.  It prints, for
// every case, each routine's fastest and slowest repetition (on a busy
// machine noise only ever adds time) and the ratios of the fastest.  The
// per-run lines of Google Benchmark are shown only on a terminal.
#include "inputs.h"

#include <velk/velk.h>

#include <benchmark/benchmark.h>

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern "C" int velkns_strncasecmp_baseline(const char *, const char *, size_t);
// Through a pointer, so that the compiler cannot substitute its builtin.
int (*volatile host_strncasecmp)(const char *, const char *, size_t) = ::strncasecmp;
int libc_strncasecmp(const char *s1, const char *s2, size_t n) { return host_strncasecmp(s1, s2, n); }
extern "C" void velkns_kern_assert(const char *, ...) {}

namespace {

using Routine = int (*)(const char *, const char *, size_t);

// Which build this is: bench/run times each compiler's.
#define VELK_BENCH_STR(x) #x
#define VELK_BENCH_VERSION(a, b, c) VELK_BENCH_STR(a) "." VELK_BENCH_STR(b) "." VELK_BENCH_STR(c)
#ifdef __clang__
constexpr const char *kCompiler =
    "clang " VELK_BENCH_VERSION(__clang_major__, __clang_minor__, __clang_patchlevel__);
#else
constexpr const char *kCompiler = "GCC " __VERSION__;
#endif

// The count each call passes: the three a caller passes to a whole
// string (as docs/figures/ppc-insns.md names them: u, c, x), a
// prefix's, and cut-by-n's own.
enum class Count {
  kLargest,   // the largest size_t: the NUL or a difference ends the scan
  kPastNul,   // the length + 1: the NUL ends it, with a count running
  kLength,    // the length: the count ends it, as a keyword compare does
  kHalf,      // half the length: a prefix compare
  kAsMade,    // the pattern's own (cut-by-n: half, at a difference)
};

const char *count_name(Count c) {
  switch (c) {
    case Count::kLargest: return ",n=max";
    case Count::kPastNul: return ",n=len+1";
    case Count::kLength: return ",n=len";
    case Count::kHalf: return ",n=len/2";
    case Count::kAsMade: break;
  }
  return "";
}

size_t count_for(Count c, size_t len, size_t made) {
  switch (c) {
    case Count::kLargest: return SIZE_MAX;
    case Count::kPastNul: return len + 1;
    case Count::kLength: return len;
    case Count::kHalf: return len / 2;
    case Count::kAsMade: break;
  }
  return made;
}

struct Case {
  const char *name;
  bench::Pattern pattern;
  std::vector<Count> counts;
  std::vector<size_t> lengths;
};

const std::vector<Count> kWhole = {Count::kLargest, Count::kPastNul, Count::kLength};

// Identical bytes at every length to 8 and at 12 and 16, where a call's
// fixed cost and its tail are the figure; the other patterns at a short,
// a keyword's, a line's and a page's length.
const std::vector<Case> kCases = {
    {"identical", bench::Pattern::kIdentical, kWhole, {1, 2, 3, 4, 5, 6, 7, 8, 12, 16, 64, 4096}},
    {"prefix", bench::Pattern::kIdentical, {Count::kHalf}, {16, 64}},
    {"alternate-case", bench::Pattern::kAlternate, kWhole, {1, 8, 64, 4096}},
    {"random-case", bench::Pattern::kRandomCase, kWhole, {1, 8, 64, 4096}},
    {"differ-early", bench::Pattern::kEarly, kWhole, {1, 8, 64, 4096}},
    {"cut-by-n", bench::Pattern::kCutByN, {Count::kAsMade}, {8, 64, 4096}},
};

// A case's row name: "identical,n=len/8".
std::string row_name(const Case &c, Count n, size_t len) {
  return std::string(c.name) + count_name(n) + "/" + std::to_string(len);
}

// The plain reference over plain strings.
int reference(const char *s1, const char *s2, size_t n) { return velk_cases::reference(s1, s2, n); }

// The workloads, a row each: option parsing split by the kind of token
// (a keyword in lower case, one with upper-case letters, an option the
// table does not have), then all of them, and the directory lookup.
std::vector<bench::Workload> workloads() {
  const bench::Workload options = bench::option_parsing(512);
  std::vector<bench::Workload> w(3, options);
  const char *const names[] = {"options/lower", "options/mixed", "options/unknown"};
  for (size_t i = 0; i < 3; i++) {
    w[i].name = names[i];
    w[i].queries.clear();
  }
  for (const std::string &q : options.queries) {
    const bool known = bench::lookup(options, q, reference) >= 0;
    const bool upper = std::any_of(q.begin(), q.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    w[!known ? 2 : upper ? 1 : 0].queries.push_back(q);
  }
  w.push_back(options);
  w.back().name = "options/all";
  w.push_back(bench::directory_lookup(512));
  w.back().name = "directory/64";
  return w;
}

// Enough different pairs that the pool, not one pair, is what the branch
// predictor sees; about 1 MiB of strings at the most.
size_t pool_size(size_t len) { return std::max<size_t>(128, std::min<size_t>(4096, (1u << 19) / len)); }

double fastest(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }
double slowest(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

void run(benchmark::State &state, Routine f, const std::vector<bench::Pair> *pool) {
  size_t bytes = 0;
  for (const bench::Pair &p : *pool) bytes += bench::positions(p);
  size_t i = 0;
  for (auto _ : state) {
    const bench::Pair &p = (*pool)[i];
    benchmark::DoNotOptimize(f(p.s1.c_str(), p.s2.c_str(), p.n));
    if (++i == pool->size()) i = 0;
  }
  const double per_call = static_cast<double>(bytes) / static_cast<double>(pool->size());
  state.SetBytesProcessed(static_cast<int64_t>(static_cast<double>(state.iterations()) * per_call));
  state.counters["positions"] = per_call;
}

// One lookup a pass, over the workload's queries in turn.
void run_lookups(benchmark::State &state, Routine f, const bench::Workload *w) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench::lookup(*w, w->queries[i], f));
    if (++i == w->queries.size()) i = 0;
  }
}

// Keeps the fastest and the slowest repetition of each benchmark, by name.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(bool terminal, const std::vector<bench::Workload> &workloads)
      : terminal_(terminal), workloads_(workloads) {}

  bool ReportContext(const Context &context) override {
    return terminal_ ? ConsoleReporter::ReportContext(context) : true;
  }
  void ReportRuns(const std::vector<Run> &runs) override {
    if (terminal_) ConsoleReporter::ReportRuns(runs);
    for (const Run &r : runs) {
      if (r.error_occurred) continue;
      Spread &s = spread_[r.run_name.function_name];
      // The thread's CPU time: on a shared machine, time spent waiting
      // for the core is no part of a call.
      const double t = r.GetAdjustedCPUTime();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min") {
        s.min = t;
      } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "max") {
        s.max = t;
      }
    }
  }
  void Finalize() override {
    if (terminal_) ConsoleReporter::Finalize();
    std::printf("\nvelk and the loop built by %s.\n", kCompiler);
    std::printf("velk: velkns_strncasecmp; loop: the branch-free straightforward loop; "
                "libc: the host C library.\nTimes in ns, fastest (and slowest) of the "
                "repetitions; ratio = other's fastest / velk's fastest\n(above 1: velk is "
                "faster), in bold where it holds beyond the spread (one's slowest\nrepetition "
                "faster than the other's fastest).\n\n");
    header("case", "ns per call");
    for (const Case &c : kCases)
      for (Count n : c.counts)
        for (size_t len : c.lengths) row(row_name(c, n, len));
    std::printf("\n");
    header("workload", "ns per lookup");
    for (const bench::Workload &w : workloads_) row(w.name);
  }

 private:
  struct Spread {
    double min = 0, max = 0;
  };
  // A Markdown table's row, its cells padded so that it reads as text too.
  void row(const std::string &arg) const {
    const auto v = spread_.find("velk/" + arg), l = spread_.find("loop/" + arg),
               h = spread_.find("libc/" + arg);
    if (v == spread_.end() || l == spread_.end() || h == spread_.end()) return;
    std::printf("| %-26s | %17s | %17s | %17s | %9s | %9s |\n", arg.c_str(), cell(v->second).c_str(),
                cell(l->second).c_str(), cell(h->second).c_str(), ratio(v->second, l->second).c_str(),
                ratio(v->second, h->second).c_str());
  }
  static void header(const char *what, const char *unit) {
    std::printf("| %-26s | %17s | %17s | %17s | %9s | %9s |\n", what,
                (std::string("velk, ") + unit).c_str(), "loop", "libc", "vs loop", "vs libc");
    std::printf("|---|---|---|---|---|---|\n");
  }
  static std::string cell(const Spread &s) {
    char buf[48];
    std::snprintf(buf, sizeof buf, s.min < 100 ? "%.2f (%.2f)" : "%.0f (%.0f)", s.min, s.max);
    return buf;
  }
  // Bold when the spreads do not overlap: the order holds on every
  // repetition, whichever way it goes.
  static std::string ratio(const Spread &velk, const Spread &other) {
    char buf[32];
    const bool holds = velk.max < other.min || other.max < velk.min;
    std::snprintf(buf, sizeof buf, holds ? "**%.2fx**" : "%.2fx", other.min / velk.min);
    return buf;
  }
  bool terminal_;
  const std::vector<bench::Workload> &workloads_;
  std::map<std::string, Spread> spread_;
};

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::vector<bench::Pair>> pools;
  size_t count = 0;
  for (const Case &c : kCases) count += c.counts.size() * c.lengths.size();
  pools.reserve(count);
  const struct {
    const char *name;
    Routine f;
  } routines[] = {{"velk", velkns_strncasecmp},
                  {"loop", velkns_strncasecmp_baseline},
                  {"libc", libc_strncasecmp}};
  for (const Case &c : kCases) {
    for (Count n : c.counts) {
      for (size_t len : c.lengths) {
        pools.push_back(bench::make_pool(c.pattern, len, pool_size(len), static_cast<unsigned>(0x5eed + len)));
        for (bench::Pair &p : pools.back()) p.n = count_for(n, len, p.n);
        const std::string arg = row_name(c, n, len);
        // The three side by side, on the same pool.
        for (const auto &r : routines)
          benchmark::RegisterBenchmark((std::string(r.name) + "/" + arg).c_str(), run, r.f,
                                       &pools.back())
              ->ComputeStatistics("min", fastest)
              ->ComputeStatistics("max", slowest);
      }
    }
  }
  const std::vector<bench::Workload> lookups = workloads();
  for (const bench::Workload &w : lookups) {
    // Every routine finds the same rows, or the figures compare nothing.
    for (const std::string &q : w.queries) {
      const int want = bench::lookup(w, q, reference);
      for (const auto &r : routines)
        if (bench::lookup(w, q, r.f) != want) {
          std::fprintf(stderr, "%s: %s finds another row for \"%s\"\n", w.name, r.name, q.c_str());
          return 1;
        }
    }
    for (const auto &r : routines)
      benchmark::RegisterBenchmark((std::string(r.name) + "/" + w.name).c_str(), run_lookups, r.f, &w)
          ->ComputeStatistics("min", fastest)
          ->ComputeStatistics("max", slowest);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(isatty(STDOUT_FILENO) != 0, lookups);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
