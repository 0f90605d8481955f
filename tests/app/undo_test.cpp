// "Rückgängig" and "Wiederherstellen" over the whole surface: every kind of
// change is one step, typing in one field is one step until another control
// is used, a load is one step, and Strg+Z in a field is the window's.
#include <QAction>

#include "app/german_texts.h"
#include "window_fixture.h"

using namespace morvanta::app;

namespace {

// What a file would hold, the time step aside, and what the window shows.
struct Seen {
  morvanta::catalogue::SurfaceFile surface;
  QImage picture;
  bool operator==(const Seen& other) const { return surface == other.surface && picture == other.picture; }
};

Seen SeenIn(const TestWindow& w) {
  morvanta::catalogue::SurfaceFile surface = w.form->Files().SurfaceNow();
  surface.timeStep = 0;
  return {surface, Picture(w)};
}

void Type(QLineEdit* field, const char* text) {
  field->setFocus();
  field->end(false);
  QTest::keyClicks(field, text);
}

// A drag as the mouse makes it, in several moves, each turning the surface.
void DragInMoves(QWidget* picture) {
  QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  for (const QPoint to : {QPoint(310, 205), QPoint(325, 215), QPoint(340, 230)}) {
    QMouseEvent move(QEvent::MouseMove, to, picture->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
  }
  QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, QPoint(340, 230));
}

struct Step {
  const char* what;
  void (*make)(TestWindow& w);
};
const Step kSteps[] = {
    {"typing in x", [](TestWindow& w) { Type(w.e1, "+u"); }},
    {"typing in z", [](TestWindow& w) { Type(w.e3, "*2"); }},
    {"typing in x again", [](TestWindow& w) { Type(w.e1, "+v"); }},
    {"a check box", [](TestWindow& w) { QTest::mouseClick(w.CB6, Qt::LeftButton); }},
    {"a list choice", [](TestWindow& w) { Pick(w.v7, "Orthogonalprojektion"); }},
    {"a view option", [](TestWindow& w) { Find<QAction>(*w.form, "AxesItem")->trigger(); }},
    {"a zoom", [](TestWindow& w) { QTest::mouseClick(w.S1, Qt::LeftButton); }},
    {"a drag", [](TestWindow& w) { DragInMoves(w.MalP); }},
    {"a count", [](TestWindow& w) { w.r1->setValue(12); }},
    {"an example", [](TestWindow& w) { Choose(w.CB3, QString::fromUtf8("Wellenfläche (01)")); }},
    {"black", [](TestWindow& w) { QTest::mouseClick(w.CB1, Qt::LeftButton); }},
};

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() {
    window = StartWindow();
    Choose(window->CB3, "Torus (02)");
    undo = Find<QAction>(*window->form, "UndoAction");
    redo = Find<QAction>(*window->form, "RedoAction");
  }
  void cleanup() { window.reset(); }

  // Each step undone brings back exactly what was there before it, and
  // redone what it made; at either end nothing more happens.
  void everyChangeIsOneStep() {
    std::vector<Seen> seen{SeenIn(*window)};
    for (const Step& step : kSteps) {
      step.make(*window);
      seen.push_back(SeenIn(*window));
      QVERIFY2(!(seen.back() == seen[seen.size() - 2]), step.what);
    }
    for (std::size_t k = seen.size() - 1; k-- > 0;) {
      undo->trigger();
      QVERIFY2(SeenIn(*window) == seen[k], kSteps[k].what);
    }
    // The torus loaded in init() is the first step: before it, the start.
    undo->trigger();
    QCOMPARE(window->e1->text(), QString());
    undo->trigger();
    QCOMPARE(window->e1->text(), QString());
    redo->trigger();
    QVERIFY(SeenIn(*window) == seen[0]);
    for (std::size_t k = 1; k < seen.size(); ++k) {
      redo->trigger();
      QVERIFY2(SeenIn(*window) == seen[k], kSteps[k - 1].what);
    }
    redo->trigger();
    QVERIFY(SeenIn(*window) == seen.back());
  }

  // A turn of the rotation buttons is one step from start to stop; however
  // long it runs, the history keeps its last 200 steps.
  void aRotationIsOneStepAndTheHistoryStaysSmall() {
    const double angle = window->r6->value();
    QTest::mouseClick(window->S7, Qt::LeftButton);
    for (int k = 0; k < 300; ++k) window->form->Animation().Timer2Timer();
    QTest::mouseClick(window->S7, Qt::LeftButton);
    QVERIFY(window->r6->value() != angle);
    undo->trigger();
    QCOMPARE(window->r6->value(), angle);
    undo->trigger();
    QCOMPARE(window->e1->text(), QString());  // the start, before the torus

    for (int count = 1; count <= 250; ++count) window->r1->setValue(count % 60 + 1);
    for (int k = 0; k < 260; ++k) undo->trigger();
    // The oldest step kept is the 51st of the 250 (count 51), all before it forgotten.
    QCOMPARE(window->r1->value(), 51 % 60 + 1.0);
  }

  // Undo after loading an example brings back what was typed before; a
  // change after an undo leaves nothing to redo.
  void undoAfterALoadBringsBackTheTypedWork() {
    Type(window->e1, "*u*v");
    Choose(window->CB3, QString::fromUtf8("Wellenfläche (01)"));
    undo->trigger();
    QCOMPARE(window->e1->text(), QString("(6+3*cos(u))*cos(v)*u*v"));
    window->r1->setValue(12);
    const Seen changed = SeenIn(*window);
    redo->trigger();
    QVERIFY(SeenIn(*window) == changed);
  }

  // Strg+Z in a focused field is the window's: it undoes the whole typing
  // in one go, then the field typed before, which a field's own undo could
  // not; Strg+Y and Strg+Umschalt+Z redo.
  void theKeysInAFieldGoToTheWindowsHistory() {
    Type(window->e3, "*2");
    Type(window->e1, "*u");
    QTest::keyClick(window->e1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->e1->text(), QString("(6+3*cos(u))*cos(v)"));
    QCOMPARE(window->e3->text(), QString("3*sin(u)*2"));
    QTest::keyClick(window->e1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->e3->text(), QString("3*sin(u)"));
    QTest::keyClick(window->e1, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(window->e3->text(), QString("3*sin(u)*2"));
    QTest::keyClick(window->e1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->e1->text(), QString("(6+3*cos(u))*cos(v)*u"));
  }

 private:
  std::unique_ptr<TestWindow> window;
  QAction* undo = nullptr;
  QAction* redo = nullptr;
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
