// The window's time animation against the same redraws without a window
// (at the example's period and stepped), what showing those frames costs by
// itself, the cost of a keystroke in a formula field of a 60 x 60 surface
// and in one of 30,000 characters, a drag on the picture of that surface, and
// a long formula typed through the display faster than it can be drawn, the
// slider of p dragged over that surface, the wait for the key typed after
// pasting a formula of 800 KB; the animation and the drag again with every
// option of "Ansicht" on.
//
// A window frame counts only when the image control has painted it, so the
// window's time includes the tick, the redraw, the paint and the copy to the
// screen. Runs on the display it finds (DISPLAY for X), else offscreen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <clocale>
#include <string>
#include <vector>

#include "app/form3d.h"
#include "app/spin_edit.h"
#include "bench/long_text.h"
#include "bench/ratio_reporter.h"
#include "document/scene.h"
#include "render_qt/pixel_geometry.h"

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

// Notes when a key reaches a widget.
class KeyWatch : public QObject {
 public:
  KeyWatch(QWidget* widget, int key) : key_(key) { widget->installEventFilter(this); }
  bool seen = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_) seen = true;
    return false;
  }

 private:
  int key_;
};

// Runs the event loop until the image control has painted once more.
void AwaitPaint(const PaintCounter& counter) {
  const int target = counter.paints + 1;
  while (counter.paints < target) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// "Ansicht" with all four items checked, or as it starts.
void SetViewItems(const app::Tform3d& window, bool allOn) {
  for (const char* name : {"ExactOcclusionItem", "LightingItem", "SmoothEdgesItem", "AxesItem"})
    Find<QAction>(window, name)->setChecked(allOn);
}

// Each iteration showed one frame.
void CountFrames(benchmark::State& state) {
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The example asks for a step every millisecond, and Timer1 keeps to that
// period: a frame that costs less still takes a millisecond. Stepped with the
// step button instead, the next frame starts as soon as the last one is
// painted, so a frame takes what the window spends on it.
enum class Pace { kExample, kStepped };

void Animate(benchmark::State& state, bool allOptions, Pace pace) {
  auto window = ShownWindow();
  SetViewItems(*window, allOptions);
  PaintCounter counter(Find<QWidget>(*window, "MalP"));
  Choose(Find<QComboBox>(*window, "CB3"), kWave);
  QToolButton* step = Find<QToolButton>(*window, "S4");
  for (auto _ : state) {
    if (pace == Pace::kStepped) step->click();
    AwaitPaint(counter);
  }
  CountFrames(state);
}

void WindowAnimation(benchmark::State& state) { Animate(state, false, Pace::kExample); }
void WindowAnimationAllOptions(benchmark::State& state) { Animate(state, true, Pace::kExample); }
void WindowAnimationStepped(benchmark::State& state) { Animate(state, false, Pace::kStepped); }

// The same settings as the example, drawn.
document::Scene& DrawnWave(document::Scene& core) {
  core.values.edits = {"u+v", "v-u", "sin(x*y)*sin(t)", "0", "0", "0"};
  core.values.ranges = {"-3", "-3", "-pi", "3", "3", "pi"};
  core.values.spins = {30, 30, 40, 43, 0, 14};
  core.values.view.coloring = 1;
  core.renderer.SetScale(59.662783394726);
  core.ReadAndDraw();
  return core;
}

// The example stepped as morvanta-cli render --frames steps it.
void HeadlessAnimation(benchmark::State& state) {
  document::Scene core;
  DrawnWave(core);
  for (auto _ : state) core.AdvanceTime();
  CountFrames(state);
}

// Showing the frames without drawing them: the image control repaints, in
// turn, the areas the example's steps change, and the picture stays. What
// this costs, the Qt toolkit and the display spend on any window that shows
// such a picture; a window frame cannot cost less than the headless frame
// plus this.
void PresentOnly(benchmark::State& state) {
  document::Scene core;
  DrawnWave(core);
  std::vector<QRegion> areas;
  for (int step = 0; step < core.renderer.Settings().tRange.count; ++step) {
    core.AdvanceTime();
    areas.push_back(render_qt::RegionOf(core.changedArea));
  }
  auto window = ShownWindow();
  QWidget* picture = Find<QWidget>(*window, "MalP");
  PaintCounter counter(picture);
  Choose(Find<QComboBox>(*window, "CB3"), kWave);
  Find<QTimer>(*window, "Timer1")->stop();
  std::size_t next = 0;
  for (auto _ : state) {
    picture->update(areas[next++ % areas.size()]);
    AwaitPaint(counter);
  }
  CountFrames(state);
}

// The torus of the catalogue at 60 x 60: the z formula as typed, then with
// one more digit.
constexpr const char* kTorusZ = "3*sin(u)";
constexpr const char* kTorusZTyped = "3*sin(u)2";

// Each iteration types one character at the end of the field, or takes it
// back, and waits for the picture it draws.
void TypeAndTakeBack(benchmark::State& state, QLineEdit& field, PaintCounter& counter) {
  field.setFocus();
  field.end(false);
  bool append = true;
  for (auto _ : state) {
    QTest::keyClick(&field, append ? Qt::Key_2 : Qt::Key_Backspace);
    AwaitPaint(counter);
    append = !append;
  }
}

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
  TypeAndTakeBack(state, *e3, counter);
}

// The torus of example 02 at 60 x 60, set up headless as the window benches
// load it.
void SetUpTorus60(document::Scene& core) {
  core.values.edits = {"(6+3*cos(u))*cos(v)", "(6+3*cos(u))*sin(v)", kTorusZ, "0", "0", "0"};
  core.values.ranges = {"-pi", "-pi", "0", "pi", "pi", "2*pi"};
  core.values.spins = {60, 60, 75, 33, 12, 33};
  core.values.view.coloring = 2;
  core.values.view.colorScheme = 2;
  core.renderer.SetScale(31.113073068234);
}

// What a keystroke costs the core alone: a read and a drawing, painted on
// the given number of threads.
void ReadAndDraw60(benchmark::State& state, int threads) {
  document::Scene core(render::kDesignPanel, threads);
  SetUpTorus60(core);
  bool append = true;
  for (auto _ : state) {
    core.values.edits[2] = append ? kTorusZTyped : kTorusZ;
    core.ReadAndDraw();
    append = !append;
  }
}
void HeadlessReadAndDraw60(benchmark::State& state) { ReadAndDraw60(state, render::BandWorkers::Cores()); }
// On the calling thread alone, as the browser edition draws.
void HeadlessReadAndDraw60OneCore(benchmark::State& state) { ReadAndDraw60(state, 1); }

// One more character at the end of a formula of 30,000 characters in the z
// field, then taken away again, over the start-up grid: x = u, y = v.
void KeystrokeRedrawLong(benchmark::State& state, bench::Shape shape) {
  auto window = ShownWindow();
  PaintCounter counter(Find<QWidget>(*window, "MalP"));
  Find<QLineEdit>(*window, "e1")->setText("u");
  Find<QLineEdit>(*window, "e2")->setText("v");
  QLineEdit* e3 = Find<QLineEdit>(*window, "e3");
  e3->setText(QString::fromStdString(bench::LongText(shape, 30000)));
  QCoreApplication::processEvents();
  TypeAndTakeBack(state, *e3, counter);
}

void HeadlessReadAndDrawLong(benchmark::State& state, bench::Shape shape) {
  document::Scene core;
  const std::string text = bench::LongText(shape, 30000);
  core.values.edits = {"u", "v", text, "0", "0", "0"};
  bool append = true;
  for (auto _ : state) {
    core.values.edits[2] = append ? text + "2" : text;
    core.ReadAndDraw();
    append = !append;
  }
}

// A sum of 5,013 characters typed into the z field at one key a millisecond
// through the display (xdotool, so only on X): the time from the last key to
// the paint of the final picture, and how many times the picture was painted on the way.
void TypeLongFormula(benchmark::State& state) {
  if (QGuiApplication::platformName() != "xcb") return state.SkipWithError("needs an X display");
  const QString text = QString::fromStdString(bench::LongText(bench::Shape::kSum, 5013));
  for (auto _ : state) {
    auto window = ShownWindow();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) return state.SkipWithError("the window did not become active");
    PaintCounter counter(Find<QWidget>(*window, "MalP"));
    Find<QLineEdit>(*window, "e1")->setText("u");
    Find<QLineEdit>(*window, "e2")->setText("v");
    QLineEdit* e3 = Find<QLineEdit>(*window, "e3");
    e3->setFocus();
    QCoreApplication::processEvents();
    const int paintsBefore = counter.paints;
    QProcess typist;
    typist.start("xdotool", {"type", "--delay", "1", text});
    if (!typist.waitForStarted()) return state.SkipWithError("xdotool did not start");
    while (typist.state() != QProcess::NotRunning) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QElapsedTimer sinceLastKey;
    sinceLastKey.start();
    // The final text read and drawn: a paint after the last read.
    while (e3->text() != text || window->Scene().Settings().valid == false || counter.paints == paintsBefore)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    int paints = counter.paints;
    QCoreApplication::processEvents();
    while (counter.paints != paints) {
      paints = counter.paints;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.SetIterationTime(static_cast<double>(sinceLastKey.nsecsElapsed()) * 1e-9);
    state.counters["paints"] = counter.paints - paintsBefore;
  }
}

// The torus at 60 x 60 dragged to the right at full speed: each move of the
// pointer turns it by half a degree about Z. A frame counts when the image
// control has painted it.
void Drag60(benchmark::State& state, bool allOptions) {
  auto window = ShownWindow();
  SetViewItems(*window, allOptions);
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
  CountFrames(state);
}

void DragTurn60(benchmark::State& state) { Drag60(state, false); }
void DragTurn60AllOptions(benchmark::State& state) { Drag60(state, true); }

// What a move of the drag costs the core alone: the angles and a drawing.
void HeadlessTurn60(benchmark::State& state) {
  document::Scene core;
  SetUpTorus60(core);
  core.ReadAndDraw();
  for (auto _ : state) {
    core.values.spins[5] = core.values.spins[5] < 360 ? core.values.spins[5] + 0.5 : 0.5;
    core.renderer.ReadAngles(core.values);
    core.RenderScene();
  }
  CountFrames(state);
}

// The torus at 60 x 60 with its large radius in p, the slider of p dragged
// over its range of 0 to 12 and back: each move writes the field, which reads
// and draws as a keystroke does, on a new bitmap as every change of p makes.
constexpr const char* kTorusPX = "(p+3*cos(u))*cos(v)";
constexpr const char* kTorusPY = "(p+3*cos(u))*sin(v)";

void SliderDrag60(benchmark::State& state) {
  auto window = ShownWindow();
  PaintCounter counter(Find<QWidget>(*window, "MalP"));
  Choose(Find<QComboBox>(*window, "CB3"), "Torus (02)");
  Find<QLineEdit>(*window, "e1")->setText(kTorusPX);
  Find<QLineEdit>(*window, "e2")->setText(kTorusPY);
  Find<QLineEdit>(*window, "e4")->setText("6");
  Find<app::SpinEdit>(*window, "r1")->setValue(60);
  Find<app::SpinEdit>(*window, "r2")->setValue(60);
  Find<QAction>(*window, "SliderItem")->trigger();
  QSlider* slider = Find<QSlider>(*window, "Slider_p");
  Find<QLineEdit>(*window, "SliderTo_p")->setText("12");
  QCoreApplication::processEvents();
  // A drag's moves set the slider's value as its single steps do.
  slider->setSliderDown(true);
  QAbstractSlider::SliderAction step = QAbstractSlider::SliderSingleStepAdd;
  for (auto _ : state) {
    if (slider->value() == slider->maximum()) step = QAbstractSlider::SliderSingleStepSub;
    if (slider->value() == slider->minimum()) step = QAbstractSlider::SliderSingleStepAdd;
    slider->triggerAction(step);
    AwaitPaint(counter);
  }
  slider->setSliderDown(false);
  CountFrames(state);
}

// The same values of p read and drawn by the core alone, each on a new bitmap.
void HeadlessSliderRead60(benchmark::State& state) {
  document::Scene core;
  SetUpTorus60(core);
  core.values.edits[0] = kTorusPX;
  core.values.edits[1] = kTorusPY;
  int position = 50;
  int step = 1;
  for (auto _ : state) {
    if (position == 100) step = -1;
    if (position == 0) step = 1;
    position += step;
    core.values.edits[3] = std::to_string(position * 0.12);
    core.ResizeDrawingPanel(render::kDesignPanel);
    core.ReadAndDraw();
  }
  CountFrames(state);
}

}  // namespace

BENCHMARK(WindowAnimation)->Unit(benchmark::kMillisecond)->MinTime(10)->UseRealTime();
BENCHMARK(WindowAnimationStepped)->Unit(benchmark::kMillisecond)->MinTime(10)->UseRealTime();
BENCHMARK(HeadlessAnimation)->Unit(benchmark::kMillisecond)->MinTime(10)->UseRealTime();
BENCHMARK(PresentOnly)->Unit(benchmark::kMillisecond)->MinTime(5)->UseRealTime();
BENCHMARK(KeystrokeRedraw60)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(HeadlessReadAndDraw60)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(HeadlessReadAndDraw60OneCore)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(DragTurn60)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
// With every option of "Ansicht" on.
BENCHMARK(WindowAnimationAllOptions)->Unit(benchmark::kMillisecond)->MinTime(10)->UseRealTime();
BENCHMARK(DragTurn60AllOptions)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(HeadlessTurn60)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(SliderDrag60)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(HeadlessSliderRead60)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

void RegisterLongFormulas() {
  for (bench::Shape shape : {bench::Shape::kProduct, bench::Shape::kSum, bench::Shape::kNested}) {
    const std::string name = bench::kShapeNames[static_cast<int>(shape)];
    benchmark::RegisterBenchmark(("KeystrokeRedrawLong/" + name).c_str(),
                                 [shape](benchmark::State& state) { KeystrokeRedrawLong(state, shape); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("HeadlessReadAndDrawLong/" + name).c_str(),
                                 [shape](benchmark::State& state) { HeadlessReadAndDrawLong(state, shape); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2)
        ->UseRealTime();
  }
}

BENCHMARK(TypeLongFormula)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// A power tower of 400,000 "u^" (800 KB) pasted into the z field with
// Strg+V, x = u and y = v: the time from the paste until the window handles
// the key typed after it, which waits while the window draws in place.
void PasteLongFormula(benchmark::State& state) {
  std::string tower;
  for (int k = 0; k < 400000; ++k) tower += "u^";
  QApplication::clipboard()->setText(QString::fromStdString(tower + "u"));
  for (auto _ : state) {
    auto window = ShownWindow();
    Find<QLineEdit>(*window, "e1")->setText("u");
    Find<QLineEdit>(*window, "e2")->setText("v");
    QLineEdit* e3 = Find<QLineEdit>(*window, "e3");
    e3->setFocus();
    QCoreApplication::processEvents();
    KeyWatch answered(e3, Qt::Key_1);
    QElapsedTimer sincePaste;
    sincePaste.start();
    QCoreApplication::postEvent(e3, new QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier));
    QCoreApplication::postEvent(e3, new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1"));
    while (!answered.seen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.SetIterationTime(static_cast<double>(sincePaste.nsecsElapsed()) * 1e-9);
  }
}
BENCHMARK(PasteLongFormula)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

int main(int argc, char** argv) {
  RegisterLongFormulas();
  if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return morvanta::bench::RunWithRatios(
      argc, argv,
      {{"WindowAnimation/min_time:10.000/real_time", "HeadlessAnimation/min_time:10.000/real_time"},
       {"WindowAnimationStepped/min_time:10.000/real_time", "HeadlessAnimation/min_time:10.000/real_time"},
       {"KeystrokeRedraw60/min_time:3.000/real_time", "HeadlessReadAndDraw60/min_time:3.000/real_time"},
       {"DragTurn60/min_time:3.000/real_time", "HeadlessTurn60/min_time:3.000/real_time"},
       {"WindowAnimationAllOptions/min_time:10.000/real_time", "WindowAnimation/min_time:10.000/real_time"},
       {"DragTurn60AllOptions/min_time:3.000/real_time", "DragTurn60/min_time:3.000/real_time"},
       {"SliderDrag60/min_time:3.000/real_time", "HeadlessSliderRead60/min_time:3.000/real_time"},
       {"KeystrokeRedrawLong/vXXX/min_time:2.000/real_time", "HeadlessReadAndDrawLong/vXXX/min_time:2.000/real_time"},
       {"KeystrokeRedrawLong/u+u/min_time:2.000/real_time", "HeadlessReadAndDrawLong/u+u/min_time:2.000/real_time"},
       {"KeystrokeRedrawLong/sin(sin/min_time:2.000/real_time",
        "HeadlessReadAndDrawLong/sin(sin/min_time:2.000/real_time"}});
}
