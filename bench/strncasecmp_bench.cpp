// velkns_strncasecmp against the two things a user would otherwise have:
// the straightforward loop written as the compiler makes it fastest (both
// bytes folded without a branch, bench/baseline/), and the host C library's
// strncasecmp in the C locale, a black box.  All three run in one process
// over the same pools of inputs, made from a fixed seed.  After the usual
// table it prints, for every case, the routine's time and how many times
// faster it is than each of the others, from the fastest repetition of each
// (on a busy machine noise only ever adds time).
#include "inputs.h"

#include <velk/velk.h>

#include <benchmark/benchmark.h>

#include <strings.h>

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
};

const Case kCases[] = {
    {"identical", bench::Pattern::kIdentical},
    {"alternate-case", bench::Pattern::kAlternate},
    {"random-case", bench::Pattern::kRandomCase},
    {"differ-early", bench::Pattern::kEarly},
    {"cut-by-n", bench::Pattern::kCutByN},
};
const size_t kLengths[] = {1, 8, 64, 4096};

// Enough different pairs that the pool, not one pair, is what the branch
// predictor sees; about 1 MiB of strings at the most.
size_t pool_size(size_t len) { return std::max<size_t>(128, std::min<size_t>(4096, (1u << 19) / len)); }

double fastest(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }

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

// Keeps the fastest run of each benchmark, by name.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &r : runs) {
      // One repetition, or the fastest of several.
      const bool single = r.run_type == Run::RT_Iteration;
      const bool fastest = r.run_type == Run::RT_Aggregate && r.aggregate_name == "min";
      if (!(single || fastest) || r.error_occurred) continue;
      const std::string &name = r.run_name.function_name;
      const double t = r.GetAdjustedRealTime();
      auto it = best_.find(name);
      if (it == best_.end() || t < it->second.time) best_[name] = {t, r};
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nvelk: velkns_strncasecmp; loop: the branch-free straightforward loop; "
                "libc: the host C library.\nratio = other's time / velk's time (above 1: velk "
                "is faster); fastest of the repetitions.\n\n");
    std::printf("%-22s %10s %10s %10s %9s %9s %10s\n", "case", "velk ns", "loop ns", "libc ns",
                "vs loop", "vs libc", "velk B/s");
    for (const Case &c : kCases) {
      for (size_t len : kLengths) {
        const std::string arg = std::string(c.name) + "/" + std::to_string(len);
        const auto v = best_.find("velk/" + arg), l = best_.find("loop/" + arg),
                   h = best_.find("libc/" + arg);
        if (v == best_.end() || l == best_.end() || h == best_.end()) continue;
        // Positions compared per call, over the fastest time.
        const auto pos = v->second.run.counters.find("positions");
        const double bps =
            pos == v->second.run.counters.end() ? 0 : pos->second.value / v->second.time * 1e9;
        std::printf("%-22s %10.2f %10.2f %10.2f %8.2fx %8.2fx %10s\n", arg.c_str(),
                    v->second.time, l->second.time, h->second.time, l->second.time / v->second.time,
                    h->second.time / v->second.time, human(bps).c_str());
      }
    }
  }

 private:
  static std::string human(double v) {
    const char *unit[] = {"", "k", "M", "G", "T"};
    int u = 0;
    while (v >= 1000 && u < 4) v /= 1000, u++;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%s", v, unit[u]);
    return buf;
  }
  struct Best {
    double time;
    Run run;
  };
  std::map<std::string, Best> best_;
};

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::vector<bench::Pair>> pools;
  pools.reserve(sizeof kCases / sizeof kCases[0] * sizeof kLengths / sizeof kLengths[0]);
  const struct {
    const char *name;
    Routine f;
  } routines[] = {{"velk", velkns_strncasecmp},
                  {"loop", velkns_strncasecmp_baseline},
                  {"libc", libc_strncasecmp}};
  for (const Case &c : kCases) {
    for (size_t len : kLengths) {
      pools.push_back(bench::make_pool(c.pattern, len, pool_size(len), static_cast<unsigned>(0x5eed + len)));
      const std::string arg = std::string(c.name) + "/" + std::to_string(len);
      // The three side by side, on the same pool.
      for (const auto &r : routines)
        benchmark::RegisterBenchmark((std::string(r.name) + "/" + arg).c_str(), run, r.f,
                                     &pools.back())
            ->ComputeStatistics("min", fastest);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
