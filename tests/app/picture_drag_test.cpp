// The mouse and the keys on the picture: a drag and the arrows turn the
// surface through the angle spin edits, the wheel and + and - zoom, and
// Ctrl++ and Ctrl+- zoom as the commands do.
#include <QSignalSpy>
#include <QWheelEvent>

#include "app/german_texts.h"
#include "document/scene.h"
#include "window_fixture.h"

using namespace morvanta;
using namespace morvanta::app;

namespace {

// A move of the pointer with the left button held, as the window system
// reports it, with the keyboard modifiers of that moment.
void DragTo(QWidget* picture, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent move(QEvent::MouseMove, to, picture->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
  QApplication::sendEvent(picture, &move);
}

// A turn of the wheel by `eighths` of a degree (120 a notch) over the picture's centre.
void Wheel(QWidget* picture, int eighths) {
  const QPointF centre = QRectF(picture->rect()).center();
  QWheelEvent wheel(centre, picture->mapToGlobal(centre), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(picture, &wheel);
}

// The window's surface drawn without a window, at the same angles and scale.
QImage DrawnHeadless(const QString& z, double angleX, double angleY, double angleZ, double scale) {
  document::Scene core;
  core.values.edits = {"u", "v", z.toStdString(), "0", "0", "0"};
  core.values.spins[3] = angleX;
  core.values.spins[4] = angleY;
  core.values.spins[5] = angleZ;
  core.renderer.SetScale(scale);
  core.ReadAndDraw();
  return render_qt::ImageOf(core.renderer.Picture()).copy();
}

}  // namespace

class PictureDragTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() { window = StartWindow(); }
  void cleanup() { window.reset(); }

  void dragTurnsThroughTheAngleFields() {
    SetFormulas(*window, "u", "v", "u*v");
    QWidget* picture = window->MalP;
    QCOMPARE(picture->cursor().shape(), Qt::OpenHandCursor);
    QSignalSpy turnedX(window->r4, &SpinEdit::valueChanged);
    QSignalSpy turnedY(window->r5, &SpinEdit::valueChanged);
    QSignalSpy turnedZ(window->r6, &SpinEdit::valueChanged);

    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QCOMPARE(picture->cursor().shape(), Qt::ClosedHandCursor);
    // Right turns about Z, down about X: a degree for two pixels.
    DragTo(picture, QPoint(340, 200));
    QCOMPARE(window->r6->value(), 20.0);
    QCOMPARE(turnedZ.count(), 1);
    turnedZ.clear();
    DragTo(picture, QPoint(341, 230));
    QCOMPARE(window->r4->value(), 15.0);
    QCOMPARE(window->r6->value(), 20.5);
    QCOMPARE(window->r6->text(), QString("20,5"));
    // Two angles turned in one move, and the change handler ran once.
    QCOMPARE(turnedX.count() + turnedY.count() + turnedZ.count(), 1);
    // With Shift, right turns about Y.
    DragTo(picture, QPoint(351, 230), Qt::ShiftModifier);
    QCOMPARE(window->r5->value(), 5.0);
    QCOMPARE(window->r6->value(), 20.5);
    // Below 0 the circle comes in from its end, as the rotation wraps past 360.
    DragTo(picture, QPoint(291, 230));
    QCOMPARE(window->r6->value(), 350.5);
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, QPoint(291, 230));
    QCOMPARE(picture->cursor().shape(), Qt::OpenHandCursor);
    // After the release the pointer moves freely.
    DragTo(picture, QPoint(400, 300));
    QCOMPARE(window->r6->value(), 350.5);

    // The picture is the one the angle fields give.
    QCOMPARE(Picture(*window), DrawnHeadless("u*v", 15, 5, 350.5, 50));
  }

  void wheelZoomsByTenPercentANotch() {
    SetFormulas(*window, "u", "v", "u*v");
    const QImage start = Picture(*window);
    Wheel(window->MalP, 120);
    QCOMPARE(window->L9->text(), QString("55"));
    QCOMPARE(window->form->Scene().Settings().sizeFactor, 50 * 1.1);
    QCOMPARE(Picture(*window), DrawnHeadless("u*v", 0, 0, 0, 50 * 1.1));
    // A fine wheel adds up its parts to notches.
    for (int k = 0; k < 3; ++k) Wheel(window->MalP, -80);
    QCOMPARE(window->form->Scene().Settings().sizeFactor, 50 * 1.1 / 1.1 / 1.1);
    QCOMPARE(window->L9->text(), QString("45,5"));
    Wheel(window->MalP, 120);
    QCOMPARE(window->L9->text(), QString("50"));

    // Ctrl++ and Ctrl+- are further shortcuts of the zoom commands.
    QTest::keyClick(window->form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window->L9->text(), QString("52,5"));
    QTest::keyClick(window->form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(window->form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window->L9->text(), QString("47,6"));
  }

  // Clicked, the picture turns with the arrows by the rotation's step, as a
  // drag turns (right about Z, down about X), and zooms with + and - as the
  // wheel does; the keys go where the focus is.
  void keysTurnAndZoomTheClickedPicture() {
    SetFormulas(*window, "u", "v", "u*v");
    window->e1->setFocus();
    PressFocused(Qt::Key_Right);
    QCOMPARE(window->r6->value(), 0.0);
    QTest::mouseClick(window->MalP, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QCOMPARE(QApplication::focusWidget(), window->MalP);

    struct Step {
      Qt::Key key;
      double x, z;
    };
    const Step kSteps[] = {
        {Qt::Key_Right, 0, 2},  {Qt::Key_Right, 0, 4},  {Qt::Key_Left, 0, 2}, {Qt::Key_Left, 0, 0},
        {Qt::Key_Left, 0, 358}, {Qt::Key_Down, 2, 358}, {Qt::Key_Up, 0, 358}, {Qt::Key_Up, 358, 358},
    };
    for (const Step& step : kSteps) {
      PressFocused(step.key);
      QCOMPARE(window->r4->value(), step.x);
      QCOMPARE(window->r5->value(), 0.0);
      QCOMPARE(window->r6->value(), step.z);
    }
    QCOMPARE(Picture(*window), DrawnHeadless("u*v", 358, 0, 358, 50));

    PressFocused(Qt::Key_Plus);
    QCOMPARE(window->L9->text(), QString("55"));
    QCOMPARE(Picture(*window), DrawnHeadless("u*v", 358, 0, 358, 50 * 1.1));
    PressFocused(Qt::Key_Minus);
    PressFocused(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(window->form->Scene().Settings().sizeFactor, 50 * 1.1 / 1.1 / 1.1);
    QCOMPARE(window->L9->text(), QString("45,5"));
    QCOMPARE(QApplication::focusWidget(), window->MalP);
  }

  // The drag goes through the angle fields' change handler, which draws
  // without a read: a running time animation and rotation go on.
  void timersRunOnWhileDragging() {
    SetFormulas(*window, "u", "v", "sin(u+t)");
    QVERIFY(window->Timer1->isActive());
    QTest::mousePress(window->MalP, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    DragTo(window->MalP, QPoint(320, 210));
    QVERIFY(window->Timer1->isActive());
    QTest::mouseRelease(window->MalP, Qt::LeftButton, Qt::NoModifier, QPoint(320, 210));

    SetFormulas(*window, "u", "v", "u*v");
    QTest::mouseClick(window->S7, Qt::LeftButton);
    QTRY_VERIFY(window->r6->value() >= 4);
    QTest::mousePress(window->MalP, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    const double before = window->r6->value();
    DragTo(window->MalP, QPoint(320, 200));
    QCOMPARE(window->r6->value(), before + 10);
    QTest::mouseRelease(window->MalP, Qt::LeftButton, Qt::NoModifier, QPoint(320, 200));
    QVERIFY(window->Timer2->isActive());
    QTRY_VERIFY(window->r6->value() >= before + 14);
  }

  // A right or middle drag turns nothing.
  void onlyTheLeftButtonTurns() {
    SetFormulas(*window, "u", "v", "u*v");
    QTest::mousePress(window->MalP, Qt::RightButton, Qt::NoModifier, QPoint(300, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(360, 260), window->MalP->mapToGlobal(QPointF(360, 260)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(window->MalP, &move);
    QTest::mouseRelease(window->MalP, Qt::RightButton, Qt::NoModifier, QPoint(360, 260));
    QCOMPARE(window->r4->value(), 0.0);
    QCOMPARE(window->r6->value(), 0.0);
  }

 private:
  static void PressFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(PictureDragTest)
#include "picture_drag_test.moc"
