// velkns_strncasecmp against the straightforward loop of the same contract,
// in one run, over pools of inputs made from a fixed seed.  After the usual
// table it prints the ratio of the two for every case: baseline time over
// routine time, from the fastest repetition of each, since on a busy
// machine noise only ever adds time.
#include "inputs.h"

#include <velk/velk.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern "C" int velkns_strncasecmp_baseline(const char *, const char *, size_t);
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
size_t pool_size(size_t len) { return std::max<size_t>(64, std::min<size_t>(4096, (1u << 19) / len)); }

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
    std::printf("\n%-28s %12s %12s %8s %12s\n", "case", "routine ns", "baseline ns",
                "ratio", "routine B/s");
    for (const auto &[name, b] : best_) {
      if (name.rfind("strncasecmp/", 0) != 0) continue;
      const auto base = best_.find("baseline/" + name.substr(12));
      if (base == best_.end()) continue;
      // Positions compared per call, over the fastest time.
      const auto pos = b.run.counters.find("positions");
      const double bps = pos == b.run.counters.end() ? 0 : pos->second.value / b.time * 1e9;
      std::printf("%-28s %12.2f %12.2f %7.2fx %12s\n", name.substr(12).c_str(), b.time,
                  base->second.time, base->second.time / b.time, human(bps).c_str());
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
  for (const Case &c : kCases) {
    for (size_t len : kLengths) {
      pools.push_back(bench::make_pool(c.pattern, len, pool_size(len), 0x5eed + len));
      const std::string arg = std::string(c.name) + "/" + std::to_string(len);
      // Routine and baseline side by side, on the same pool.
      benchmark::RegisterBenchmark(("strncasecmp/" + arg).c_str(), run,
                                   Routine{velkns_strncasecmp}, &pools.back())
          ->ComputeStatistics("min", fastest);
      benchmark::RegisterBenchmark(("baseline/" + arg).c_str(), run,
                                   Routine{velkns_strncasecmp_baseline}, &pools.back())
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
