// The main window at start-up and its redraw triggers, driven as a user
// drives them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>
#include <numbers>

#include "app/combo_items.h"
#include "app/format_number.h"
#include "app/german_texts.h"
#include "app/image_control.h"
#include "app/spin_edit.h"
#include "headless_drawing.h"
#include "window_fixture.h"

using namespace morvanta;
using namespace morvanta::app;

namespace {

// Compares red, green and blue only, since the mask drops the alpha byte. An image without pixels
// passes, because neither loop runs, so a true result does not prove that something was painted.
bool AllOneColor(const QImage& image, QRgb color) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != (color & 0xFFFFFF)) return false;
  return true;
}

}  // namespace

// Each test gets its own window from init, so formulas, scale and a running timer never carry over
// from one test to the next. Expected pictures mostly come from DrawnHeadless, which starts from
// the start-up values and applies just the changes named in its callback.
class Form3dTest : public QObject {
  Q_OBJECT

 private slots:
  // The German texts go in once, before the first window is built; the tests compare list items,
  // messages and number formats with German wording.
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() { window = StartWindow(); }
  // Qt Test runs this after a failed check too, so a test that stops early still gives up its
  // window.
  void cleanup() { window.reset(); }

  void startsBlankWithTheDefaults() {
    QCOMPARE(window->form->windowTitle(), QString("Morvanta"));
    QCOMPARE(window->form->centralWidget()->size(), QSize(1018, 754));
    QCOMPARE(window->P1->size(), QSize(1018, 527));
    // The drawing starts one pixel in from the panel's left and top and ends flush with it on the
    // right and bottom: 1 + 1017 = 1018 and 1 + 526 = 527.
    QCOMPARE(window->MalP->geometry(), QRect(1, 1, 1017, 526));
    QVERIFY(window->form->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(window->form->windowFlags() & Qt::WindowMinimizeButtonHint));

    // No formulas have been read successfully yet, so the scene has no valid settings to draw from
    // and the picture area is plain white.
    QVERIFY(!window->form->Scene().Settings().valid);
    QVERIFY(AllOneColor(Shown(*window), qRgb(255, 255, 255)));
    QCOMPARE(window->v7->currentText(), QString("Zentralperspektive"));
    QCOMPARE(window->v8->currentText(), QString("nach x-Werten"));
    QCOMPARE(window->CB4->currentText(), QString("Rot-Gelb"));
    QCOMPARE(window->L9->text(), QString("50"));
    QCOMPARE(window->form->Scene().Settings().sizeFactor, 50.0);
    QVERIFY(!window->Timer1->isActive());
    QVERIFY(!window->Timer2->isActive());
    QCOMPARE(window->CB3->currentIndex(), -1);
    QCOMPARE(window->CB3->currentText(), QString());

    const QStringList presets = {"2*pi", "pi", "pi/2", "1", "pi/4", "0", "-pi/4", "-1", "-pi/2", "-pi", "-2*pi"};
    // RangeBox counts from 1. All six boxes offer the same presets in the same order and differ
    // only in the text they start with.
    for (int n = 1; n <= 6; ++n) {
      QComboBox* box = window->RangeBox(n);
      QStringList items;
      for (int k = 0; k < box->count(); ++k) items << box->itemText(k);
      QCOMPARE(items, presets);
      QCOMPARE(box->currentText(), QString(n <= 3 ? "-pi" : "pi"));
    }
  }

  void spinEditsKeepTheirLimits() {
    struct Case {
      SpinEdit* spin;
      double set, kept;
    };
    // The cases run in order on one window. They cover values past either limit, and 12.4 twice:
    // r1 holds whole numbers and rounds it to 12, while r5 keeps the fraction.
    const Case cases[] = {{window->r1, 75, 60},   {window->r2, 0, 1},     {window->r3, 101, 100},
                          {window->r4, 400, 360}, {window->r6, -5, 0},    {window->rx2, 5000, 1000},
                          {window->rx2, 0, 1},    {window->r1, 12.4, 12}, {window->r5, 12.4, 12.4}};
    for (const Case& c : cases) {
      c.spin->setValue(c.set);
      QCOMPARE(c.spin->value(), c.kept);
    }
    // The counts take no typing, only steps.
    window->r1->setValue(20);
    QTest::keyClicks(window->r1, "7");
    QCOMPARE(window->r1->value(), 20.0);
    QTest::keyClick(window->r1, Qt::Key_Up);
    QCOMPARE(window->r1->value(), 21.0);
    // Unlike r1, this one accepts typing. The old text is selected first so that the 5 replaces it
    // instead of joining its digits.
    window->r4->selectAll();
    QTest::keyClicks(window->r4, "5");
    QCOMPARE(window->r4->value(), 5.0);
  }

  void typingAFormulaRedrawsWhenItCompiles() {
    SetFormulas(*window, "u", "v", "u*v");
    const QImage before = Picture(*window);
    QVERIFY(HasDrawing(before));
    window->e3->setFocus();
    window->e3->selectAll();
    // "s", "si" and "sin" do not compile: the last picture stays.
    QTest::keyClicks(window->e3, "sin");
    // A failed read marks the settings invalid but does not clear the picture, so the two have to
    // be checked separately.
    QVERIFY(!window->form->Scene().Settings().valid);
    QCOMPARE(Picture(*window), before);
    QTest::keyClicks(window->e3, "(u)");
    QCOMPARE(window->e3->text(), QString("sin(u)"));
    QVERIFY(window->form->Scene().Settings().valid);
    // Comparing with a fresh drawing of sin(u) shows that nothing of the earlier u*v is left in
    // the picture.
    QCOMPARE(Picture(*window), DrawnHeadless([](document::Scene& core) { Formulas(core, "sin(u)"); }));
  }

  void viewOptionsRedrawWithoutARead() {
    SetFormulas(*window, "u", "v", "u*v");
    {
      // A text the next read would refuse, put in without a change event:
      // as long as nothing reads, the drawings go on.
      const QSignalBlocker quiet(window->e1);
      // The blocker lasts only to the end of this inner block; later changes to the field signal
      // again.
      window->e1->setText("sin");
    }
    Choose(window->v7, "Kavalierperspektive");
    render::ViewValues view;
    view.projection = 2;
    // The view is captured by reference, so changes made to it further down apply to later calls.
    // Each call copies it into a new scene, together with the angle in degrees for spins[4].
    const auto drawnWith = [&view](double angleY) {
      return DrawnHeadless([&](document::Scene& core) {
        Formulas(core, "u*v");
        core.values.view = view;
        core.values.spins[4] = angleY;
      });
    };
    // The field now says "sin", yet the expected drawing uses "u": the match shows that the new
    // projection was applied to the formulas of the last read.
    QCOMPARE(Picture(*window), drawnWith(0));
    QCOMPARE(ItemIndex(*window->v7), 2);
    // A typed text chooses an item only when it is that item's text.
    window->v8->setEditText("nach x");
    QCOMPARE(ItemIndex(*window->v8), -1);
    window->v8->setEditText("nach y-Werten");
    QCOMPARE(ItemIndex(*window->v8), 1);
    QTest::mouseClick(window->CB6, Qt::LeftButton);
    QVERIFY(window->CB6->isChecked());
    // These two values mirror what was just set in the window: item 1 chosen by typing its full
    // text, and the check box switched on.
    view.coloring = 1;
    view.gridOnly = true;
    QCOMPARE(Picture(*window), drawnWith(0));
    QTest::keyClick(window->r5, Qt::Key_Up);
    // One step up is one degree in the control, while the settings hold radians, hence pi / 180.
    QCOMPARE(window->form->Scene().Settings().angleY, std::numbers::pi / 180);
    QCOMPARE(Picture(*window), drawnWith(1));
    // Still valid, which proves that none of the changes above read the fields: the "sin" put in
    // quietly would have failed the read.
    QVERIFY(window->form->Scene().Settings().valid);

    // Once a read has failed, neither a view option nor a zoom draws.
    window->e2->setText("sin");
    // Taken after the failed read, which leaves the old picture standing. The projection, zoom and
    // check box that follow must not alter it.
    const QImage last = Picture(*window);
    Choose(window->v7, "Orthogonalprojektion");
    QTest::mouseClick(window->S1, Qt::LeftButton);
    QTest::mouseClick(window->CB5, Qt::LeftButton);
    QCOMPARE(Picture(*window), last);
  }

  void zoomCommandsScaleByFivePercent() {
    SetFormulas(*window, "u", "v", "u*v");
    // One step multiplies the scale by 1.05: 50 becomes 52.5, and the next step 55.125, shown as
    // 55,1.
    QTest::mouseClick(window->S1, Qt::LeftButton);
    QCOMPARE(window->L9->text(), QString("52,5"));
    QCOMPARE(Picture(*window), DrawnHeadless([](document::Scene& core) {
               Formulas(core, "u*v");
               core.renderer.SetScale(50 * 1.05);
             }));
    window->M13->trigger();
    QCOMPARE(window->L9->text(), QString("55,1"));
    QTest::mouseClick(window->S2, Qt::LeftButton);
    window->M14->trigger();
    QCOMPARE(window->L9->text(), QString("50"));
    // Zooming out divides by 1.05 rather than multiplying by 0.95, so equal steps in and out
    // cancel. From 50 it gives 47.619, shown as 47,6. QCOMPARE on doubles allows for the rounding
    // left by the steps.
    window->M14->trigger();
    QCOMPARE(window->L9->text(), QString("47,6"));
    QCOMPARE(window->form->Scene().Settings().sizeFactor, 50 / 1.05);
  }

  // "Einpassen" in "Steuerung" shows the fitted scale as the zoom commands
  // show theirs, and redraws; without a surface it leaves everything as it is.
  void fitShowsTheScaleAndRedraws() {
    QAction* M15 = Find<QAction>(*window->form, "M15");
    QVERIFY(Find<QMenu>(*window->form, "M23")->actions().contains(M15));
    // The trailing plus keeps the formula from compiling, so there is no surface to fit and the
    // scale must stay at 50.
    SetFormulas(*window, "u/10", "v/10", "u*v+");
    M15->trigger();
    QCOMPARE(window->L9->text(), QString("50"));
    QVERIFY(!HasDrawing(Picture(*window)));

    SetFormulas(*window, "u/10", "v/10", "u*v/100");
    M15->trigger();
    const double scale = window->form->Scene().Settings().sizeFactor;
    // With x and y a tenth of u and v, the surface is small, so fitting it needs more than ten
    // times the starting scale of 50.
    QVERIFY(scale > 500);
    QCOMPARE(window->L9->text(), FormatNumber(scale, 1));
    // The edits are set directly here because Formulas always puts in plain u and v.
    QCOMPARE(Picture(*window), DrawnHeadless([scale](document::Scene& core) {
               core.values.edits = {"u/10", "v/10", "u*v/100", "0", "0", "0"};
               core.renderer.SetScale(scale);
             }));
    // A second fit must give the same scale: the result depends on the surface and not on the
    // scale in force before.
    M15->trigger();
    QCOMPARE(window->form->Scene().Settings().sizeFactor, scale);
  }

  // Three hundred steps in draw a surface far larger than the picture; as
  // many out come back to the start.
  void zoomThreeHundredStepsEachWay() {
    SetFormulas(*window, "u", "v", "u*v");
    const QImage start = Picture(*window);
    for (int i = 0; i < 300; ++i) QTest::mouseClick(window->S1, Qt::LeftButton);
    // 1.05 to the power of 300 is about 2.27 million, which takes the scale from 50 to about 114
    // million.
    QVERIFY(window->form->Scene().Settings().sizeFactor > 1e8);
    QVERIFY(HasDrawing(Picture(*window)));
    for (int i = 0; i < 300; ++i) QTest::mouseClick(window->S2, Qt::LeftButton);
    QCOMPARE(window->L9->text(), QString("50"));
    // The label shows a rounded scale; the equal picture is the stricter sign that the steps back
    // undid the steps in.
    QCOMPARE(Picture(*window), start);
  }

  void blackBackgroundRereadsAndFillsTheBorder() {
    SetFormulas(*window, "u", "v", "u*v");
    QTest::mouseClick(window->CB1, Qt::LeftButton);
    QCOMPARE(window->form->Scene().Settings().backgroundColor, 0u);
    QCOMPARE(window->P1->palette().color(QPalette::Window), QColor(Qt::black));
    // Shown covers the panel with its border, whereas Picture is the drawing alone, so the
    // background is checked in both.
    const QImage shown = Shown(*window);
    QCOMPARE(shown.pixel(0, 0) & 0xFFFFFF, 0u);  // the panel's border
    QCOMPARE(Picture(*window).pixel(5, 5) & 0xFFFFFF, 0u);
    // Without a picture the image shows the panel: black too.
    window->e1->setText("sin");
    // Both edits are needed. The broken formula alone would leave the old picture standing;
    // changing a constant clears it first, and the failed read then draws nothing new.
    window->e4->setText("1");
    QVERIFY(Picture(*window).isNull());
    QVERIFY(AllOneColor(Shown(*window), qRgb(0, 0, 0)));
    // The formula must compile again before the background is switched back, otherwise there would
    // be no picture whose pixel could be checked.
    window->e1->setText("u");
    QTest::mouseClick(window->CB1, Qt::LeftButton);
    QCOMPARE(window->form->Scene().Settings().backgroundColor, 0xFFFFFFu);
    QCOMPARE(Shown(*window).pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(Picture(*window).pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
  }

  void constantsClearTheImageBeforeTheRedraw() {
    SetFormulas(*window, "u", "v", "p*u*v");
    QTest::keyClicks(window->e4, "2");  // "02"
    QCOMPARE(window->form->Scene().Settings().p, 2.0);
    QCOMPARE(Picture(*window), DrawnHeadless([](document::Scene& core) {
               Formulas(core, "p*u*v");
               core.values.edits[3] = "02";
             }));
    // With a formula that does not compile, editing q leaves the image empty.
    window->e1->setText("sin");
    // The broken formula by itself keeps the picture; only the constant edited next removes it.
    QVERIFY(HasDrawing(Picture(*window)));
    QTest::keyClicks(window->e5, "3");
    QVERIFY(Picture(*window).isNull());
    QVERIFY(AllOneColor(Shown(*window), qRgb(255, 255, 255)));
  }

  void aTermFaultIsShownAndNothingDrawsFromTheHalfRead() {
    SetFormulas(*window, "u", "v", "p*u*v");
    QVERIFY(HasDrawing(Picture(*window)));
    // Set up before the faulty text goes in, so that it is already watching when the message box
    // appears during setText.
    MessageBoxWatcher watcher;
    window->e4->setText("expp(2)");
    QVERIFY(watcher.seen);
    QCOMPARE(watcher.icon, QMessageBox::Critical);
    QCOMPARE(watcher.text, QString("Logarithmus von 0"));
    QVERIFY(!window->form->Scene().Settings().valid);
    QVERIFY(Picture(*window).isNull());
    // A view option and a zoom must not bring back a drawing from settings that were only partly
    // read.
    QTest::mouseClick(window->CB6, Qt::LeftButton);
    QTest::mouseClick(window->S1, Qt::LeftButton);
    QVERIFY(Picture(*window).isNull());
    // A good text reads and draws again.
    window->e4->setText("2");
    QVERIFY(window->form->Scene().Settings().valid);
    QVERIFY(HasDrawing(Picture(*window)));
  }

  void spaceTypesABlankInTextsAndStepsElsewhere() {
    // A formula with t runs the animation; a single step shows in L17.
    SetFormulas(*window, "u", "v", "sin(u+t)");
    QVERIFY(window->Timer1->isActive());
    for (QWidget* text : {static_cast<QWidget*>(window->e1), static_cast<QWidget*>(window->v1)}) {
      text->setFocus();
      // Moves the cursor behind the text and drops any selection, so the blank is appended instead
      // of replacing what was there.
      QTest::keyClick(text, Qt::Key_End);
      QTest::keyClick(text, Qt::Key_Space);
      QCOMPARE(window->L17->text(), QString("0"));
      // A single step would have stopped the timer and raised the count, so both checks show that
      // the blank went into the text only.
      QVERIFY(window->Timer1->isActive());
    }
    QCOMPARE(window->e1->text(), QString("u "));
    QCOMPARE(window->v1->currentText(), QString("-pi "));

    // A check box's Space is its own (keyboard_test); a spin edit and the
    // clicked picture have no use for it.
    window->r4->setFocus();
    QTest::keyClick(window->r4, Qt::Key_Space);
    QVERIFY(!window->Timer1->isActive());
    QCOMPARE(window->L17->text(), QString("1"));
    // The click gives the picture the keyboard focus, so the key that follows is sent to a focused
    // control.
    QTest::mouseClick(window->MalP, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QTest::keyClick(window->MalP, Qt::Key_Space);
    QCOMPARE(window->L17->text(), QString("2"));
  }

  void f2AndEscWorkFromATextField() {
    SetFormulas(*window, "u", "v", "sin(u+t)");
    window->e3->setFocus();
    QTest::keyClick(window->e3, Qt::Key_F2);
    QVERIFY(!window->Timer1->isActive());
    // The typed surface was never saved: closing asks first.
    OnNextDialog([](QWidget* question) { Click(question, "Verwerfen"); });
    // The handler for the question has to be in place before this key, as closing waits for an
    // answer.
    QTest::keyClick(window->e3, Qt::Key_Escape);
    QVERIFY(!window->form->isVisible());
  }

  void maximisingEnlargesTheDrawing() {
    SetFormulas(*window, "u", "v", "u*v");
    window->form->showMaximized();
    // The size change arrives through the event loop some time after the call, so the check is
    // repeated until it holds.
    QTRY_VERIFY(window->P1->width() > 1018);
    QCOMPARE(window->MalP->size(), window->P1->size() - QSize(1, 1));
    QCOMPARE(Picture(*window).size(), window->MalP->size());
    QVERIFY(HasDrawing(Picture(*window)));
    window->form->showNormal();
    QTRY_COMPARE(window->P1->size(), QSize(1018, 527));
    QCOMPARE(Picture(*window).size(), QSize(1017, 526));
  }

  // The border can be dragged: the drawing follows as when maximised, and a
  // resize that leaves the drawing panel as it is reads nothing.
  void draggingTheBorderResizesTheDrawing() {
    SetFormulas(*window, "u", "v", "u*v");
    const QSize design = window->form->size();
    window->form->resize(design + QSize(100, 50));
    // The panel takes all of the growth: 1018 + 100 by 527 + 50.
    QTRY_COMPARE(window->P1->size(), QSize(1118, 577));
    // Gives late events time to arrive, so the checks below would notice if the window went back
    // to its old size.
    QTest::qWait(50);
    QCOMPARE(window->form->size(), design + QSize(100, 50));
    QCOMPARE(window->MalP->size(), QSize(1117, 576));
    QCOMPARE(Picture(*window).size(), QSize(1117, 576));
    QVERIFY(HasDrawing(Picture(*window)));

    {
      const QSignalBlocker quiet(window->e1);
      window->e1->setText("sin");
    }
    // The old and the new size are the same. Had the panel read the fields on this event, the
    // "sin" put in quietly would have made the settings invalid.
    QResizeEvent same(window->P1->size(), window->P1->size());
    QApplication::sendEvent(window->P1, &same);
    QVERIFY(window->form->Scene().Settings().valid);

    // Narrower than the design, the inputs would be cut off; lower, the
    // drawing area gives way.
    window->form->resize(design - QSize(200, 100));
    // The width stops at the design's, while the height shrinks by the full 100, all taken from
    // the panel: 527 - 100 = 427.
    QTRY_COMPARE(window->form->size(), design - QSize(0, 100));
    QCOMPARE(window->P1->size(), QSize(1018, 427));
  }

  void qtTextsAreGerman() {
    // The caller owns the menu that Qt creates here, so the unique_ptr deletes it. Its entries are
    // Qt's own and test Qt's translation, not the window's.
    std::unique_ptr<QMenu> menu(window->e1->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    QVERIFY2(texts.join('|').contains("Rückgängig"), qPrintable(texts.join('|')));
    QCOMPARE(window->M12->shortcut().toString(QKeySequence::NativeText), QString("Leertaste"));
  }

 private:
  std::unique_ptr<TestWindow> window;
};

// Creates a full QApplication, which widgets need, before it runs the tests.
QTEST_MAIN(Form3dTest)
#include "form3d_test.moc"
