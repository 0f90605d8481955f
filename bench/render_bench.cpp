// The whole redraw at the design size beside the cost of painting the same
// polygons alone with QPainter, and the share of each stage, for the torus of
// the catalogue (36 x 36 facets) and a 60 x 60 surface; and the redraw of a
// 60 x 60 torus on larger screens; the processor time, all threads
// counted, of a time step of "Wellenfläche (01)" as the window animates it
// 60 times a second, whose budget is a quarter of a core: 4.2 ms a step
// for the window as a whole; and how soon a drawing of a formula of 800 KB
// ends once it is asked to stop.
//
// The first five stages are timed one by one; painting, the copy and the
// release of the depth list are the rest of the redraw.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/ratio_reporter.h"
#include "catalogue/catalogue.h"
#include "document/scene.h"
#include "render/depth_list.h"
#include "render/geometry.h"
#include "render/sampling.h"
#include "render_qt/image_view.h"
#include "render_qt/pixel_geometry.h"

namespace {

using namespace morvanta;

struct Scene {
  const char* name;
  const char* x;
  const char* y;
  const char* z;
  int count;
  const char* from;
  const char* to;
  double angles[3];
  int coloring, scheme;
  double scale;
};

const Scene kTorus = {
    "Torus", "(6+3*cos(u))*cos(v)", "(6+3*cos(u))*sin(v)", "3*sin(u)", 36, "-pi", "pi", {33, 12, 33}, 2,
    2,       31.113073068234};
const Scene kGrid60 = {"Grid60", "u", "v", "sin(u)*cos(v)", 60, "-pi", "pi", {60, 0, 30}, 2, 0, 60};

// The headless core holding the scene, drawn once on the drawing panel.
struct Setup {
  explicit Setup(const Scene& scene, render::PixelSize panel = render::kDesignPanel,
                 int threads = render::BandWorkers::Cores())
      : core(panel, threads) {
    render::ControlValues& values = core.values;
    values.edits = {scene.x, scene.y, scene.z, "0", "0", "0"};
    values.ranges = {scene.from, scene.from, "0", scene.to, scene.to, "1"};
    values.spins = {static_cast<double>(scene.count),
                    static_cast<double>(scene.count),
                    30,
                    scene.angles[0],
                    scene.angles[1],
                    scene.angles[2]};
    values.view.coloring = scene.coloring;
    values.view.colorScheme = scene.scheme;
    core.renderer.SetScale(scene.scale);
    core.ReadAndDraw();
  }
  document::Scene core;
  render::Renderer& renderer = core.renderer;
};

void Redraw(benchmark::State& state, const Scene& scene) {
  Setup setup(scene);
  for (auto _ : state) setup.core.RenderScene();
}

// Stage `last` (1 sample ... 5 scale) alone: the stages before it run in
// every iteration to give it fresh input, but only it is timed.
void Stage(benchmark::State& state, const Scene& scene, int last) {
  Setup setup(scene);
  render::SceneSettings settings = setup.renderer.Settings();
  formula::FormulaVariables current;
  render::SurfaceMesh mesh;
  render::DepthList depths;
  const std::function<void()> stages[] = {
      [&] { render::SampleSurface(settings, setup.renderer.Formulas(), current, mesh); },
      [&] { render::RotateScene(mesh, settings, setup.core.values.view.coloring); },
      [&] { render::ProjectScene(mesh, setup.core.values.view.projection); },
      [&] { render::BuildDepthList(mesh, depths); },
      [&] { render::ScaleScene(mesh, settings.sizeFactor); },
  };
  for (auto _ : state) {
    for (int k = 0; k + 1 < last; ++k) stages[k]();
    const auto start = std::chrono::steady_clock::now();
    stages[last - 1]();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(mesh.Points().data());
  }
}

// The floor: the same polygons, pens and brushes, painted alone.
void PaintOnly(benchmark::State& state, const Scene& scene) {
  Setup setup(scene);
  struct Facet {
    QPoint corners[4];
    QColor color;
  };
  // Recover each facet's polygon and colour from the mesh of the last redraw.
  const render::SurfaceMesh& mesh = setup.renderer.Mesh();
  const QImage picture = render_qt::ImageOf(setup.renderer.Picture());
  const QPoint centre = render_qt::PointOf(setup.renderer.DrawingCentre());
  std::vector<Facet> facets;
  for (int r = 0; r + 1 < mesh.Rows(); ++r)
    for (int c = 0; c + 1 < mesh.Columns(); ++c) {
      Facet facet;
      const int kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int k = 0; k < 4; ++k) {
        const render::MeshPoint& p = mesh.At(r + kCorners[k][0], c + kCorners[k][1]);
        facet.corners[k] = QPoint(centre.x() + qRound(p.x), centre.y() - qRound(p.z));
      }
      const QPoint middle = (facet.corners[0] + facet.corners[2]) / 2;
      facet.color = picture.rect().contains(middle) ? picture.pixelColor(middle) : Qt::gray;
      facets.push_back(facet);
    }
  QImage bitmap(picture.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.setPen(QPen(Qt::black, 1));
    for (const Facet& facet : facets) {
      painter.setBrush(facet.color);
      painter.drawPolygon(facet.corners, 4);
    }
  }
}

// The 60 x 60 torus on larger screens, its scale grown with the panel's
// height, as a maximised window draws it.
const Scene kTorus60 = {"Torus60", kTorus.x, kTorus.y, kTorus.z, 60, "-pi", "pi", {33, 12, 33}, 2, 2, kTorus.scale};
const render::PixelSize kScreens[] = {render::kDesignPanel, {1920, 1000}, {3840, 2100}};

std::string ScreenName(render::PixelSize panel) {
  return std::string(kTorus60.name) + "/" + std::to_string(panel.width) + "x" + std::to_string(panel.height);
}

// On every core, or on one (the work of a frame, whatever the machine).
void WaveStep(benchmark::State& state, int threads) {
  document::Scene core(render::kDesignPanel, threads);
  core.ApplyRecord(catalogue::Example(1));
  core.ReadAndDraw();
  for (auto _ : state) core.AdvanceTime();
}

void ScreenRedraw(benchmark::State& state, render::PixelSize panel, int threads) {
  Scene scene = kTorus60;
  scene.scale *= static_cast<double>(panel.height) / render::kDesignPanel.height;
  Setup setup(scene, panel, threads);
  for (auto _ : state) setup.core.RenderScene();
}

// The view options beyond the design, each against the redraw without them.
struct Option {
  const char* name;
  void (*set)(render::ViewValues&);
};
const Option kOptions[] = {
    {"Exact", [](render::ViewValues& v) { v.exactOcclusion = true; }},
    {"Lighting", [](render::ViewValues& v) { v.lighting = true; }},
    {"Smooth", [](render::ViewValues& v) { v.smoothEdges = true; }},
    {"Axes", [](render::ViewValues& v) { v.axes = true; }},
    {"ExactSmooth", [](render::ViewValues& v) { v.exactOcclusion = v.smoothEdges = true; }},
    {"All", [](render::ViewValues& v) { v.exactOcclusion = v.lighting = v.smoothEdges = v.axes = true; }},
};

void OptionRedraw(benchmark::State& state, const Scene& scene, const Option& option, int threads) {
  Setup setup(scene, render::kDesignPanel, threads);
  option.set(setup.core.values.view);
  for (auto _ : state) setup.core.RenderScene();
}

// A fixed count: a run until the timed stage adds up to the minimum time
// would spend minutes on the untimed stages before it.
constexpr int kStageIterations = 2000;
const std::string kStageSuffix = "/iterations:" + std::to_string(kStageIterations) + "/manual_time";

const char* const kStages[] = {"sample", "rotate", "project", "depth order", "scale", "paint and copy"};

void Register(const Scene& scene) {
  const std::string name = scene.name;
  benchmark::RegisterBenchmark((name + "/Redraw").c_str(), Redraw, scene)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((name + "/PaintOnly").c_str(), PaintOnly, scene)->Unit(benchmark::kMillisecond);
  for (int stage = 1; stage <= 5; ++stage)
    benchmark::RegisterBenchmark((name + "/Stage/" + std::to_string(stage)).c_str(), Stage, scene, stage)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kStageIterations);
}

// Prints each stage's share of the redraw from the prefix timings.
class StageReporter : public bench::RatioReporter {
 public:
  using RatioReporter::RatioReporter;
  void Finalize() override {
    RatioReporter::Finalize();
    for (const char* scene : {kTorus.name, kGrid60.name}) {
      const std::string base = scene;
      const double whole = Time(base + "/Redraw");
      std::printf("%s: redraw %.3f ms\n", scene, whole);
      double before = 0;
      for (int stage = 1; stage <= 6; ++stage) {
        const double time = stage <= 5 ? Time(base + "/Stage/" + std::to_string(stage) + kStageSuffix) : whole - before;
        std::printf("  %-15s %7.3f ms  %5.1f%%\n", kStages[stage - 1], time, 100 * time / whole);
        before += time;
      }
    }
  }
};

// x = u, y = v and z a power tower of 400,000 "u^", walked point by point,
// or a sum of as many terms, walked in blocks: the time from the stop,
// requested 50 ms into the drawing, to the drawing's end.
void StopLongDrawing(benchmark::State& state, bool tower) {
  document::Scene core;
  std::string z = "u";
  for (int k = 0; k < 400000; ++k) z += tower ? "^u" : "+u";
  core.values.edits = {tower ? "u+0*x" : "u", "v", z, "0", "0", "0"};
  core.renderer.ReadSceneSettings(core.values);
  for (auto _ : state) {
    std::atomic<bool> stop = false;
    std::chrono::steady_clock::time_point requested;
    std::thread stopper([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      requested = std::chrono::steady_clock::now();
      stop = true;
    });
    core.renderer.RenderScene(core.values.view, formula::StopRequest(stop));
    const auto ended = std::chrono::steady_clock::now();
    stopper.join();
    state.SetIterationTime(std::chrono::duration<double>(ended - requested).count());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("StopLongDrawing/PointByPoint", StopLongDrawing, true)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20)
      ->UseManualTime();
  benchmark::RegisterBenchmark("StopLongDrawing/Blocks", StopLongDrawing, false)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20)
      ->UseManualTime();
  Register(kTorus);
  Register(kGrid60);
  std::vector<std::pair<std::string, std::string>> ratios = {{"Torus/Redraw", "Torus/PaintOnly"},
                                                             {"Grid60/Redraw", "Grid60/PaintOnly"}};
  std::vector<std::pair<std::string, std::string>> cpuRatios;
  for (const Scene* scene : {&kTorus, &kTorus60}) {
    const std::string base = std::string(scene->name) + "/Redraw";
    const Option none{"", [](render::ViewValues&) {}};
    if (scene == &kTorus60)
      benchmark::RegisterBenchmark(base.c_str(), OptionRedraw, *scene, none, render::BandWorkers::Cores())
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    // On one core the times are the work a drawing takes, whatever else runs.
    benchmark::RegisterBenchmark((base + "/OneCore").c_str(), OptionRedraw, *scene, none, 1)
        ->Unit(benchmark::kMillisecond);
    for (const Option& option : kOptions) {
      const std::string name = base + "/" + option.name;
      benchmark::RegisterBenchmark(name.c_str(), OptionRedraw, *scene, option, render::BandWorkers::Cores())
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
      benchmark::RegisterBenchmark((name + "/OneCore").c_str(), OptionRedraw, *scene, option, 1)
          ->Unit(benchmark::kMillisecond);
      ratios.emplace_back(name + "/real_time", base + (scene == &kTorus60 ? "/real_time" : ""));
      cpuRatios.emplace_back(name + "/OneCore", base + "/OneCore");
    }
  }
  for (const render::PixelSize panel : kScreens) {
    benchmark::RegisterBenchmark((ScreenName(panel) + "/Redraw").c_str(), ScreenRedraw, panel,
                                 render::BandWorkers::Cores())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((ScreenName(panel) + "/Redraw/OneCore").c_str(), ScreenRedraw, panel, 1)
        ->Unit(benchmark::kMillisecond);
  }
  for (const int threads : {render::BandWorkers::Cores(), 1})
    benchmark::RegisterBenchmark(threads == 1 ? "Wave/Step/OneCore" : "Wave/Step", WaveStep, threads)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
  benchmark::Initialize(&argc, argv);
  StageReporter reporter(ratios);
  reporter.CompareCpuTimes(cpuRatios);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
