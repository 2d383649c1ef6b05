// velkns_strncasecmp against the two things a user would otherwise have:
// the straightforward loop written as the compiler makes it fastest (both
// bytes folded without a branch, bench/baseline/), and the host C library's
// strncasecmp in the C locale, a black box.  All three run in one process
// over the same pools of inputs, made from a fixed seed.  It prints, for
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

struct Case {
  const char *name;
  bench::Pattern pattern;
  bool n_is_length;  // n the length (the count ends the scan), else as made
  std::vector<size_t> lengths;
};

const std::vector<Case> kCases = {
    {"identical", bench::Pattern::kIdentical, false, {1, 8, 64, 4096}},
    {"alternate-case", bench::Pattern::kAlternate, false, {1, 8, 64, 4096}},
    {"random-case", bench::Pattern::kRandomCase, false, {1, 8, 64, 4096}},
    {"differ-early", bench::Pattern::kEarly, false, {1, 8, 64, 4096}},
    {"cut-by-n", bench::Pattern::kCutByN, false, {1, 8, 64, 4096}},
    {"random-case,n=len", bench::Pattern::kRandomCase, true, {1, 4, 8, 64, 4096}},
};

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

// Keeps the fastest and the slowest repetition of each benchmark, by name.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(bool terminal) : terminal_(terminal) {}

  bool ReportContext(const Context &context) override {
    return terminal_ ? ConsoleReporter::ReportContext(context) : true;
  }
  void ReportRuns(const std::vector<Run> &runs) override {
    if (terminal_) ConsoleReporter::ReportRuns(runs);
    for (const Run &r : runs) {
      if (r.error_occurred) continue;
      Spread &s = spread_[r.run_name.function_name];
      const double t = r.GetAdjustedRealTime();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min") {
        s.min = t;
        s.positions = r.counters.find("positions")->second.value;
      } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "max") {
        s.max = t;
      }
    }
  }
  void Finalize() override {
    if (terminal_) ConsoleReporter::Finalize();
    std::printf("\nvelk: velkns_strncasecmp; loop: the branch-free straightforward loop; "
                "libc: the host C library.\nTimes in ns per call, fastest (and slowest) of the "
                "repetitions; ratio = other's fastest / velk's fastest\n(above 1: velk is faster).\n\n");
    std::printf("%-24s %20s %20s %20s %8s %8s\n", "case", "velk ns", "loop ns", "libc ns",
                "vs loop", "vs libc");
    for (const Case &c : kCases) {
      for (size_t len : c.lengths) {
        const std::string arg = std::string(c.name) + "/" + std::to_string(len);
        const auto v = spread_.find("velk/" + arg), l = spread_.find("loop/" + arg),
                   h = spread_.find("libc/" + arg);
        if (v == spread_.end() || l == spread_.end() || h == spread_.end()) continue;
        std::printf("%-24s %20s %20s %20s %7.2fx %7.2fx\n", arg.c_str(), cell(v->second).c_str(),
                    cell(l->second).c_str(), cell(h->second).c_str(), l->second.min / v->second.min,
                    h->second.min / v->second.min);
      }
    }
  }

 private:
  struct Spread {
    double min = 0, max = 0, positions = 0;
  };
  static std::string cell(const Spread &s) {
    char buf[48];
    std::snprintf(buf, sizeof buf, s.min < 100 ? "%.2f (%.2f)" : "%.0f (%.0f)", s.min, s.max);
    return buf;
  }
  bool terminal_;
  std::map<std::string, Spread> spread_;
};

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::vector<bench::Pair>> pools;
  size_t count = 0;
  for (const Case &c : kCases) count += c.lengths.size();
  pools.reserve(count);
  const struct {
    const char *name;
    Routine f;
  } routines[] = {{"velk", velkns_strncasecmp},
                  {"loop", velkns_strncasecmp_baseline},
                  {"libc", libc_strncasecmp}};
  for (const Case &c : kCases) {
    for (size_t len : c.lengths) {
      pools.push_back(bench::make_pool(c.pattern, len, pool_size(len), static_cast<unsigned>(0x5eed + len)));
      if (c.n_is_length)
        for (bench::Pair &p : pools.back()) p.n = len;
      const std::string arg = std::string(c.name) + "/" + std::to_string(len);
      // The three side by side, on the same pool.
      for (const auto &r : routines)
        benchmark::RegisterBenchmark((std::string(r.name) + "/" + arg).c_str(), run, r.f,
                                     &pools.back())
            ->ComputeStatistics("min", fastest)
            ->ComputeStatistics("max", slowest);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(isatty(STDOUT_FILENO) != 0);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
