// The window's time animation against the same redraws without a window, the
// cost of a keystroke in a formula field of a 60 x 60 surface, and a drag on
// the picture of that surface.
//
// A window frame counts only when the image control has painted it, so the
// window's time includes the tick, the redraw, the paint and the copy to the
// screen. Runs on the display it finds (DISPLAY for X), else offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <clocale>

#include "app/form3d.h"
#include "app/spin_edit.h"
#include "bench/ratio_reporter.h"
#include "render/scene.h"

namespace {

using namespace morvanta;

// "Wellenfläche (01)": 31 x 31 points, 41 time steps, a 1 ms period.
constexpr const char* kWave = "Wellenfläche (01)";

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

std::unique_ptr<app::Tform3d> ShownWindow() {
  auto window = std::make_unique<app::Tform3d>();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the window was not shown");
  return window;
}

// The window's control of that name, as the tests find it.
template <typename Control>
Control* Find(const app::Tform3d& window, const char* name) {
  return window.findChild<Control*>(name);
}

void Choose(QComboBox* box, const QString& item) {
  const int index = box->findText(item);
  box->setCurrentIndex(index);
  emit box->activated(index);
}

// Runs the event loop until the image control has painted once more.
void AwaitPaint(const PaintCounter& counter) {
  const int target = counter.paints + 1;
  while (counter.paints < target) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WindowAnimation(benchmark::State& state) {
  auto window = ShownWindow();
  PaintCounter counter(Find<QWidget>(*window, "MalP"));
  Choose(Find<QComboBox>(*window, "CB3"), kWave);
  for (auto _ : state) AwaitPaint(counter);
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}

// The same settings as the example, stepped as morvanta-cli render --frames
// steps them.
void HeadlessAnimation(benchmark::State& state) {
  render::Scene core;
  core.values.edits = {"u+v", "v-u", "sin(x*y)*sin(t)", "0", "0", "0"};
  core.values.ranges = {"-3", "-3", "-pi", "3", "3", "pi"};
  core.values.spins = {30, 30, 40, 43, 0, 14};
  core.values.view.coloring = 1;
  core.renderer.settings.sizeFactor = 59.662783394726;
  core.ReadAndDraw();
  for (auto _ : state) core.AdvanceTime();
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}

// The torus of the catalogue at 60 x 60: the z formula as typed, then with
// one more digit.
constexpr const char* kTorusZ = "3*sin(u)";
constexpr const char* kTorusZTyped = "3*sin(u)2";

// Each keystroke appends to or takes from the z formula; both texts compile,
// so every keystroke reads, compiles, draws and paints.
void KeystrokeRedraw60(benchmark::State& state) {
  auto window = ShownWindow();
  PaintCounter counter(Find<QWidget>(*window, "MalP"));
  Choose(Find<QComboBox>(*window, "CB3"), "Torus (02)");
  Find<app::SpinEdit>(*window, "r1")->setValue(60);
  Find<app::SpinEdit>(*window, "r2")->setValue(60);
  QCoreApplication::processEvents();
  QLineEdit* e3 = Find<QLineEdit>(*window, "e3");
  e3->setFocus();
  e3->end(false);
  bool append = true;
  for (auto _ : state) {
    QTest::keyClick(e3, append ? Qt::Key_2 : Qt::Key_Backspace);
    AwaitPaint(counter);
    append = !append;
  }
}

// What a keystroke costs the core alone: a read and a drawing.
void HeadlessReadAndDraw60(benchmark::State& state) {
  render::Scene core;
  core.values.edits = {"(6+3*cos(u))*cos(v)", "(6+3*cos(u))*sin(v)", kTorusZ, "0", "0", "0"};
  core.values.ranges = {"-pi", "-pi", "0", "pi", "pi", "2*pi"};
  core.values.spins = {60, 60, 75, 33, 12, 33};
  core.values.view.coloring = 2;
  core.values.view.colorScheme = 2;
  core.renderer.settings.sizeFactor = 31.113073068234;
  bool append = true;
  for (auto _ : state) {
    core.values.edits[2] = append ? kTorusZTyped : kTorusZ;
    core.ReadAndDraw();
    append = !append;
  }
}

// The torus at 60 x 60 dragged to the right at full speed: each move of the
// pointer turns it by half a degree about Z. A frame counts when the image
// control has painted it.
void DragTurn60(benchmark::State& state) {
  auto window = ShownWindow();
  QWidget* picture = Find<QWidget>(*window, "MalP");
  PaintCounter counter(picture);
  Choose(Find<QComboBox>(*window, "CB3"), "Torus (02)");
  Find<app::SpinEdit>(*window, "r1")->setValue(60);
  Find<app::SpinEdit>(*window, "r2")->setValue(60);
  QCoreApplication::processEvents();
  QPoint at(100, 200);
  QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, at);
  for (auto _ : state) {
    at.rx() = at.x() < 900 ? at.x() + 1 : 100;
    QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    AwaitPaint(counter);
  }
  QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, at);
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}

// What a move of the drag costs the core alone: the angles and a drawing.
void HeadlessTurn60(benchmark::State& state) {
  render::Scene core;
  core.values.edits = {"(6+3*cos(u))*cos(v)", "(6+3*cos(u))*sin(v)", kTorusZ, "0", "0", "0"};
  core.values.ranges = {"-pi", "-pi", "0", "pi", "pi", "2*pi"};
  core.values.spins = {60, 60, 75, 33, 12, 33};
  core.values.view.coloring = 2;
  core.values.view.colorScheme = 2;
  core.renderer.settings.sizeFactor = 31.113073068234;
  core.ReadAndDraw();
  for (auto _ : state) {
    core.values.spins[5] = core.values.spins[5] < 360 ? core.values.spins[5] + 0.5 : 0.5;
    core.renderer.ReadAngles(core.values);
    core.RenderScene();
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(WindowAnimation)->Unit(benchmark::kMillisecond)->MinTime(10)->UseRealTime();
BENCHMARK(HeadlessAnimation)->Unit(benchmark::kMillisecond)->MinTime(10)->UseRealTime();
BENCHMARK(KeystrokeRedraw60)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(HeadlessReadAndDraw60)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(DragTurn60)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(HeadlessTurn60)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return morvanta::bench::RunWithRatios(
      argc, argv,
      {{"WindowAnimation/min_time:10.000/real_time", "HeadlessAnimation/min_time:10.000/real_time"},
       {"KeystrokeRedraw60/min_time:3.000/real_time", "HeadlessReadAndDraw60/min_time:3.000/real_time"},
       {"DragTurn60/min_time:3.000/real_time", "HeadlessTurn60/min_time:3.000/real_time"}});
}
