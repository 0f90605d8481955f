// Choosing an example in "Beispiele": the names list, the controls it fills,
// and the picture, which must be the one morvanta-cli draws from the same
// record.
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <set>

#include "app/spin_edit.h"
#include "catalogue/catalogue.h"
#include "window_fixture.h"

using namespace morvanta;
using namespace morvanta::app;

namespace {

// Record n as morvanta-cli draws it, on the same drawing panel, with the
// options given.
QImage DrawnByTheCli(int record, const QStringList& options = {}) {
  QTemporaryDir directory;
  const QString path = directory.filePath("example.png");
  QProcess cli;
  cli.start(MORVANTA_CLI, QStringList{"render", "--example", QString::number(record), "--out", path} + options);
  if (!cli.waitForFinished() || cli.exitCode() != 0) qFatal("morvanta-cli: %s", cli.readAllStandardError().data());
  return QImage(path).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ExampleLoaderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { window = StartWindow(); }
  void cleanup() { window.reset(); }

  void namesAreListedInGermanOrder() {
    QComboBox* names = window->CB3;
    QCOMPARE(names->count(), 1 + catalogue::kExampleCount);
    QCOMPARE(names->itemText(0), QString("-"));
    QCOMPARE(names->itemText(1), QString("Achtfläche (10)"));
    QVERIFY(names->findText("Achtfläche (10)") < names->findText("Apfel (03)"));
    // Umlauts sort with their base letter, not after "z".
    QVERIFY(names->findText("Böhmischer Ring (115)") < names->findText("Bow Kurve (51)"));
    QVERIFY(names->findText("Möbius-Torus (05)") < names->findText("Pseudosphäre (98)"));
    QCOMPARE(names->itemText(names->count() - 1), QString("Zylinder (30)"));
    std::set<QString> listed, catalogued;
    for (int k = 1; k < names->count(); ++k) listed.insert(names->itemText(k));
    for (int k = 0; k < catalogue::kExampleCount; ++k)
      catalogued.insert(QString::fromStdString(catalogue::ExampleNames()[k]));
    QVERIFY(listed == catalogued);
  }

  // The number goes with the item, so the name is only shown: an item whose
  // text says no number still loads its example.
  void eachItemCarriesItsExampleNumber() {
    QComboBox* names = window->CB3;
    std::set<int> numbers;
    for (int k = 1; k < names->count(); ++k) {
      const int n = names->itemData(k).toInt();
      QCOMPARE(names->itemText(k), QString::fromStdString(catalogue::ExampleNames()[n - 1]));
      numbers.insert(n);
    }
    QCOMPARE(static_cast<int>(numbers.size()), catalogue::kExampleCount);

    const int ellipsoid = names->findText("Ellipsoid (08)");
    names->setItemText(ellipsoid, "Ellipsoid");
    Choose(names, "Ellipsoid");
    QCOMPARE(window->e1->text(), QString("p*cos(u)*sin(v)"));
    QCOMPARE(window->form->Scene().Settings().q, 3.0);
  }

  void loadingFillsTheControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("projection");
    QTest::addColumn<QString>("coloring");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<double>("p");
    QTest::newRow("01") << "Wellenfläche (01)"
                        << "u+v"
                        << "sin(x*y)*sin(t)"
                        << "Zentralperspektive"
                        << "nach y-Werten"
                        << "Rot-Gelb"
                        << "59,66" << true << 0.000001;
    QTest::newRow("08") << "Ellipsoid (08)"
                        << "p*cos(u)*sin(v)"
                        << "r*cos(v)"
                        << "Kavalierperspektive"
                        << "nach x-Werten"
                        << "Rot-Weiß"
                        << "73,87" << false << 2.0;
    QTest::newRow("18") << "Fliegende Fläche (18)"
                        << "u*cos(u*v)*sin(t)+cos(t)*v*sin(u)"
                        << "sin(u)+v"
                        << "Zentralperspektive"
                        << "nach u-Werten"
                        << "Rot-Gelb"
                        << "151,07" << true << 0.000001;
    QTest::newRow("113") << "Enneper-Fläche (113)"
                         << "u-(u*u*u/3)+u*v*v"
                         << "u*u-v*v"
                         << "Zentralperspektive"
                         << "nach x-Werten"
                         << "Rot-Gelb"
                         << "21,81" << false << 0.000001;
  }
  void loadingFillsTheControls() {
    QFETCH(QString, name);
    QFETCH(QString, x);
    QFETCH(QString, z);
    QFETCH(QString, projection);
    QFETCH(QString, coloring);
    QFETCH(QString, scheme);
    QFETCH(QString, scale);
    QFETCH(bool, animated);
    QFETCH(double, p);
    Choose(window->CB3, name);
    QCOMPARE(window->CB3->currentText(), name);
    QCOMPARE(window->e1->text(), x);
    QCOMPARE(window->e1->cursorPosition(), 0);
    QCOMPARE(window->e3->text(), z);
    QCOMPARE(window->v7->currentText(), projection);
    QCOMPARE(window->v8->currentText(), coloring);
    QCOMPARE(window->CB4->currentText(), scheme);
    QCOMPARE(window->L9->text(), scale);
    QVERIFY(window->L9->width() >= window->L9->sizeHint().width());  // not clipped
    QCOMPARE(window->Timer1->isActive(), animated);
    if (animated) QCOMPARE(window->form->Animation().Period(), 1);
    QCOMPARE(window->form->Scene().Settings().p, p);
    QVERIFY(window->form->Scene().Settings().valid);
    QVERIFY(HasDrawing(Picture(*window)));
  }

  void loadingReadsEveryField() {
    Choose(window->CB3, "Fliegende Fläche (18)");
    QCOMPARE(window->v1->currentText(), QString("-1,3"));
    QCOMPARE(window->v4->currentText(), QString("1,4"));
    const render::SceneSettings& settings = window->form->Scene().Settings();
    QCOMPARE(settings.uRange.from, -1.3);
    QCOMPARE(settings.uRange.to, 1.4);
    QCOMPARE(settings.tRange.count, 99);
    QCOMPARE(window->r4->value(), 73.0);
    QCOMPARE(window->r5->value(), 123.0);
    QCOMPARE(window->r6->value(), 65.0);

    Choose(window->CB3, "Ellipsoid (08)");
    QCOMPARE(settings.q, 3.0);
    QCOMPARE(settings.r, 4.0);
    Choose(window->CB3, "Enneper-Fläche (113)");
    QCOMPARE(settings.sizeFactor, 21.814834380543);
  }

  // The window must hand every line of a record to the core as the command
  // line tool does.
  void loadedPictureMatchesTheCli_data() {
    QTest::addColumn<int>("record");
    for (int record : {1, 2, 3, 8, 18, 69, 113, 119}) QTest::newRow(qPrintable(QString::number(record))) << record;
  }
  void loadedPictureMatchesTheCli() {
    QFETCH(int, record);
    Choose(window->CB3, QString::fromStdString(catalogue::ExampleNames()[record - 1]));
    QCOMPARE(Picture(*window), DrawnByTheCli(record));
  }

  // "Einpassen" and render --fit choose the same scale for the same frame.
  void fittedPictureMatchesTheCli_data() {
    QTest::addColumn<int>("record");
    for (int record : {2, 3, 8, 43}) QTest::newRow(qPrintable(QString::number(record))) << record;
  }
  void fittedPictureMatchesTheCli() {
    QFETCH(int, record);
    Choose(window->CB3, QString::fromStdString(catalogue::ExampleNames()[record - 1]));
    Find<QAction>(*window->form, "M15")->trigger();
    QCOMPARE(Picture(*window), DrawnByTheCli(record, {"--fit"}));
  }

  void choosingTheDashDoesNothing() {
    Choose(window->CB3, "Torus (02)");
    const QImage torus = Picture(*window);
    window->e4->setText("5");
    Choose(window->CB3, "-");
    QCOMPARE(window->e4->text(), QString("5"));
    QCOMPARE(window->e1->text(), QString("(6+3*cos(u))*cos(v)"));
    QCOMPARE(window->L9->text(), QString("31,11"));
    QCOMPARE(Picture(*window), torus);
  }

  // "Beispiele" names the example while its formulas are the example's:
  // another constant, range, count, angle, colour or scale leaves the name,
  // an edited formula takes it away, and undone or typed back, it returns.
  void theNameGoesWithAnEditedFormula_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("x") << "e1";
    QTest::newRow("y") << "e2";
    QTest::newRow("z") << "e3";
  }
  void theNameGoesWithAnEditedFormula() {
    QFETCH(QString, field);
    const QString torus("Torus (02)");
    Choose(window->CB3, torus);
    window->e4->setText("5");
    window->v1->setEditText("0");
    window->r1->setValue(12);
    window->r4->setValue(30);
    Pick(window->CB4, QString::fromUtf8("Blau-Grün"));
    QTest::mouseClick(window->S1, Qt::LeftButton);
    QCOMPARE(window->CB3->currentText(), torus);

    auto* formula = Find<QLineEdit>(*window->form, qPrintable(field));
    const QString given = formula->text();
    formula->setFocus();
    formula->end(false);
    QTest::keyClicks(formula, "+1");
    QVERIFY(window->form->Scene().Settings().valid);
    QCOMPARE(window->CB3->currentIndex(), -1);
    QTest::keyClick(formula, Qt::Key_Backspace);
    QTest::keyClick(formula, Qt::Key_Backspace);
    QCOMPARE(window->CB3->currentText(), torus);
    formula->setText("u");
    QCOMPARE(window->CB3->currentIndex(), -1);
    Find<QAction>(*window->form, "UndoAction")->trigger();
    QCOMPARE(formula->text(), given);
    QCOMPARE(window->CB3->currentText(), torus);

    // Another example names itself; an edited one over it, cancelled, names none.
    formula->setText("v");
    Choose(window->CB3, "Ellipsoid (08)");
    QCOMPARE(window->CB3->currentText(), QString("Ellipsoid (08)"));
    formula->setText("v");
    OnNextDialog([](QWidget* question) { Click(question, "Abbrechen"); });
    Pick(window->CB3, torus);
    QCOMPARE(formula->text(), QString("v"));
    QCOMPARE(window->CB3->currentIndex(), -1);
  }

  void choosingAnExampleStopsTheRotation() {
    Choose(window->CB3, "Torus (02)");
    QTest::mouseClick(window->S8, Qt::LeftButton);
    QVERIFY(window->Timer2->isActive());
    Choose(window->CB3, "Ellipsoid (08)");
    QVERIFY(!window->Timer2->isActive());
    QCOMPARE(window->form->Animation().RotationAxis(), 0);
    for (QToolButton* button : {window->S7, window->S8, window->S9}) {
      QVERIFY(button->isVisible());
      QVERIFY(!button->isChecked());
    }
  }

 private:
  std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(ExampleLoaderTest)
#include "example_loader_test.moc"
