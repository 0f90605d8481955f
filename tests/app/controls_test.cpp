// Controls that do not surprise: the wheel only where the focus is, angles
// with fractions, speed buttons that say what they do, and the Hilfe menu.
#include <QMenuBar>
#include <QTextBrowser>
#include <QWheelEvent>

#include "app/formula_reference.h"
#include "app/german_texts.h"
#include "render/renderer.h"
#include "window_fixture.h"

using namespace morvanta;
using namespace morvanta::app;

namespace {

// One notch of the wheel towards the user over the control's middle.
void WheelDown(QWidget* control) {
  const QPointF middle = QRectF(control->rect()).center();
  QWheelEvent wheel(middle, control->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(control, &wheel);
}

QString State(QWidget* control) {
  if (auto* box = qobject_cast<QComboBox*>(control)) return box->currentText();
  return QString::number(static_cast<QDoubleSpinBox*>(control)->value());
}

}  // namespace

class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() { window = StartWindow(); }
  void cleanup() { window.reset(); }

  // A wheel passing over a list or a spin edit changes nothing and takes no
  // focus; with the focus it works as before.
  void theWheelNeedsTheFocus() {
    SetFormulas(*window, "u", "v", "u*v");
    window->e1->setFocus();
    const QImage picture = Picture(*window);
    for (const char* name : {"CB3", "v7", "v8", "CB4", "v1", "v6", "r1", "r4", "rx2"}) {
      auto* control = Find<QWidget>(*window->form, name);
      const QString before = State(control);
      WheelDown(control);
      QCOMPARE(State(control), before);
      // Nor does the wheel give the focus.
      QVERIFY2((control->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus, name);
    }
    QCOMPARE(window->e1->text(), QString("u"));
    QCOMPARE(Picture(*window), picture);

    window->v7->setFocus();
    WheelDown(window->v7);
    QCOMPARE(window->v7->currentText(), QString("Kavalierperspektive"));
    window->r4->setValue(10);
    window->r4->setFocus();
    WheelDown(window->r4);
    QCOMPARE(window->r4->value(), 9.0);
  }

  void angleFieldsTakeFractions_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("point") << "12.5" << 12.5 << "12,5";
    QTest::newRow("comma") << "12,25" << 12.25 << "12,25";
    QTest::newRow("whole") << "270" << 270.0 << "270";
    QTest::newRow("past the limit") << "3605" << 360.0 << "360";
    QTest::newRow("second point") << "1.5.5" << 1.55 << "1,55";
  }
  void angleFieldsTakeFractions() {
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);
    window->r5->setFocus();
    window->r5->selectAll();
    QTest::keyClicks(window->r5, typed);
    QCOMPARE(window->r5->value(), value);
    window->e1->setFocus();
    QCOMPARE(window->r5->value(), value);
    QCOMPARE(window->r5->text(), shown);
  }

  // The value is never rounded to what the field shows: leaving the field,
  // which takes its text, keeps it, and the renderer turns it to radians as
  // it would the record's number.
  void anAngleKeepsEveryDigit() {
    SetFormulas(*window, "u", "v", "u*v");
    const double angle = 0.1 + 0.2;
    window->r4->setValue(angle);
    QCOMPARE(window->r4->text(), QString("0,30000000000000004"));
    window->r4->setFocus();
    window->e1->setFocus();
    QCOMPARE(window->r4->value(), angle);
    render::Renderer reference;
    render::ControlValues values;
    values.spins[3] = angle;
    reference.ReadAngles(values);
    QCOMPARE(window->form->Scene().Settings().angleX, reference.Settings().angleX);
  }

  void speedButtonsSayWhatTheyDo() {
    const std::pair<const char*, const char*> kTips[] = {
        {"S1", "Vergrößern (Strg++)"},    {"S2", "Verkleinern (Strg+-)"},
        {"S10", "Simulation (F2)"},       {"S4", "Einzelschritt (Leertaste)"},
        {"S9", "Drehung um die X-Achse"}, {"S8", "Drehung um die Y-Achse"},
        {"S7", "Drehung um die Z-Achse"}, {"rx2", "Pause zwischen zwei Schritten in Millisekunden"},
    };
    for (const auto& [name, tip] : kTips)
      QCOMPARE(Find<QWidget>(*window->form, name)->toolTip(), QString::fromUtf8(tip));
  }

  void theHelpMenuComesLastAndSearches() {
    const QList<QAction*> menus = window->form->menuBar()->actions();
    QCOMPARE(menus.last()->text(), QString("&Hilfe"));
    auto* formulas = Find<QAction>(*window->form, "Formeln");
    QCOMPARE(formulas->text(), QString::fromUtf8("Formeln…"));
    QCOMPARE(Find<QAction>(*window->form, "UeberMorvanta")->text(), QString::fromUtf8("Über Morvanta"));

    formulas->trigger();
    auto* reference = Find<FormulaReference>(*window->form, "FormulaReference");
    QVERIFY(reference->isVisible());
    auto* page = Find<QTextBrowser>(*reference, "page");
    QVERIFY(page->toPlainText().contains("EULERPHI"));
    Find<QLineEdit>(*reference, "search")->setText("wurzel");
    const QString found = page->toPlainText();
    QVERIFY(found.contains("WURZEL3"));
    QVERIFY(found.contains("sqrt"));
    QVERIFY(!found.contains("ARCCOS"));
    QVERIFY(!found.contains("Formeln x, y, z: Werte"));
    Find<QLineEdit>(*reference, "search")->setText("zzz");
    QCOMPARE(page->toPlainText(), QString::fromUtf8("Kein Eintrag enthält „zzz“."));
    // A second call shows the same window.
    formulas->trigger();
    QCOMPARE(window->form->findChildren<FormulaReference*>().size(), 1);
  }

 private:
  std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
