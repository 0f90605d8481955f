// "Ansicht → Regler": the sliders beside the window write the constants'
// fields, which draw as typed ones do, and follow them back; their ranges
// start from the fields' values and take terms; the keys move them by a step
// and a tenth; a surface file keeps the ranges the user set, and only those.
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>

#include "app/german_texts.h"
#include "headless_drawing.h"
#include "window_fixture.h"

using namespace morvanta::app;

namespace {

// The torus of 60 x 60 points with its radii in p and q and its height in r.
const char* const kX = "(p+q*cos(u))*cos(v)";
const char* const kY = "(p+q*cos(u))*sin(v)";
const char* const kZ = "r*sin(u)";

void ShowTorus(TestWindow& w, const char* p, const char* q, const char* r) {
  SetFormulas(w, kX, kY, kZ);
  w.e4->setText(p);
  w.e5->setText(q);
  Find<QLineEdit>(*w.form, "e6")->setText(r);
  w.r1->setValue(60);
  w.r2->setValue(60);
}

// The torus as a surface file, opened: a load, from whose values the
// sliders start.
void OpenTorus(TestWindow& w, const QTemporaryDir& folder, const char* p, const char* q, const char* r) {
  morvanta::catalogue::SurfaceFile surface = w.form->Files().SurfaceNow();
  surface.record.formulaX = kX;
  surface.record.formulaY = kY;
  surface.record.formulaZ = kZ;
  surface.record.p = p;
  surface.record.q = q;
  surface.record.r = r;
  surface.record.uCount = surface.record.vCount = 60;
  const QString path = folder.filePath("pqr.txt");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("no file to write");
  file.write(QByteArray::fromStdString(morvanta::catalogue::FormatSurfaceFile(surface)));
  file.close();
  if (!w.form->Files().OpenSurface(path)) qFatal("the torus did not open");
}

QImage TorusHeadless(const char* p, const char* q, const char* r) {
  return DrawnHeadless([&](morvanta::document::Scene& core) {
    core.values.edits = {kX, kY, kZ, p, q, r};
    core.values.spins[0] = core.values.spins[1] = 60;
  });
}

struct Row {
  QSlider* slider;
  QLineEdit* from;
  QLineEdit* to;
  QSpinBox* steps;
  QToolButton* play;
};

Row RowOf(const TestWindow& w, char name) {
  const auto find = [&](const char* kind) { return QString("%1_%2").arg(kind).arg(name).toLatin1(); };
  return {Find<QSlider>(*w.form, find("Slider")), Find<QLineEdit>(*w.form, find("SliderFrom")),
          Find<QLineEdit>(*w.form, find("SliderTo")), Find<QSpinBox>(*w.form, find("SliderSteps")),
          Find<QToolButton>(*w.form, find("SliderPlay"))};
}

void ShowSliders(TestWindow& w) {
  QTest::keyClick(w.form.get(), Qt::Key_R, Qt::ControlModifier);
  QTRY_VERIFY(Find<QDockWidget>(*w.form, "SliderDock")->isVisible());
}

// Types into a range field as the user does, replacing what it held.
void TypeRange(QLineEdit* field, const char* text) {
  field->selectAll();
  QTest::keyClicks(field, text);
}

// One tick of the play buttons' timer, as the screen's pace gives it.
void Tick(const TestWindow& w) {
  QVERIFY(QMetaObject::invokeMethod(Find<QTimer>(*w.form, "SliderPlayTimer"), "timeout"));
}

}  // namespace

class SliderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() { window = StartWindow(); }
  void cleanup() { window.reset(); }

  // Hidden at the start; shown, the window grows by the dock and nothing of
  // the design moves or changes size; hidden again, the window is as before.
  void showsBesideTheDesignWithTheFocusOnP() {
    Tform3d& form = *window->form;
    auto* dock = Find<QDockWidget>(form, "SliderDock");
    QVERIFY(!dock->isVisible());
    QVERIFY(!Find<QAction>(form, "SliderItem")->isChecked());
    // The menu item is the only way in: the window's context menu of docks
    // would show the dock without growing the window.
    const std::unique_ptr<QMenu> docks(form.createPopupMenu());
    if (docks)
      for (QAction* item : docks->actions()) QVERIFY(item->isSeparator() || !item->isVisible());
    const QSize designSize = form.size();
    const auto places = [&form] {
      QList<QRect> rects;
      for (QWidget* control : form.centralWidget()->findChildren<QWidget*>())
        rects << QRect(control->mapTo(&form, QPoint()), control->size());
      return rects;
    };
    const QList<QRect> designed = places();

    ShowSliders(*window);
    QTRY_COMPARE(form.width(), designSize.width() + dock->width() +
                                   form.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &form));
    QCOMPARE(form.height(), designSize.height());
    QCOMPARE(places(), designed);
    QCOMPARE(QApplication::focusWidget(), RowOf(*window, 'p').slider);

    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(!dock->isVisible());
    QTRY_COMPARE(form.size(), designSize);
    QCOMPARE(places(), designed);
  }

  // The slider writes the field in the language's notation, and the window
  // draws what the field says, as the core draws it from that text.
  void moveWritesTheFieldWhichDraws() {
    QTemporaryDir folder;
    OpenTorus(*window, folder, "3", "1", "1");
    ShowSliders(*window);
    const Row p = RowOf(*window, 'p');
    QCOMPARE(p.slider->value(), 50);  // 3 in 0..6
    QTest::keyClick(p.slider, Qt::Key_Right);
    QCOMPARE(window->e4->text(), QString("3,06"));
    QCOMPARE(Picture(*window), TorusHeadless("3,06", "1", "1"));
  }

  void typedFieldMovesTheSliderWithinItsRange() {
    ShowSliders(*window);
    const Row q = RowOf(*window, 'q');
    QCOMPARE(q.slider->value(), 50);  // 0 in -5..5
    const std::pair<const char*, int> kTyped[] = {{"2,5", 75}, {"2.5", 75}, {"-4,9", 1}, {"sqrt(4)", 70},
                                                  {"9", 100},  {"-99", 0},  {"0", 50}};
    for (const auto& [text, position] : kTyped) {
      window->e5->setText(text);
      QVERIFY2(q.slider->value() == position, text);
    }
    // A text that is no number leaves the slider where it was.
    window->e5->setText("2,5");
    window->e5->setText("abc");
    QCOMPARE(q.slider->value(), 75);
    QCOMPARE(q.to->text(), QString("5"));
  }

  // Each constant starts from its own field when a surface is loaded; the
  // bounds take terms, the steps a count, and a bound that does not read
  // holds the slider.
  void rangesStartFromTheValuesAndTakeTerms() {
    QTemporaryDir folder;
    OpenTorus(*window, folder, "3", "0", "-2");
    ShowSliders(*window);
    const std::tuple<char, const char*, const char*> kStarts[] = {{'p', "0", "6"}, {'q', "-5", "5"}, {'r', "-4", "0"}};
    for (const auto& [name, from, to] : kStarts) {
      const Row row = RowOf(*window, name);
      QCOMPARE(row.from->text(), QString(from));
      QCOMPARE(row.to->text(), QString(to));
      QCOMPARE(row.steps->value(), 100);
    }

    const Row p = RowOf(*window, 'p');
    QCOMPARE(p.slider->value(), 50);
    TypeRange(p.to, "2*pi");
    QCOMPARE(p.slider->value(), 48);  // 3 of 2 pi in 100 steps
    QCOMPARE(window->e4->text(), QString("3"));
    p.steps->setValue(10);
    QCOMPARE(p.slider->maximum(), 10);
    QCOMPARE(p.slider->value(), 5);
    TypeRange(p.to, "abc");
    QVERIFY(!p.slider->isEnabled());
    TypeRange(p.to, "15");
    QVERIFY(p.slider->isEnabled());
    QTest::keyClick(p.slider, Qt::Key_Right);
    QCOMPARE(window->e4->text(), QString("4,5"));  // from 3 at 2 of 10

    // Another surface loaded, the range the user set goes with the old one.
    Choose(window->CB3, "Torus (02)");
    QCOMPARE(p.from->text(), QString("-5"));
    QCOMPARE(p.to->text(), QString("5"));
    QCOMPARE(p.steps->value(), 100);
    QCOMPARE(window->form->Files().SurfaceNow().sliders[0], morvanta::catalogue::SliderKeys{});
  }

  // One step with the arrows, a tenth of the range with the page keys.
  void keysMoveByAStepAndATenth() {
    ShowSliders(*window);
    const Row p = RowOf(*window, 'p');
    const std::tuple<Qt::Key, int, const char*> kKeys[] = {
        {Qt::Key_Right, 51, "0,1"},  {Qt::Key_Right, 52, "0,2"},    {Qt::Key_Left, 51, "0,1"},
        {Qt::Key_PageUp, 61, "1,1"}, {Qt::Key_PageDown, 51, "0,1"}, {Qt::Key_PageDown, 41, "-0,9"},
    };
    for (const auto& [key, position, text] : kKeys) {
      QTest::keyClick(QApplication::focusWidget(), key);
      QCOMPARE(p.slider->value(), position);
      QCOMPARE(window->e4->text(), QString(text));
    }
    // The end stops the slider.
    window->e4->setText("4,9");
    QTest::keyClick(p.slider, Qt::Key_PageUp);
    QCOMPARE(window->e4->text(), QString("5"));
  }

  // A slider's moves are one step, as typing into a field is; a run of the
  // play buttons one more.
  void movesAreOneUndoStep() {
    Choose(window->CB3, "Torus (02)");
    ShowSliders(*window);
    const Row r = RowOf(*window, 'r');
    const QString before = Find<QLineEdit>(*window->form, "e6")->text();
    for (int k = 0; k < 5; ++k) QTest::keyClick(r.slider, Qt::Key_Right);
    const QString moved = Find<QLineEdit>(*window->form, "e6")->text();
    QVERIFY(moved != before);
    r.play->click();
    for (int k = 0; k < 4; ++k) Tick(*window);
    r.play->click();
    QAction* undo = Find<QAction>(*window->form, "UndoAction");
    undo->trigger();
    QCOMPARE(Find<QLineEdit>(*window->form, "e6")->text(), moved);
    QCOMPARE(r.slider->value(), 55);
    undo->trigger();
    QCOMPARE(Find<QLineEdit>(*window->form, "e6")->text(), before);
  }

  // Back and forth over the range, turning at each end; two at once.
  void playRunsBackAndForth() {
    ShowSliders(*window);
    const Row p = RowOf(*window, 'p');
    const Row q = RowOf(*window, 'q');
    p.steps->setValue(2);
    window->e4->setText("5");
    q.steps->setValue(4);
    auto* timer = Find<QTimer>(*window->form, "SliderPlayTimer");
    QVERIFY(!timer->isActive());
    p.play->click();
    q.play->click();
    QVERIFY(timer->isActive());
    // p from its end at 5 turns at once; q from the middle runs to its end first.
    const std::tuple<const char*, const char*> kRun[] = {{"0", "2,5"}, {"-5", "5"}, {"0", "2,5"}, {"5", "0"}};
    for (const auto& [pText, qText] : kRun) {
      Tick(*window);
      QCOMPARE(window->e4->text(), QString(pText));
      QCOMPARE(window->e5->text(), QString(qText));
    }
    p.play->click();
    Tick(*window);
    QCOMPARE(window->e4->text(), QString("5"));
    QCOMPARE(window->e5->text(), QString("-2,5"));
    q.play->click();
    QVERIFY(!timer->isActive());
  }

  // The time slider shows a step as the step button does; held down, it
  // stands the animation, which runs on when it is let go.
  void timeSliderShowsAStepAndHoldsTheAnimation() {
    Choose(window->CB3, QString::fromUtf8("Wellenfläche (01)"));
    ShowSliders(*window);
    auto* t = Find<QSlider>(*window->form, "Slider_t");
    QVERIFY(t->isEnabled());
    QCOMPARE(t->maximum(), static_cast<int>(window->r3->value()));
    QVERIFY(window->Timer1->isActive());
    t->setSliderDown(true);
    QVERIFY(!window->Timer1->isActive());
    t->setValue(7);
    QCOMPARE(window->L17->text(), QString("7"));
    QCOMPARE(Picture(*window), DrawnHeadless(1, [](morvanta::document::Scene& core) { core.values.timeIndex = 7; }));
    t->setSliderDown(false);
    QVERIFY(window->Timer1->isActive());
    QTest::keyClick(t, Qt::Key_Right);
    QVERIFY(!window->Timer1->isActive());
    // The animation moves the slider.
    window->M12->trigger();
    QCOMPARE(t->value(), window->L17->text().toInt());
    // A surface that does not move in time has no use for it.
    Choose(window->CB3, "Torus (02)");
    QVERIFY(!t->isEnabled());
  }

  // The ranges the user set go into the file and come back from it; a
  // surface whose ranges were left at their start is written as before.
  void fileKeepsTheRangesTheUserSet() {
    QTemporaryDir folder;
    Choose(window->CB3, "Torus (02)");
    ShowSliders(*window);
    QTest::keyClick(RowOf(*window, 'p').slider, Qt::Key_Right);
    const QString plain = folder.filePath("plain.txt");
    QVERIFY(window->form->Files().SaveSurface(plain));
    QFile plainFile(plain);
    QVERIFY(plainFile.open(QIODevice::ReadOnly));
    QVERIFY(!plainFile.readAll().contains("Regler"));

    const Row q = RowOf(*window, 'q');
    TypeRange(q.to, "2*pi");
    q.steps->setValue(40);
    const QString kept = folder.filePath("kept.txt");
    QVERIFY(window->form->Files().SaveSurface(kept));
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    const QByteArray text = keptFile.readAll();
    QVERIFY(text.endsWith("Zeitschritt = 0\nRegler q von = -5\nRegler q bis = 2*pi\nRegler q Schritte = 40\n"));

    TypeRange(q.to, "1");
    Choose(window->CB3, QString::fromUtf8("Wellenfläche (01)"));
    QVERIFY(window->form->Files().OpenSurface(kept));
    QCOMPARE(q.to->text(), QString("2*pi"));
    QCOMPARE(q.steps->value(), 40);
    QCOMPARE(window->form->Files().SurfaceNow().sliders[1].to, std::string("2*pi"));
  }

 private:
  std::unique_ptr<TestWindow> window;
};

// English shows a decimal point, and the field reads it; the panel's texts
// are English.
class EnglishSliderTest : public QObject {
  Q_OBJECT

 private slots:
  void moveWritesAPoint() {
    TestWindow window("en");
    QCOMPARE(Find<QAction>(*window.form, "SliderItem")->text(), QString("Sliders"));
    QCOMPARE(Find<QDockWidget>(*window.form, "SliderDock")->windowTitle(), QString("Sliders"));
    ShowTorus(window, "3", "1", "1");
    ShowSliders(window);
    QTest::keyClick(RowOf(window, 'p').slider, Qt::Key_Right);
    QCOMPARE(window.e4->text(), QString("3.1"));
    QCOMPARE(Picture(window), TorusHeadless("3.1", "1", "1"));
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SliderTest german;
  EnglishSliderTest english;
  return QTest::qExec(&german, argc, argv) | QTest::qExec(&english, argc, argv);
}

#include "slider_test.moc"
