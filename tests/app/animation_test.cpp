// The time animation (F2, Space, Timer1) and the continuous rotation (S7 to
// S9, Timer2). Timer ticks are run by calling their handlers, so the steps
// are counted exactly.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "app/frame_pacing.h"
#include "app/spin_edit.h"
#include "headless_drawing.h"
#include "window_fixture.h"

using namespace morvanta;
using namespace morvanta::app;

class AnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window = StartWindow();
    // Keys go where the focus is; the picture leaves Space to the shortcut.
    window->MalP->setFocus();
  }
  void cleanup() { window.reset(); }

  // "Simulation" is marked, as the menu opens, while the time runs: started
  // by a read, stopped and started by F2 and by the item itself.
  void simulationIsMarkedWhileTheTimeRuns() {
    auto* menu = Find<QMenu>(*window->form, "M23");
    auto* simulation = Find<QAction>(*window->form, "M10");
    const auto marked = [&] {
      menu->popup(window->form->mapToGlobal(QPoint(60, 10)));
      const bool checked = simulation->isChecked();
      menu->hide();
      return checked;
    };
    SetFormulas(*window, "u", "v", "u*v");
    QVERIFY(!marked());
    window->e3->setText("sin(u+t)");
    QVERIFY(window->Timer1->isActive());
    QVERIFY(marked());
    window->MalP->setFocus();
    Press(Qt::Key_F2);
    QVERIFY(!window->Timer1->isActive());
    QVERIFY(!marked());
    simulation->trigger();
    QVERIFY(window->Timer1->isActive());
    QVERIFY(marked());
    simulation->trigger();
    QVERIFY(!window->Timer1->isActive());
    QVERIFY(!marked());
  }

  void withoutTimeF2AndSpaceDoNothing() {
    SetFormulas(*window, "u", "v", "u*v");
    const QImage drawn = Picture(*window);
    Press(Qt::Key_F2);
    QVERIFY(!window->Timer1->isActive());
    Press(Qt::Key_Space);
    QVERIFY(!window->Timer1->isActive());
    QCOMPARE(window->L17->text(), QString("0"));
    QCOMPARE(Picture(*window), drawn);
  }

  void timeStepsRunThroughTheRangeAndStartOver() {
    SetFormulas(*window, "u", "v", "sin(u+t)");
    window->r3->setValue(2);  // steps 0, 1, 2
    QVERIFY(window->Timer1->isActive());
    QCOMPARE(window->form->Animation().Period(), 1);
    const QImage step0 = Picture(*window);

    // Space stops the animation and shows the next step.
    Press(Qt::Key_Space);
    QVERIFY(!window->Timer1->isActive());
    QCOMPARE(window->L17->text(), QString("1"));
    QCOMPARE(Picture(*window), DrawnHeadless([](document::Scene& core) {
               Formulas(core, "sin(u+t)");
               core.values.spins[2] = 2;
               core.values.timeIndex = 1;
             }));
    Press(Qt::Key_Space);
    QCOMPARE(window->L17->text(), QString("2"));

    // F2 at the last step shows step 0 first, then runs.
    Press(Qt::Key_F2);
    QCOMPARE(window->L17->text(), QString("0"));
    QCOMPARE(Picture(*window), step0);
    QVERIFY(window->Timer1->isActive());
    const char* kCycle[] = {"1", "2", "0", "1"};
    for (const char* caption : kCycle) {
      window->form->Animation().Abspielen();
      QCOMPARE(window->L17->text(), QString(caption));
    }

    // Stopping keeps the picture and the caption; the next run starts over.
    const QImage step1 = Picture(*window);
    Press(Qt::Key_F2);
    QVERIFY(!window->Timer1->isActive());
    QCOMPARE(window->L17->text(), QString("1"));
    QCOMPARE(Picture(*window), step1);
    Press(Qt::Key_F2);
    QVERIFY(window->Timer1->isActive());
    window->form->Animation().Abspielen();
    QCOMPARE(window->form->Scene().Settings().timeIndex, 1);
  }

  void speedChangesWithoutARedraw() {
    SetFormulas(*window, "u", "v", "sin(u+t)");
    const QImage drawn = Picture(*window);
    window->rx2->setValue(500);
    QVERIFY(window->Timer1->isActive());
    QCOMPARE(window->Timer1->interval(), 500);
    QCOMPARE(Picture(*window), drawn);
  }

  // A timer waits at least one frame of the screen; a longer period is kept.
  void pacedIntervalIsAtLeastOneFrame_data() {
    QTest::addColumn<int>("period");
    QTest::addColumn<double>("refreshRate");
    QTest::addColumn<int>("interval");
    QTest::newRow("1 ms at 60 Hz") << 1 << 60.0 << 17;
    QTest::newRow("1 ms at 144 Hz") << 1 << 144.0 << 7;
    QTest::newRow("1 ms at 50 Hz") << 1 << 50.0 << 20;
    QTest::newRow("1 ms, rate unknown") << 1 << 0.0 << 17;
    QTest::newRow("1 ms, rate negative") << 1 << -1.0 << 17;
    QTest::newRow("rotation at 60 Hz") << 10 << 60.0 << 17;
    QTest::newRow("rotation at 120 Hz") << 10 << 120.0 << 10;
    QTest::newRow("one frame") << 17 << 60.0 << 17;
    QTest::newRow("one past a frame") << 18 << 60.0 << 18;
    QTest::newRow("500 ms") << 500 << 60.0 << 500;
  }
  void pacedIntervalIsAtLeastOneFrame() {
    QFETCH(int, period);
    QFETCH(double, refreshRate);
    QFETCH(int, interval);
    QCOMPARE(PacedInterval(period, refreshRate), interval);
  }

  // Both timers of the window wait one frame of its screen at the shortest
  // period; the period set stays as it was.
  void timersAreShownAtTheScreensPace() {
    const int frame = FrameTime(window->MalP->screen()->refreshRate());
    QVERIFY(frame > 1);
    SetFormulas(*window, "u", "v", "sin(u+t)");
    QCOMPARE(window->rx2->value(), 1.0);
    QCOMPARE(window->form->Animation().Period(), 1);
    QCOMPARE(window->Timer1->interval(), frame);
    Press(Qt::Key_F2);
    Press(Qt::Key_F2);
    QCOMPARE(window->Timer1->interval(), frame);
    window->rx2->setValue(2);
    QCOMPARE(window->Timer1->interval(), frame);

    SetFormulas(*window, "u", "v", "u*v");
    QTest::mouseClick(window->S7, Qt::LeftButton);
    QVERIFY(window->Timer2->isActive());
    QCOMPARE(window->Timer2->interval(), frame);
  }

  // Run by the real timer, the steps come one a frame at most, in order,
  // none skipped.
  void pacedStepsComeInOrder() {
    SetFormulas(*window, "u", "v", "sin(u+t)");
    window->r3->setValue(4);  // steps 0 to 4
    QVERIFY(window->Timer1->isActive());
    std::vector<int> steps;
    connect(window->Timer1, &QTimer::timeout, this,
            [&] { steps.push_back(window->form->Scene().Settings().timeIndex); });
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(400);
    const qint64 elapsed = clock.elapsed();
    window->Timer1->stop();
    QVERIFY2(steps.size() >= 3, qPrintable(QString("%1 steps").arg(steps.size())));
    const int frame = FrameTime(window->MalP->screen()->refreshRate());
    QVERIFY2(static_cast<qint64>(steps.size()) <= elapsed / frame + 2,
             qPrintable(QString("%1 steps in %2 ms").arg(steps.size()).arg(elapsed)));
    for (size_t k = 1; k < steps.size(); ++k) QCOMPARE(steps[k], (steps[k - 1] + 1) % 5);
  }

  void rotationTurnsOneAxisByTwoDegrees() {
    SetFormulas(*window, "u", "v", "u*v");
    QTest::mouseClick(window->S7, Qt::LeftButton);
    QVERIFY(window->Timer2->isActive());
    QCOMPARE(window->form->Animation().RotationAxis(), 3);
    QVERIFY(window->S7->isChecked());
    QVERIFY(window->S7->isVisible());
    QVERIFY(!window->S8->isVisible());
    QVERIFY(!window->S9->isVisible());

    for (int tick = 1; tick <= 180; ++tick) {
      window->form->Animation().Timer2Timer();
      QCOMPARE(window->r6->value(), 2.0 * tick);
      if (tick == 1)
        QCOMPARE(Picture(*window), DrawnHeadless([](document::Scene& core) {
                   Formulas(core, "u*v");
                   core.values.spins[5] = 2;
                 }));
    }
    window->form->Animation().Timer2Timer();
    QCOMPARE(window->r6->value(), 2.0);
    window->r6->setValue(359);
    window->form->Animation().Timer2Timer();
    QCOMPARE(window->r6->value(), 1.0);
    QCOMPARE(window->r4->value(), 0.0);

    QTest::mouseClick(window->S7, Qt::LeftButton);
    QVERIFY(!window->Timer2->isActive());
    QCOMPARE(window->form->Animation().RotationAxis(), 0);
    QVERIFY(!window->S7->isChecked());
    QVERIFY(window->S8->isVisible());
    QVERIFY(window->S9->isVisible());
  }

  // Each rotation button turns its own angle and leaves the other two.
  void eachRotationButtonTurnsItsOwnAngle_data() {
    QTest::addColumn<int>("axis");
    QTest::newRow("S9: X") << 1;
    QTest::newRow("S8: Y") << 2;
    QTest::newRow("S7: Z") << 3;
  }
  void eachRotationButtonTurnsItsOwnAngle() {
    QFETCH(int, axis);
    SetFormulas(*window, "u", "v", "u*v");
    QTest::mouseClick(window->RotationButton(axis), Qt::LeftButton);
    QCOMPARE(window->form->Animation().RotationAxis(), axis);
    for (int tick = 0; tick < 3; ++tick) window->form->Animation().Timer2Timer();
    const std::array angles{window->r4, window->r5, window->r6};
    for (int turned = 1; turned <= 3; ++turned) QCOMPARE(angles[turned - 1]->value(), turned == axis ? 6.0 : 0.0);
    QTest::mouseClick(window->RotationButton(axis), Qt::LeftButton);
    QVERIFY(!window->Timer2->isActive());
  }

  void rotationStopsAtItsFirstTickWhileTimeRuns() {
    SetFormulas(*window, "u", "v", "sin(u+t)");
    QTest::mouseClick(window->S9, Qt::LeftButton);
    QVERIFY(window->Timer2->isActive());
    window->form->Animation().Timer2Timer();
    QVERIFY(!window->Timer2->isActive());
    QVERIFY(window->Timer1->isActive());
    QCOMPARE(window->r4->value(), 0.0);
    for (QToolButton* button : {window->S7, window->S8, window->S9}) {
      QVERIFY(button->isVisible());
      QVERIFY(!button->isChecked());
    }
  }

 private:
  void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(AnimationTest)
#include "animation_test.moc"
