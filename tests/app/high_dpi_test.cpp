// The window on a screen of two device pixels to each of its own: the
// picture is drawn at the device pixels, as an export at twice the size
// draws it, and shown pixel for pixel; the scale, a drag and what a file
// receives stay as on a plain screen.
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>

#include "export/picture_export.h"
#include "headless_drawing.h"
#include "window_fixture.h"

using namespace morvanta;
using namespace morvanta::app;

namespace {

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The example drawn without a window on the design's panel, then exported at
// two pixels to one.
QImage ExportedAtTwice(int example) {
  document::Scene core;
  core.ApplyRecord(catalogue::Example(example));
  core.ReadAndDraw();
  return Rgb(*exports::PictureOf(core.renderer, core.values.view, {}, 2));
}

// What the image control paints, at the screen's device pixels.
QImage Painted(const TestWindow& window) {
  QImage painted = Rgb(window.MalP->grab().toImage());
  painted.setDevicePixelRatio(1);
  return painted;
}

// The region the image control repaints, gathered over its paint events.
class PaintedRegion : public QObject {
 public:
  explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
  QRegion region;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

}  // namespace

class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window = StartWindow();
    Choose(window->CB3, "Torus (02)");
  }
  void cleanup() { window.reset(); }

  void drawsAtTheDevicePixels() {
    QCOMPARE(window->form->devicePixelRatioF(), 2.0);
    QCOMPARE(window->MalP->geometry(), QRect(1, 1, 1017, 526));
    QCOMPARE(window->L9->text(), QString("31,11"));
    QCOMPARE(Rgb(Picture(*window)), ExportedAtTwice(2));
    QCOMPARE(Painted(*window), Rgb(Picture(*window)));
  }

  // A turn repaints the control where the picture changed, and no more than
  // the control's pixels that hold a changed device pixel.
  void aRedrawRepaintsWhereThePictureChanged() {
    QApplication::processEvents();
    const QImage before = Rgb(Picture(*window));
    PaintedRegion painted(window->MalP);
    window->r4->setValue(window->r4->value() + 10);
    QTRY_VERIFY(Rgb(Picture(*window)) != before);
    QTRY_VERIFY(!painted.region.isEmpty());
    const QImage after = Rgb(Picture(*window));
    QImage repainted(window->MalP->size(), QImage::Format_Grayscale8);
    repainted.fill(0);
    QPainter marking(&repainted);
    for (const QRect& part : painted.region) marking.fillRect(part, Qt::white);
    marking.end();
    QRect changed;
    int missed = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (after.pixel(x, y) != before.pixel(x, y)) {
          if (qGray(repainted.pixel(x / 2, y / 2)) == 0) ++missed;
          changed |= QRect(x / 2, y / 2, 1, 1);
        }
    QCOMPARE(missed, 0);
    QVERIFY(!changed.isEmpty());
    QVERIFY(changed.contains(painted.region.boundingRect().adjusted(1, 1, -1, -1)));
  }

  void dragsAndFitsInTheWindowsPixels() {
    const double z = window->r6->value();
    Drag(window->MalP, {300, 200}, {340, 200});
    QCOMPARE(window->r6->value(), z + 20);
    Find<QAction>(*window->form, "M15")->trigger();
    document::Scene core;
    core.ApplyRecord(catalogue::Example(2));
    core.values.spins[5] = window->r6->value();
    core.ReadAndDraw();
    const int frame[] = {0};
    QCOMPARE(window->form->Scene().Settings().sizeFactor, *core.renderer.FitScale(core.values.view, frame));
  }

  void exportsWhatAPlainScreenShows() {
    QTemporaryDir folder;
    const QString path = folder.filePath("torus.png");
    QVERIFY(window->form->Files().ExportTo(path));
    QCOMPARE(Rgb(QImage(path)), Rgb(DrawnHeadless(2, [](document::Scene&) {})));
    PictureExportChoice twice;
    twice.scale = 2;
    QVERIFY(window->form->Files().ExportTo(path, twice));
    QCOMPARE(Rgb(QImage(path)), ExportedAtTwice(2));
  }

 private:
  std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
