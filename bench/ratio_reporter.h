// Console output of Google Benchmark plus, at the end, the ratio of each
// measured benchmark to its baseline from the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace morvanta::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Each pair is (measured, baseline), both benchmark names as reported;
  // these compare real times.
  explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs) : pairs_(std::move(pairs)) {}

  // Pairs that compare CPU times.
  void CompareCpuTimes(std::vector<std::pair<std::string, std::string>> pairs) { cpuPairs_ = std::move(pairs); }

  // With repetitions the median stands for the benchmark.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        times_.emplace(run.benchmark_name(), run.GetAdjustedRealTime());
        cpuTimes_.emplace(run.benchmark_name(), run.GetAdjustedCPUTime());
      } else if (run.aggregate_name == "median") {
        times_[run.run_name.str()] = run.GetAdjustedRealTime();
        cpuTimes_[run.run_name.str()] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [measured, baseline] : pairs_) Print("ratio", times_, measured, baseline);
    for (const auto& [measured, baseline] : cpuPairs_) Print("cpu ratio", cpuTimes_, measured, baseline);
  }

 protected:
  // The real time of a benchmark in its own unit, 0 when it did not run.
  double Time(const std::string& name) const {
    const auto it = times_.find(name);
    return it == times_.end() ? 0 : it->second;
  }

 private:
  static void Print(const char* what, const std::map<std::string, double>& times, const std::string& measured,
                    const std::string& baseline) {
    const auto m = times.find(measured);
    const auto b = times.find(baseline);
    if (m == times.end() || b == times.end()) return;
    std::printf("%s %-40s / %-40s = %.2f\n", what, measured.c_str(), baseline.c_str(), m->second / b->second);
  }

  std::vector<std::pair<std::string, std::string>> pairs_, cpuPairs_;
  std::map<std::string, double> times_, cpuTimes_;
};

// Runs every registered benchmark and prints the ratios of the given pairs.
inline int RunWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace morvanta::bench
