// The time animation (F2, Space, Timer1) and the continuous rotation (S7 to
// S9, Timer2). Timer ticks are run by calling their handlers, so the steps
// are counted exactly.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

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
    // Keys go where the focus is; a check box leaves Space to the shortcut.
    window->CB2->setFocus();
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
    window->CB2->setFocus();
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
    QCOMPARE(window->Timer1->interval(), 1);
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
