// A drawing that takes longer than a moment: the window goes on answering
// while it runs, shows the picture before it until it ends, and a newer
// change stops it, so that only the newest change's picture ever shows.
#include <QApplication>
#include <QDockWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>

#include "app/drawing_run.h"
#include "app/german_texts.h"
#include "app/image_control.h"
#include "headless_drawing.h"
#include "window_fixture.h"

using namespace morvanta;
using namespace morvanta::app;

namespace {

// Half a second or so of drawing on the design panel: every point walks a
// power tower of 50,000 steps.
const std::string& SlowZ() {
  static const std::string text = [] {
    std::string tower;
    for (int k = 0; k < 50000; ++k) tower += "u^";
    return "u*v+0*" + tower + "u";
  }();
  return text;
}

QImage HeadlessZ(const std::string& z) {
  return DrawnHeadless([&z](document::Scene& core) { core.values.edits = {"u", "v", z, "0", "0", "0"}; });
}

// What the image control shows.
QImage ShownPicture(TestWindow& window) { return window.MalP->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class LongDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() {
    window = StartWindow();
    SetFormulas(*window, "u", "v", "u*v");
    before = Picture(*window);
    QVERIFY(HasDrawing(before));
  }
  void cleanup() { window.reset(); }

  // A play button's step waits for the drawing under way, as the
  // animation's does, so a slow picture ends and shows before the next step
  // instead of each step stopping the one before.
  void aPlayingSliderWaitsForTheDrawing() {
    window->e3->setText("p*" + QString::fromStdString(SlowZ()));
    QTest::keyClick(window->form.get(), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(Find<QDockWidget>(*window->form, "SliderDock")->isVisible());
    // The window grew by the sliders: the slow picture is drawn again.
    DrawingRun& drawing = window->form->Drawing();
    QTRY_VERIFY_WITH_TIMEOUT(!drawing.Running(), 30000);
    auto* play = Find<QToolButton>(*window->form, "SliderPlay_p");
    auto* tick = Find<QTimer>(*window->form, "SliderPlayTimer");
    play->setChecked(true);
    tick->stop();  // its steps by hand alone
    // p from 0 in steps of 0,1 over its start range -5 to 5.
    QVERIFY(QMetaObject::invokeMethod(tick, "timeout"));
    QCOMPARE(window->e4->text(), QString("0,1"));
    QVERIFY(drawing.Running());
    QVERIFY(QMetaObject::invokeMethod(tick, "timeout"));
    QCOMPARE(window->e4->text(), QString("0,1"));
    QTRY_VERIFY_WITH_TIMEOUT(!drawing.Running(), 30000);
    QVERIFY(QMetaObject::invokeMethod(tick, "timeout"));
    QCOMPARE(window->e4->text(), QString("0,2"));
    play->setChecked(false);
  }

  void theEventLoopRunsWhileItDraws() {
    window->e3->setText(QString::fromStdString(SlowZ()));
    DrawingRun& drawing = window->form->Drawing();
    QVERIFY(drawing.Running());
    QCOMPARE(window->form->cursor().shape(), Qt::BusyCursor);
    bool fired = false;
    QTimer::singleShot(10, [&fired] { fired = true; });
    QTRY_VERIFY_WITH_TIMEOUT(fired, 1000);
    QVERIFY(drawing.Running());
    // Meanwhile the picture before it stays in view.
    QCOMPARE(ShownPicture(*window), before);

    QTRY_VERIFY_WITH_TIMEOUT(!drawing.Running(), 30000);
    QCOMPARE(window->form->cursor().shape(), Qt::ArrowCursor);
    const QImage slow = HeadlessZ(SlowZ());
    QCOMPARE(Picture(*window), slow);
    QCOMPARE(ShownPicture(*window), slow);
  }

  // Each newer change stops the long drawing; the window ends on exactly the
  // newest change's picture, and the stopped one never shows, not even late.
  void aNewerChangeStopsIt() {
    struct Case {
      const char* change;
      std::function<void(TestWindow&)> make;
      std::function<QImage()> expected;
    };
    const Case kCases[] = {
        {"typing",
         [](TestWindow& w) {
           w.e3->setFocus();
           w.e3->selectAll();
           QTest::keyClicks(w.e3, "sin(u)");
         },
         [] { return HeadlessZ("sin(u)"); }},
        {"another long formula", [](TestWindow& w) { w.e3->setText(QString::fromStdString("1+" + SlowZ())); },
         [] { return HeadlessZ("1+" + SlowZ()); }},
        // The torus, which stands still.
        {"an example", [](TestWindow& w) { Choose(w.CB3, QString::fromStdString(catalogue::ExampleNames()[1])); },
         [] { return DrawnHeadless(2, [](document::Scene&) {}); }},
        {"undo", [](TestWindow& w) { Find<QAction>(*w.form, "UndoAction")->trigger(); },
         [] { return HeadlessZ("u*v"); }},
    };
    for (const Case& c : kCases) {
      init();
      window->e3->setText(QString::fromStdString(SlowZ()));
      DrawingRun& drawing = window->form->Drawing();
      QVERIFY2(drawing.Running(), c.change);
      c.make(*window);
      QTRY_VERIFY_WITH_TIMEOUT(!drawing.Running(), 30000);
      const QImage newest = c.expected();
      QVERIFY2(Picture(*window) == newest, c.change);
      QTest::qWait(50);
      QVERIFY2(ShownPicture(*window) == newest, c.change);
    }
  }

  // Slow time steps show one after the other, each the whole frame; the
  // film stopped while a step is under way keeps the last one shown.
  void slowTimeStepsShowInOrder() {
    window->e3->setText(QString::fromStdString("t*" + SlowZ()));
    DrawingRun& drawing = window->form->Drawing();
    QTRY_COMPARE_WITH_TIMEOUT(window->L17->text(), QString("2"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(drawing.Running(), 5000);
    Find<QAction>(*window->form, "M10")->trigger();
    QVERIFY(!drawing.Running());
    QVERIFY(!window->Timer1->isActive());
    const QImage second = DrawnHeadless([](document::Scene& core) {
      core.values.edits = {"u", "v", "t*" + SlowZ(), "0", "0", "0"};
      core.values.timeIndex = 2;
    });
    QCOMPARE(Picture(*window), second);
    QCOMPARE(ShownPicture(*window), second);
  }

  void anExportWaitsForIt() {
    window->e3->setText(QString::fromStdString(SlowZ()));
    QVERIFY(window->form->Drawing().Running());
    QTemporaryDir folder;
    const QString path = folder.filePath("slow.png");
    QVERIFY(window->form->Files().ExportTo(path));
    QVERIFY(!window->form->Drawing().Running());
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), HeadlessZ(SlowZ()));
  }

  void closingStopsIt() {
    window->e3->setText(QString::fromStdString(SlowZ()));
    QVERIFY(window->form->Drawing().Running());
    window.reset();
    // Nothing is left to wait for: a drawing that ran on would show here
    // as a crash under the sanitizers.
    QTest::qWait(20);
  }

 private:
  std::unique_ptr<TestWindow> window;
  QImage before;
};

QTEST_MAIN(LongDrawingTest)
#include "long_drawing_test.moc"
