// The compiled walk of the surface formulas against the same formulas as
// native C++, over a 61 x 61 grid; the cost of compiling three formulas; the
// compile of long texts of three shapes, 1,000 to 300,000 characters: time
// per character, which stays flat when the compile is linear, and the largest
// amount of heap memory one compile holds at a time; and the walk of such a
// text of 30,000 characters over a grid.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <new>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "bench/long_text.h"
#include "bench/ratio_reporter.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"

// Every allocation of the program is counted, so a compile's peak of heap
// memory can be read off around it.
namespace {
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;
}  // namespace

void* operator new(std::size_t size) {
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  liveBytes += malloc_usable_size(memory);
  if (liveBytes > peakBytes) peakBytes = liveBytes;
  return memory;
}

void operator delete(void* memory) noexcept {
  if (memory == nullptr) return;
  liveBytes -= malloc_usable_size(memory);
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace {

using morvanta::formula::FormulaCompiler;
using morvanta::formula::FormulaVariables;

constexpr int kGrid = 61;

struct Surface {
  const char* x;
  const char* y;
  const char* z;
  double from, to;
};

const Surface kTorus = {"(6+3*cos(u))*cos(v)", "(6+3*cos(u))*sin(v)", "3*sin(u)", -std::numbers::pi, std::numbers::pi};
const Surface kWave = {"u+v", "v-u", "sin(x*y)*sin(t)", -3, 3};

// Samples the grid as the render stage does: x, then y seeing x, then z seeing both.
template <typename Evaluate>
void SampleGrid(benchmark::State& state, const Surface& surface, Evaluate evaluate) {
  const double step = (surface.to - surface.from) / (kGrid - 1);
  FormulaVariables values;
  values.t = 0.7;
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < kGrid; ++i) {
      values.u = i * step + surface.from;
      for (int j = 0; j < kGrid; ++j) {
        values.v = j * step + surface.from;
        // Each point is computed afresh, as the sampler does: nothing is
        // hoisted out of the grid loops.
        benchmark::DoNotOptimize(values);
        const double z = evaluate(values);
        sum += values.x + values.y + z;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["ns_per_point"] = benchmark::Counter(static_cast<double>(state.iterations()) * kGrid * kGrid,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Compiled(benchmark::State& state, const Surface& surface) {
  FormulaCompiler compiler;
  bool usesTime = false;
  compiler.CompileFormulas(surface.x, surface.y, surface.z, usesTime);
  SampleGrid(state, surface, [&](FormulaVariables& values) {
    std::int32_t index = 0;
    values.x = morvanta::formula::EvaluateCode(compiler.codeX, index, values);
    index = 0;
    values.y = morvanta::formula::EvaluateCode(compiler.codeY, index, values);
    index = 0;
    return morvanta::formula::EvaluateCode(compiler.codeZ, index, values);
  });
}

void BM_TorusCompiled(benchmark::State& state) { Compiled(state, kTorus); }
void BM_WaveCompiled(benchmark::State& state) { Compiled(state, kWave); }

void BM_TorusNative(benchmark::State& state) {
  SampleGrid(state, kTorus, [](FormulaVariables& values) {
    values.x = (6 + 3 * std::cos(values.u)) * std::cos(values.v);
    values.y = (6 + 3 * std::cos(values.u)) * std::sin(values.v);
    return 3 * std::sin(values.u);
  });
}

void BM_WaveNative(benchmark::State& state) {
  SampleGrid(state, kWave, [](FormulaVariables& values) {
    values.x = values.u + values.v;
    values.y = values.v - values.u;
    return std::sin(values.x * values.y) * std::sin(values.t);
  });
}

// Three formulas of the size the catalogue holds.
void BM_CompileThreeFormulas(benchmark::State& state) {
  FormulaCompiler compiler;
  for (auto _ : state) {
    bool usesTime = false;
    benchmark::DoNotOptimize(compiler.CompileFormulas("cos(u)*(p+q*cos(v))+(v/pi)^20", "sin(u)*(p+q*cos(v))+cos(5*u)/4",
                                                      "6*sin(v)+2*cos(v)-23/10*ln(1-v*3157/10000)-1", usesTime));
  }
}

using morvanta::bench::LongText;
using morvanta::bench::Shape;
using morvanta::bench::kShapeNames;

void BM_CompileLong(benchmark::State& state, Shape shape) {
  const std::string text = LongText(shape, static_cast<std::size_t>(state.range(0)));
  morvanta::formula::ParseArrayType code;
  {
    // One compile by a fresh compiler, as the first keystroke of a run makes it.
    const std::size_t before = liveBytes;
    peakBytes = liveBytes;
    FormulaCompiler fresh;
    fresh.CompileFormula(text, code);
    state.counters["peak_MB"] = static_cast<double>(peakBytes - before) / (1 << 20);
  }
  FormulaCompiler compiler;  // kept from one compile to the next, as the window keeps it
  for (auto _ : state) benchmark::DoNotOptimize(compiler.CompileFormula(text, code));
  state.counters["per_char"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(text.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The code of a long formula of `length` characters.
morvanta::formula::ParseArrayType CompiledLongText(Shape shape, std::int64_t length) {
  FormulaCompiler compiler;
  morvanta::formula::ParseArrayType code;
  compiler.CompileFormula(LongText(shape, static_cast<std::size_t>(length)), code);
  return code;
}

// The walk of one long formula over the start-up grid of 21 x 21 points: what
// a redraw of such a formula costs besides its compile.
void BM_EvaluateLong(benchmark::State& state, Shape shape) {
  const morvanta::formula::ParseArrayType code = CompiledLongText(shape, state.range(0));
  FormulaVariables values;
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i <= 20; ++i) {
      for (int j = 0; j <= 20; ++j) {
        values.u = i * 0.1;
        values.v = j * 0.1;
        std::int32_t index = 0;
        sum += morvanta::formula::EvaluateCode(code, index, values);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}

// The same walk in blocks of points, as the sampling takes a grid whose
// points do not read one another.
void BM_EvaluateLongInBlocks(benchmark::State& state, Shape shape) {
  const morvanta::formula::ParseArrayType code = CompiledLongText(shape, state.range(0));
  FormulaVariables values;
  constexpr std::size_t kPoints = 21 * 21;
  double u[kPoints], v[kPoints], out[kPoints];
  for (std::size_t k = 0; k < kPoints; ++k) {
    u[k] = static_cast<double>(k / 21) * 0.1;
    v[k] = static_cast<double>(k % 21) * 0.1;
  }
  for (auto _ : state) {
    morvanta::formula::LaneWalk walk(code);
    for (std::size_t first = 0; first < kPoints; first += walk.kLanes) {
      const std::size_t lanes = std::min(walk.kLanes, kPoints - first);
      walk.Evaluate(lanes, {u + first, v + first, nullptr, nullptr}, values, out + first);
    }
    benchmark::DoNotOptimize(out);
  }
}

BENCHMARK(BM_TorusNative);
BENCHMARK(BM_TorusCompiled);
BENCHMARK(BM_WaveNative);
BENCHMARK(BM_WaveCompiled);
BENCHMARK(BM_CompileThreeFormulas);

constexpr long kLengths[] = {1000, 3000, 10000, 30000, 100000, 300000};

void RegisterLongTexts() {
  for (Shape shape : {Shape::kProduct, Shape::kSum, Shape::kNested}) {
    auto* bench =
        benchmark::RegisterBenchmark((std::string("BM_CompileLong/") + kShapeNames[static_cast<int>(shape)]).c_str(),
                                     [shape](benchmark::State& state) { BM_CompileLong(state, shape); });
    for (long length : kLengths) bench->Arg(length);
    bench->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_EvaluateLong/") + kShapeNames[static_cast<int>(shape)]).c_str(),
                                 [shape](benchmark::State& state) { BM_EvaluateLong(state, shape); })
        ->Arg(30000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        (std::string("BM_EvaluateLongInBlocks/") + kShapeNames[static_cast<int>(shape)]).c_str(),
        [shape](benchmark::State& state) { BM_EvaluateLongInBlocks(state, shape); })
        ->Arg(30000)
        ->Unit(benchmark::kMillisecond);
  }
}

// After the ratios: for each shape, the cost per character at 300,000
// characters over that at 1,000, and the figures the long texts must meet.
class CompileReporter : public morvanta::bench::RatioReporter {
 public:
  using RatioReporter::RatioReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median stands for the benchmark, as for the ratios.
    for (const Run& run : runs) {
      std::string name;
      if (run.run_type == Run::RT_Iteration)
        name = run.benchmark_name();
      else if (run.aggregate_name == "median")
        name = run.run_name.str();
      else
        continue;
      const auto peak = run.counters.find("peak_MB");
      const auto perChar = run.counters.find("per_char");
      if (peak != run.counters.end()) peak_[name] = peak->second.value;
      if (perChar != run.counters.end()) perChar_[name] = perChar->second.value * 1e9;
    }
    RatioReporter::ReportRuns(runs);
  }

  void Finalize() override {
    RatioReporter::Finalize();
    for (const char* shape : kShapeNames) {
      const std::string name = std::string("BM_CompileLong/") + shape + "/";
      const auto shortest = perChar_.find(name + "1000");
      const auto longest = perChar_.find(name + "300000");
      if (shortest != perChar_.end() && longest != perChar_.end())
        std::printf("compile per character, 300000 / 1000 characters, %-8s = %.2f (%.1f ns / %.1f ns)\n", shape,
                    longest->second / shortest->second, longest->second, shortest->second);
      const auto peak = peak_.find(name + "30000");
      if (peak != peak_.end())
        std::printf("compile of 30000 characters, %-8s: %.2f ms (target < 20), peak %.2f MB (target < 16)\n", shape,
                    Time(name + "30000") / 1000, peak->second);
      if (perChar_.count(name + "300000"))
        std::printf("compile of 300000 characters, %-8s: %.2f ms (target < 200)\n", shape,
                    Time(name + "300000") / 1000);
    }
  }

 private:
  std::map<std::string, double> peak_;
  std::map<std::string, double> perChar_;  // nanoseconds
};

}  // namespace

int main(int argc, char** argv) {
  RegisterLongTexts();
  benchmark::Initialize(&argc, argv);
  std::vector<std::pair<std::string, std::string>> pairs = {{"BM_TorusCompiled", "BM_TorusNative"},
                                                            {"BM_WaveCompiled", "BM_WaveNative"}};
  for (const char* shape : kShapeNames)
    pairs.push_back({std::string("BM_EvaluateLongInBlocks/") + shape + "/30000",
                     std::string("BM_EvaluateLong/") + shape + "/30000"});
  CompileReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
