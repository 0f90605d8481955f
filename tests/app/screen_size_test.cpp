// The window on a laptop's screen, 1366 x 768: it starts at a size that fits
// with the window manager's frame, lower than the design the drawing area
// gives way and the inputs keep their places, and wider than the design the
// formula fields take the extra width.
#include <QScreen>

#include "catalogue/catalogue.h"
#include "document/apply_record.h"
#include "document/scene.h"
#include "headless_drawing.h"
#include "window_fixture.h"

using namespace morvanta;
using namespace morvanta::app;

namespace {

constexpr int kDesignClientHeight = 754;
constexpr int kInputsHeight = 200;

// How the controls on P3 take a window `extra` pixels wider than designed.
enum class Wider { kStays, kWidens, kMoves };
struct Placement {
  const char* name;
  QRect design;
  Wider wider;
};
const Placement kPlacements[] = {
    {"e1", {118, 28, 340, 22}, Wider::kWidens},  {"e3", {118, 76, 340, 22}, Wider::kWidens},
    {"e4", {344, 106, 73, 22}, Wider::kStays},   {"v7", {118, 106, 160, 22}, Wider::kStays},
    {"CB5", {432, 108, 169, 17}, Wider::kStays}, {"CB6", {432, 162, 97, 17}, Wider::kStays},
    {"v1", {548, 26, 78, 22}, Wider::kMoves},    {"v6", {628, 74, 78, 22}, Wider::kMoves},
    {"r3", {712, 74, 81, 22}, Wider::kMoves},    {"rx2", {880, 50, 81, 26}, Wider::kMoves},
    {"r6", {880, 154, 81, 22}, Wider::kMoves},   {"S7", {964, 154, 23, 22}, Wider::kMoves},
};

QRect Expected(const Placement& placement, int extra) {
  switch (placement.wider) {
    case Wider::kStays: return placement.design;
    case Wider::kWidens: return placement.design.adjusted(0, 0, extra, 0);
    case Wider::kMoves: return placement.design.translated(extra, 0);
  }
  return {};
}

void CheckPlacements(const TestWindow& window, int extra) {
  for (const Placement& placement : kPlacements) {
    const QWidget* control = Find<QWidget>(*window.form, placement.name);
    QCOMPARE(control->geometry(), Expected(placement, extra));
  }
  // The headings and captions right of the formulas go with their controls.
  QCOMPARE(Find<QLabel>(*window.form, "L20")->x(), 472 + extra);
  QCOMPARE(Find<QLabel>(*window.form, "L9")->x(), 716 + extra);
}

// The picture of the drawing panel the window has now, drawn without a window.
QImage DrawnOnPanel(QSize panel, int example) {
  document::Scene core({panel.width(), panel.height()});
  core.ApplyRecord(catalogue::Example(example));
  core.ReadAndDraw();
  return render_qt::ImageOf(core.renderer.Picture()).copy();
}

}  // namespace

class ScreenSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { window = StartWindow(); }
  void cleanup() { window.reset(); }

  void startsWithRoomForTheFrame() {
    const QRect screen = window->form->screen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1366, 768));
    // A title bar of two dozen pixels and a border fit above and around it.
    QVERIFY2(window->form->height() + 24 <= screen.height(), qPrintable(QString::number(window->form->height())));
    QVERIFY(screen.contains(window->form->geometry()));
    QCOMPARE(window->form->width(), 1018);
    // The drawing area gave way, the inputs did not.
    QCOMPARE(window->P1->width(), 1018);
    QVERIFY(window->P1->height() < 527);
    QVERIFY(window->P1->height() >= 200);
    QCOMPARE(Find<QWidget>(*window->form, "P2")->height(), kInputsHeight);
    QCOMPARE(window->P1->height() + kInputsHeight + 27, window->form->centralWidget()->height());
    CheckPlacements(*window, 0);
  }

  void lowerThanDesignedTheDrawingGivesWay() {
    Choose(window->CB3, "Torus (02)");
    window->form->resize(1018, 300);
    // Down to a drawing area 200 pixels high, and never narrower than the design.
    QTRY_COMPARE(window->P1->height(), 200);
    window->form->resize(800, window->form->height() - 50);
    QTRY_COMPARE(window->P1->size(), QSize(1018, 200));
    QCOMPARE(window->form->centralWidget()->height(), kDesignClientHeight - 327);
    CheckPlacements(*window, 0);
    QCOMPARE(window->MalP->geometry(), QRect(1, 1, 1017, 199));
    // The picture is the one the core draws on a panel of that size.
    QCOMPARE(Picture(*window), DrawnOnPanel(window->P1->size(), 2));
  }

  void widerThanDesignedTheFormulasWiden() {
    const QSize design = window->form->size();
    window->form->resize(design + QSize(348, 0));
    QTRY_COMPARE(window->P1->width(), 1018 + 348);
    CheckPlacements(*window, 348);
    window->form->resize(design);
    QTRY_COMPARE(window->P1->width(), 1018);
    CheckPlacements(*window, 0);
  }

 private:
  std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(ScreenSizeTest)
#include "screen_size_test.moc"
