// Every export of a 60 x 60 surface at the design size, beside one redraw of
// the same surface measured in the same run; and an animation of 100 frames.
// The figures to keep: each still export well under a second, the animation
// under five.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/ratio_reporter.h"
#include "document/scene.h"
#include "export/animation_export.h"
#include "export/still_export.h"

namespace {

using namespace morvanta;

// 60 x 60 facets coloured by height along a ramp of every channel, so that
// the frames of the animation hold more than 256 colours; t runs in 99 steps.
document::Scene Grid60() {
  document::Scene scene;
  render::ControlValues& values = scene.values;
  values.edits = {"u", "v", "sin(2*u+t)*cos(v)", "0", "0", "0"};
  values.ranges = {"-pi", "-pi", "0", "pi", "pi", "2*pi"};
  values.spins = {60, 60, 99, 60, 0, 30};
  values.view.coloring = render::kByZ;
  values.view.colorScheme = 6;  // "Gelb-Blau"
  scene.renderer.SetScale(60);
  scene.ReadAndDraw();
  return scene;
}

void Redraw(benchmark::State& state) {
  document::Scene scene = Grid60();
  for (auto _ : state) scene.RenderScene();
}

void Still(benchmark::State& state, exports::Format format) {
  const document::Scene scene = Grid60();
  for (auto _ : state) {
    const std::optional<QByteArray> bytes = exports::ExportStill(
        format, scene.renderer, {scene.values.edits[0], scene.values.edits[1], scene.values.edits[2]});
    benchmark::DoNotOptimize(bytes->data());
    state.counters["bytes"] = static_cast<double>(bytes->size());
  }
}

void Animation(benchmark::State& state) {
  const document::Scene scene = Grid60();
  for (auto _ : state) {
    std::optional<exports::AnimationExport> animation = exports::AnimationExport::Start(scene.renderer, scene.values);
    while (!animation->Done()) animation->Next();
    const QByteArray gif = animation->Finish();
    state.counters["frames"] = animation->FrameCount();
    state.counters["bytes"] = static_cast<double>(gif.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Grid60/Redraw", Redraw)->Unit(benchmark::kMillisecond);
  std::vector<std::pair<std::string, std::string>> ratios;
  for (exports::Format format : {exports::Format::kPng, exports::Format::kSvg, exports::Format::kPdf,
                                 exports::Format::kObj, exports::Format::kStl, exports::Format::kPly}) {
    const std::string name = "Grid60/" + std::string(exports::ExtensionOf(format));
    benchmark::RegisterBenchmark(name.c_str(), Still, format)->Unit(benchmark::kMillisecond);
    ratios.emplace_back(name, "Grid60/Redraw");
  }
  // One run is seconds long; a few repetitions give a median.
  benchmark::RegisterBenchmark("Grid60/gif of 100 frames", Animation)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(3);
  ratios.emplace_back("Grid60/gif of 100 frames/iterations:1/repeats:3", "Grid60/Redraw");
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(ratios);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
