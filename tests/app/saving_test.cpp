// Saving as people expect: "Speichern" goes to the file the surface came
// from, the title names that file and marks unsaved changes, and
// "Zuletzt geöffnet" keeps the last eight files between runs.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

#include "app/german_texts.h"
#include "catalogue/catalogue.h"
#include "window_fixture.h"

using namespace morvanta::app;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Example n's record as a file.
void WriteExample(const QString& path, int n) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  for (const std::string& line : morvanta::catalogue::ExampleRecordLines(n)) file.write((line + "\n").c_str());
}

// Counts the file dialogs that open and picks `path` in each.
struct FileDialogs {
  int shown = 0;
  QTimer poll;
  explicit FileDialogs(const QString& path) {
    QObject::connect(&poll, &QTimer::timeout, [this, path] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      ++shown;
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();
    });
    poll.start(5);
  }
};

QStringList RecentItems(const Tform3d& form) {
  QStringList items;
  for (QAction* item : Find<QMenu>(form, "RecentMenu")->actions()) items << item->text();
  return items;
}

}  // namespace

class SavingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() {
    window = StartWindow();
    QVERIFY(folder.isValid());
  }
  void cleanup() { window.reset(); }

  // Asks for a name the first time only, then writes to that file; after
  // an open it asks nothing and writes to the opened file.
  void saveGoesToTheFileTheSurfaceCameFrom() {
    auto* save = Find<QAction>(*window->form, "SaveAction");
    const QString named = folder.filePath("named.txt");
    FileDialogs dialogs(named);
    Choose(window->CB3, "Torus (02)");
    QTest::keyClick(window->e1, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialogs.shown, 1);
    QVERIFY(ReadAll(named).contains("\n36\n36\n"));
    window->r1->setValue(12);
    save->trigger();
    QCOMPARE(dialogs.shown, 1);
    QVERIFY(ReadAll(named).contains("\n12\n36\n"));

    const QString opened = folder.filePath("opened.txt");
    WriteExample(opened, 2);
    QVERIFY(window->form->Files().OpenSurface(opened));
    window->r2->setValue(13);
    save->trigger();
    QCOMPARE(dialogs.shown, 1);
    QVERIFY(ReadAll(opened).contains("\n36\n13\n"));
    QVERIFY(ReadAll(named).contains("\n12\n36\n"));

    // "Speichern unter…" always asks, and the surface then belongs to the new file.
    const QString other = folder.filePath("other.txt");
    FileDialogs otherDialogs(other);
    dialogs.poll.stop();
    // Back from the dialogs, as a desktop gives it back.
    window->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->form.get()));
    QTest::keyClick(window->e1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(otherDialogs.shown, 1);
    QCOMPARE(window->form->Files().SurfaceFileName(), other);
    QCOMPARE(ReadAll(other), ReadAll(opened));
  }

  // The save question's "Speichern" writes to the opened file without asking for a name.
  void theQuestionSavesToTheOpenedFile() {
    const QString opened = folder.filePath("torus.txt");
    WriteExample(opened, 2);
    QVERIFY(window->form->Files().OpenSurface(opened));
    window->r1->setValue(12);
    FileDialogs dialogs(folder.filePath("never.txt"));
    OnNextDialog([](QWidget* question) { Click(question, "Speichern"); });
    window->form->close();
    QVERIFY(!window->form->isVisible());
    QCOMPARE(dialogs.shown, 0);
    QVERIFY(ReadAll(opened).contains("\n12\n36\n"));
  }

  void theTitleNamesTheFileAndMarksChanges() {
    const QString torus = folder.filePath("torus.txt");
    WriteExample(torus, 2);
    struct Step {
      const char* what;
      std::function<void(TestWindow&)> act;
      const char* title;
    };
    const Step kSteps[] = {
        {"the start", [](TestWindow&) {}, "Morvanta"},
        {"typing", [](TestWindow& w) { QTest::keyClicks(w.e1, "u"); }, "Morvanta*"},
        {"an example", [](TestWindow& w) { Choose(w.CB3, "Torus (02)"); }, "Morvanta"},
        {"an open", [&torus](TestWindow& w) { w.form->Files().OpenSurface(torus); }, "torus.txt – Morvanta"},
        {"a count", [](TestWindow& w) { w.r1->setValue(12); }, "torus.txt* – Morvanta"},
        {"the count back", [](TestWindow& w) { w.r1->setValue(36); }, "torus.txt – Morvanta"},
        {"a zoom step", [](TestWindow& w) { QTest::mouseClick(w.S1, Qt::LeftButton); }, "torus.txt* – Morvanta"},
        {"a save", [](TestWindow& w) { Find<QAction>(*w.form, "SaveAction")->trigger(); }, "torus.txt – Morvanta"},
        {"a check box", [](TestWindow& w) { QTest::mouseClick(w.CB6, Qt::LeftButton); }, "torus.txt* – Morvanta"},
        {"a drag",
         [](TestWindow& w) {
           Find<QAction>(*w.form, "SaveAction")->trigger();
           Drag(w.MalP);
         },
         "torus.txt* – Morvanta"},
        {"another example", [](TestWindow& w) { Choose(w.CB3, QString::fromUtf8("Wellenfläche (01)")); }, "Morvanta"},
    };
    for (const Step& step : kSteps) {
      step.act(*window);
      QCOMPARE(window->form->windowTitle(), QString::fromUtf8(step.title));
    }
  }

  // Nothing is written before a file is opened or saved; then the newest
  // first, each once, eight at most, numbered, and the same in the next run.
  void recentFilesKeepTheLastEight() {
    QVERIFY(QDir(window->settings.folder.path()).isEmpty());
    QVERIFY(RecentItems(*window->form).isEmpty());
    QVERIFY(!Find<QMenu>(*window->form, "RecentMenu")->isEnabled());
    for (int n = 1; n <= 10; ++n) {
      WriteExample(folder.filePath(QString("%1.txt").arg(n)), n);
      QVERIFY(window->form->Files().OpenSurface(folder.filePath(QString("%1.txt").arg(n))));
    }
    QVERIFY(window->form->Files().OpenSurface(folder.filePath("5.txt")));
    const QStringList expected{"&1 5.txt", "&2 10.txt", "&3 9.txt", "&4 8.txt",
                               "&5 7.txt", "&6 6.txt",  "&7 4.txt", "&8 3.txt"};
    QCOMPARE(RecentItems(*window->form), expected);
    QVERIFY(Find<QMenu>(*window->form, "RecentMenu")->isEnabled());

    // The next run, with the same settings.
    window->form->close();
    const std::unique_ptr<Tform3d> next = ShownAndActive();
    QCOMPARE(RecentItems(*next), expected);
    Find<QAction>(*next, "RecentFile3")->trigger();
    QCOMPARE(next->Files().SurfaceFileName(), QDir(folder.path()).absoluteFilePath("9.txt"));
    QCOMPARE(Find<QLineEdit>(*next, "e1")->text(), QString::fromStdString(morvanta::catalogue::Example(9).formulaX));
    QCOMPARE(RecentItems(*next).front(), QString("&1 9.txt"));

    // A file gone since leaves the list once it fails to open.
    QFile::remove(folder.filePath("10.txt"));
    MessageBoxWatcher refusal;
    Find<QAction>(*next, "RecentFile3")->trigger();
    QVERIFY(refusal.seen);
    QCOMPARE(RecentItems(*next),
             QStringList({"&1 9.txt", "&2 5.txt", "&3 8.txt", "&4 7.txt", "&5 6.txt", "&6 4.txt", "&7 3.txt"}));
  }

 private:
  std::unique_ptr<TestWindow> window;
  QTemporaryDir folder;
};

QTEST_MAIN(SavingTest)
#include "saving_test.moc"
