// The question before a changed surface is closed: every kind of change a
// user makes asks it, an unchanged surface and one just saved close without
// a word.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUrl>

#include "app/german_texts.h"
#include "catalogue/catalogue.h"
#include "window_fixture.h"

using namespace morvanta::app;

namespace {

struct Change {
  const char* what;
  void (*make)(TestWindow& window);
};
const Change kChanges[] = {
    {"Exakte Verdeckung", [](TestWindow& w) { Find<QAction>(*w.form, "ExactOcclusionItem")->trigger(); }},
    {"Beleuchtung", [](TestWindow& w) { Find<QAction>(*w.form, "LightingItem")->trigger(); }},
    {"Kanten glätten", [](TestWindow& w) { Find<QAction>(*w.form, "SmoothEdgesItem")->trigger(); }},
    {"Achsen", [](TestWindow& w) { Find<QAction>(*w.form, "AxesItem")->trigger(); }},
    {"Gitternetz ausschalten", [](TestWindow& w) { QTest::mouseClick(w.CB5, Qt::LeftButton); }},
    {"dunkle Unterseite", [](TestWindow& w) { QTest::mouseClick(w.CB2, Qt::LeftButton); }},
    {"schwarzer Hintergrund", [](TestWindow& w) { QTest::mouseClick(w.CB1, Qt::LeftButton); }},
    {"nur Gitter", [](TestWindow& w) { QTest::mouseClick(w.CB6, Qt::LeftButton); }},
    {"the projection", [](TestWindow& w) { Choose(w.v7, "Orthogonalprojektion"); }},
    {"the colouring", [](TestWindow& w) { Choose(w.v8, "nach u-Werten"); }},
    {"the colour scheme", [](TestWindow& w) { Choose(w.CB4, "Lime-Aqua"); }},
    {"a formula", [](TestWindow& w) { w.e3->setText("4*sin(u)"); }},
    {"a constant", [](TestWindow& w) { w.e4->setText("1"); }},
    {"a range", [](TestWindow& w) { w.v1->setEditText("0"); }},
    {"a count", [](TestWindow& w) { w.r1->setValue(12); }},
    {"an angle", [](TestWindow& w) { w.r4->setValue(30); }},
    {"a drag", [](TestWindow& w) { Drag(w.MalP); }},
    {"a zoom step", [](TestWindow& w) { QTest::mouseClick(w.S1, Qt::LeftButton); }},
};

// Example n's record as a surface file in the folder.
QString ExampleFile(const QTemporaryDir& folder, int n) {
  const QString file = folder.filePath(QString("%1.txt").arg(n));
  QFile record(file);
  if (!record.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(file));
  for (const std::string& line : morvanta::catalogue::ExampleRecordLines(n)) record.write((line + "\n").c_str());
  return file;
}

// Another surface over the one in the window: an example chosen, a file
// opened with "Öffnen…" or dropped on a field. `file` holds example 113.
struct Replacement {
  const char* what;
  const char* x;  // the x formula it brings
  void (*make)(TestWindow& window, const QString& file);
};
const Replacement kReplacements[] = {
    {"an example", "(6+3*cos(u))*cos(v)", [](TestWindow& w, const QString&) { Pick(w.CB3, "Torus (02)"); }},
    {"Öffnen…", "u-(u*u*u/3)+u*v*v",
     [](TestWindow& w, const QString&) { Find<QAction>(*w.form, "OpenAction")->trigger(); }},
    {"a dropped file", "u-(u*u*u/3)+u*v*v",
     [](TestWindow& w, const QString& file) {
       QMimeData data;
       data.setUrls({QUrl::fromLocalFile(file)});
       QDragEnterEvent enter(w.e2->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
       QCoreApplication::sendEvent(w.e2, &enter);
       QDropEvent drop(w.e2->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
       QCoreApplication::sendEvent(w.e2, &drop);
     }},
};

// Answers the save question with `answer` and picks `file` in a file
// dialog, whichever comes; remembers whether the question came.
struct Answers {
  bool asked = false;
  QTimer poll;
  Answers(const QString& answer, const QString& file) {
    QObject::connect(&poll, &QTimer::timeout, [this, answer, file] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        files->selectFile(file);
        static_cast<QDialog*>(files)->accept();
      } else if (auto* question = qobject_cast<QMessageBox*>(dialog)) {
        asked = question->text() == QString::fromUtf8("Änderungen an der Fläche speichern?");
        Click(question, answer);
      }
    });
    poll.start(5);
  }
};

}  // namespace

class CloseQuestionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }

  void everyKindOfChangeAsks() {
    for (const Change& change : kChanges) {
      auto window = StartWindow();
      Choose(window->CB3, "Torus (02)");
      change.make(*window);
      // The question, if it comes, is answered as "Abbrechen" would: the
      // window stays.
      MessageBoxWatcher question;
      window->form->close();
      QVERIFY2(question.seen, change.what);
      QCOMPARE(question.text, QString::fromUtf8("Änderungen an der Fläche speichern?"));
      QVERIFY2(window->form->isVisible(), change.what);
    }
  }

  void anUnchangedSurfaceClosesWithoutAQuestion() {
    auto window = StartWindow();
    Choose(window->CB3, "Torus (02)");
    MessageBoxWatcher question;
    window->form->close();
    QVERIFY(!question.seen);
    QVERIFY(!window->form->isVisible());
  }

  // Another surface asks first, as closing does: "Abbrechen" keeps the edit
  // (and the list as it was, naming no example: x is edited), "Verwerfen"
  // replaces it.
  void anotherSurfaceOverAChangedOneAsks() {
    QTemporaryDir folder;
    const QString file = ExampleFile(folder, 113);
    for (const Replacement& replacement : kReplacements) {
      auto window = StartWindow();
      Choose(window->CB3, "Torus (02)");
      window->e1->setText("u*v");
      QCOMPARE(window->CB3->currentText(), QString());
      {
        Answers cancel("Abbrechen", file);
        replacement.make(*window, file);
        QVERIFY2(cancel.asked, replacement.what);
      }
      QCOMPARE(window->e1->text(), QString("u*v"));
      QCOMPARE(window->CB3->currentText(), QString());
      Answers discard("Verwerfen", file);
      replacement.make(*window, file);
      QVERIFY2(discard.asked, replacement.what);
      QCOMPARE(window->e1->text(), QString(replacement.x));
    }
  }

  void anotherSurfaceOverAnUnchangedOneAsksNothing() {
    QTemporaryDir folder;
    const QString file = ExampleFile(folder, 113);
    for (const Replacement& replacement : kReplacements) {
      auto window = StartWindow();
      Choose(window->CB3, QString::fromUtf8("Wellenfläche (01)"));
      Answers cancel("Abbrechen", file);
      replacement.make(*window, file);
      QVERIFY2(!cancel.asked, replacement.what);
      QCOMPARE(window->e1->text(), QString(replacement.x));
    }
  }

  // After a save the surface is the file's: closing asks nothing, until the
  // next change.
  void closingRightAfterASaveAsksNothing() {
    QTemporaryDir folder;
    for (const Change& change : kChanges) {
      auto window = StartWindow();
      Choose(window->CB3, "Torus (02)");
      change.make(*window);
      QVERIFY2(window->form->Files().SaveSurface(folder.filePath("saved.txt")), change.what);
      MessageBoxWatcher question;
      window->form->close();
      QVERIFY2(!question.seen, change.what);
      QVERIFY2(!window->form->isVisible(), change.what);
    }
    auto window = StartWindow();
    QVERIFY(window->form->Files().SaveSurface(folder.filePath("saved.txt")));
    window->r1->setValue(12);
    MessageBoxWatcher question;
    window->form->close();
    QVERIFY(question.seen);
  }
};

QTEST_MAIN(CloseQuestionTest)
#include "close_question_test.moc"
