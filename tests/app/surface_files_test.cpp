// The "Datei" menu driven as a user drives it: surfaces saved and opened
// again, bad files refused without a trace, the question before a changed
// surface is closed, files dropped on the window, and exports of what it
// shows.
#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "app/german_texts.h"
#include "catalogue/catalogue.h"
#include "document/apply_record.h"
#include "document/scene.h"
#include "document/surface_values.h"
#include "export/still_export.h"
#include "render_qt/image_view.h"
#include "window_fixture.h"

using namespace morvanta;
using namespace morvanta::app;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(path));
}

QByteArray RecordText(int n) {
  QByteArray text;
  for (const std::string& line : catalogue::ExampleRecordLines(n)) text += QByteArray::fromStdString(line) + '\n';
  return text;
}

// The text of the next message box, which is then closed.
struct NextMessage {
  QString text;
  NextMessage() {
    OnNextDialog([this](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (!box) qFatal("not a message box");
      text = box->text();
      box->accept();
    });
  }
};

}  // namespace

class SurfaceFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() { window = StartWindow(); }
  void cleanup() { window.reset(); }

  // A drag turns by half degrees: the saved file holds them, and opens again
  // in a fresh window with the same angles and picture.
  void aSurfaceAfterADragOpensAgain() {
    Choose(window->CB3, "Torus (02)");
    Drag(window->MalP, {300, 200}, {341, 229});
    const std::array angles{window->r4->value(), window->r5->value(), window->r6->value()};
    QVERIFY(std::any_of(angles.begin(), angles.end(), [](double a) { return a != std::trunc(a); }));
    const QImage dragged = Picture(*window);
    const QString path = folder.filePath("dragged.txt");
    QVERIFY(window->form->Files().SaveSurface(path));
    window = StartWindow();
    MessageBoxWatcher refusal;
    QVERIFY(window->form->Files().OpenSurface(path));
    QVERIFY2(!refusal.seen, qPrintable(refusal.text));
    QCOMPARE((std::array{window->r4->value(), window->r5->value(), window->r6->value()}), angles);
    QCOMPARE(Picture(*window), dragged);
  }

  // As the menu opens: before the first drawing, after one, while a
  // formula fails.
  void exportsAreDisabledWithNothingToExport() {
    auto* menu = Find<QMenu>(*window->form, "FileMenu");
    const auto exportsEnabled = [menu, this] {
      menu->popup(window->form->mapToGlobal(QPoint(10, 10)));
      QStringList enabled;
      for (const char* name : {"ExportPictureAction", "ExportAnimationAction", "ExportMeshAction"})
        if (Find<QAction>(*window->form, name)->isEnabled()) enabled << name;
      menu->hide();
      return enabled.size();
    };
    QCOMPARE(exportsEnabled(), 0);
    Choose(window->CB3, "Torus (02)");
    QCOMPARE(exportsEnabled(), 3);
    window->e3->end(false);
    QTest::keyClicks(window->e3, "+");
    QCOMPARE(window->e3->text(), QString("3*sin(u)+"));
    QCOMPARE(exportsEnabled(), 0);
  }

  void theFileMenuComesFirst() {
    const QList<QAction*> menus = window->form->menuBar()->actions();
    QCOMPARE(menus.front()->text(), QString("&Datei"));
    QCOMPARE(menus.at(1)->text(), QString("Beenden"));
    QStringList items;
    for (QAction* item : menus.front()->menu()->actions())
      items << item->text() + (item->shortcut().isEmpty() ? "" : " " + item->shortcut().toString());
    QCOMPARE(items,
             QStringList({QString::fromUtf8("Öffnen… Ctrl+O"), QString::fromUtf8("Zuletzt geöffnet"),
                          QString::fromUtf8("Speichern Ctrl+S"), QString::fromUtf8("Speichern unter… Ctrl+Shift+S"), "",
                          QString::fromUtf8("Bild exportieren…"), QString::fromUtf8("Animation exportieren…"),
                          QString::fromUtf8("Netz exportieren…")}));
  }

  // Every example, saved and opened again after another was loaded, fills
  // the controls alike and draws the same picture.
  void everyExampleComesBackFromItsFile() {
    const QString path = folder.filePath("surface.txt");
    for (int n = 1; n <= catalogue::kExampleCount; ++n) {
      Choose(window->CB3, QString::fromStdString(catalogue::ExampleNames()[n - 1]));
      window->CB2->setChecked(n % 2 == 0);
      QVERIFY(window->form->Files().SaveSurface(path));
      const catalogue::SurfaceFile saved = window->form->Files().SurfaceNow();
      const QImage picture = Picture(*window);
      Choose(window->CB3, QString::fromStdString(catalogue::ExampleNames()[n % catalogue::kExampleCount]));
      window->CB2->setChecked(n % 2 == 1);
      QVERIFY(window->form->Files().OpenSurface(path));
      QVERIFY2(window->form->Files().SurfaceNow() == saved, qPrintable(QString::number(n)));
      QVERIFY2(Picture(*window) == picture, qPrintable(QString::number(n)));
      QVERIFY(!window->form->Files().SurfaceChanged());
    }
  }

  void textsKeepEveryCharacter() {
    Choose(window->CB3, "Torus (02)");
    window->e1->setText(QString::fromUtf8("É·u+é"));
    window->e4->setText(QString::fromUtf8("2·É"));
    window->v1->setEditText("-1,25");
    QVERIFY(window->form->Files().SaveSurface(folder.filePath("signs.txt")));
    window = StartWindow();
    QVERIFY(window->form->Files().OpenSurface(folder.filePath("signs.txt")));
    QCOMPARE(window->e1->text(), QString::fromUtf8("É·u+é"));
    QCOMPARE(window->e4->text(), QString::fromUtf8("2·É"));
    QCOMPARE(window->v1->currentText(), QString("-1,25"));
    QCOMPARE(window->L9->text(), QString("31,11"));
  }

  void openingSetsTheOptionsAndTheTimeStep() {
    Write(folder.filePath("wave.txt"), RecordText(1) +
                                           "nur Gitter = ja\nschwarzer Hintergrund = ja\nZeitschritt = 7\n" +
                                           "Beleuchtung = ja\nAchsen = ja\n");
    Choose(window->CB3, "Torus (02)");
    auto* smooth = Find<QAction>(*window->form, "SmoothEdgesItem");
    smooth->setChecked(true);
    QVERIFY(window->form->Files().OpenSurface(folder.filePath("wave.txt")));
    // "Ansicht" as the file has it: what it leaves out is off.
    QVERIFY(Find<QAction>(*window->form, "LightingItem")->isChecked());
    QVERIFY(Find<QAction>(*window->form, "AxesItem")->isChecked());
    QVERIFY(!Find<QAction>(*window->form, "ExactOcclusionItem")->isChecked());
    QVERIFY(!smooth->isChecked());
    QVERIFY(window->CB6->isChecked());
    QVERIFY(window->CB1->isChecked());
    QVERIFY(!window->CB5->isChecked());
    QCOMPARE(window->P1->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(window->form->Scene().Settings().timeIndex, 7);
    QCOMPARE(window->form->Scene().Settings().backgroundColor, 0u);
    QCOMPARE(window->CB3->currentIndex(), -1);  // no longer the torus
    QVERIFY(window->Timer1->isActive());        // the wave uses t
  }

  void aBadFileLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // "-" for no file at all
    QTest::addColumn<QString>("message");     // %1 the file
    QByteArray cut = RecordText(2);
    cut.truncate(cut.indexOf("36\n"));
    QByteArray word = RecordText(2), count = RecordText(2);
    word.replace("\n36\n", "\nsechsunddreißig\n");
    count.replace("\n36\n", "\n61\n");
    QByteArray angle = RecordText(2);
    angle.replace("\n33\n12\n", "\n33\n360.5\n");
    QByteArray garbage;
    for (int k = 0; k < 4096; ++k) garbage += static_cast<char>(k * 37 % 256);
    const QString cannotOpen = QString::fromUtf8("Die Datei „%1“ lässt sich nicht öffnen.\n");
    QTest::newRow("cut") << "cut.txt" << cut
                         << cannotOpen +
                                QString::fromUtf8(
                                    "Zeile 14: Die Datei endet, bevor die 24 Zeilen der Fläche vollständig sind.");
    QTest::newRow("word") << "word.txt" << word << cannotOpen + "Zeile 14: Hier muss eine Zahl stehen.";
    QTest::newRow("count") << "count.txt" << count
                           << cannotOpen + "Zeile 14: Hier muss eine ganze Zahl von 1 bis 60 stehen.";
    QTest::newRow("angle") << "angle.txt" << angle
                           << cannotOpen + "Zeile 18: Hier muss eine Zahl von 0 bis 360 stehen.";
    QTest::newRow("garbage") << "garbage.txt" << garbage
                             << cannotOpen + "Zeile 1: Hier steht kein Text: Die Datei ist keine Flächendatei.";
    QTest::newRow("picture") << "torus.png" << QByteArray("\x89PNG\r\n\x1a\n", 8)
                             << cannotOpen + "Zeile 1: Hier steht kein Text: Die Datei ist keine Flächendatei.";
    QTest::newRow("100 MB") << "large.txt" << QByteArray("large")
                            << QString::fromUtf8("Die Datei „%1“ ist zu groß für eine Flächendatei (höchstens 1 MB).");
    QTest::newRow("not there") << "none.txt" << QByteArray("-") << QString::fromUtf8("Die Datei „%1“ gibt es nicht.");
    QTest::newRow("a folder") << "folder" << QByteArray("folder")
                              << QString::fromUtf8("Die Datei „%1“ lässt sich nicht lesen.");
    // Waits for the pipe's writer for 3 seconds, then gives up.
    QTest::newRow("a pipe nobody writes to")
        << "pipe" << QByteArray("pipe")
        << QString::fromUtf8("Aus „%1“ kommt in 3 Sekunden keine vollständige Flächendatei.");
    QTest::newRow("a device") << "device" << QByteArray("device")
                              << QString::fromUtf8(
                                     "„%1“ ist ein Gerät oder eine Schnittstelle und keine Datei: "
                                     "Es lässt sich nicht öffnen.");
    QTest::newRow("a link loop") << "loop" << QByteArray("loop")
                                 << QString::fromUtf8(
                                        "Die symbolischen Verknüpfungen von „%1“ führen im Kreis: "
                                        "Sie zeigen auf keine Datei.");
  }
  void aBadFileLeavesTheWindowAsItWas() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = folder.filePath(name);
    if (content == "folder") {
      QDir().mkpath(path);
    } else if (content == "pipe") {
      QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (content == "device") {
      QVERIFY(QFile::link("/dev/zero", path));
    } else if (content == "loop") {
      QVERIFY(QFile::link(path, path));
    } else if (content == "large") {
      Write(path, RecordText(2));
      QFile(path).resize(100'000'000);  // sparse: nothing of it is read
    } else if (content != "-") {
      Write(path, content);
    }
    Choose(window->CB3, "Ellipsoid (08)");
    window->CB5->setChecked(true);
    const catalogue::SurfaceFile before = window->form->Files().SurfaceNow();
    const QImage picture = Picture(*window);
    NextMessage shown;
    QVERIFY(!window->form->Files().OpenSurface(path));
    QCOMPARE(shown.text, message.arg(QDir::toNativeSeparators(path)));
    QVERIFY(window->form->Files().SurfaceNow() == before);
    QCOMPARE(window->CB3->currentText(), QString("Ellipsoid (08)"));
    QCOMPARE(Picture(*window), picture);
  }

  void aFailedSaveSaysSoAndLeavesNothing() {
    Choose(window->CB3, "Torus (02)");
    window->e3->setText("4*sin(u)");
    const QString path = folder.filePath("no folder/torus.txt");
    NextMessage shown;
    QVERIFY(!window->form->Files().SaveSurface(path));
    QCOMPARE(shown.text,
             QString::fromUtf8("Die Datei „%1“ lässt sich nicht schreiben.").arg(QDir::toNativeSeparators(path)));
    QVERIFY(!QFile::exists(path));
    QVERIFY(window->form->Files().SurfaceChanged());
  }

  void closingAsksOnlyAfterAChange() {
    Choose(window->CB3, QString::fromUtf8("Wellenfläche (01)"));
    // The time animation moves the time step by itself: no change of the user's.
    QTRY_VERIFY(window->L17->text().toInt() > 3);
    window->form->close();
    QVERIFY(!window->form->isVisible());

    window = StartWindow();
    Choose(window->CB3, "Torus (02)");
    QTest::mouseClick(window->S1, Qt::LeftButton);  // a zoom step is a change
    QString question;
    OnNextDialog([&question](QWidget* box) {
      question = qobject_cast<QMessageBox*>(box)->text();
      Click(box, "Abbrechen");
    });
    window->form->close();
    QCOMPARE(question, QString::fromUtf8("Änderungen an der Fläche speichern?"));
    QVERIFY(window->form->isVisible());

    // "Speichern" asks for the file; the window closes once it is saved.
    const QString path = folder.filePath("zoomed.txt");
    OnNextDialog([path](QWidget* box) {
      Click(box, "Speichern");
      OnNextDialog([path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files) qFatal("not a file dialog");
        files->selectFile(path);
        static_cast<QDialog*>(files)->accept();
      });
    });
    window->form->close();
    QVERIFY(!window->form->isVisible());
    QVERIFY(ReadAll(path).contains("\n32.668726721645704\n"));  // 31.113073068234 * 1.05
  }

  void fileDialogsAreGermanAndStartInTheLastFolder() {
    QDir().mkpath(folder.filePath("kept"));
    Write(folder.filePath("kept/torus.txt"), RecordText(2));
    OnNextDialog([this](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      if (!files) qFatal("not a file dialog");
      QVERIFY(files->testOption(QFileDialog::DontUseNativeDialog));
      files->selectFile(folder.filePath("kept/torus.txt"));
      static_cast<QDialog*>(files)->accept();
    });
    Find<QAction>(*window->form, "OpenAction")->trigger();
    QCOMPARE(window->e1->text(), QString("(6+3*cos(u))*cos(v)"));

    QString shownFolder, cancelText;
    OnNextDialog([&](QWidget* dialog) {
      shownFolder = qobject_cast<QFileDialog*>(dialog)->directory().absolutePath();
      for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == "Abbrechen") cancelText = button->text();
      qobject_cast<QFileDialog*>(dialog)->reject();
    });
    Find<QAction>(*window->form, "ExportMeshAction")->trigger();
    QCOMPARE(shownFolder, QDir(folder.filePath("kept")).absolutePath());
    QCOMPARE(cancelText, QString("Abbrechen"));
  }

  // On a text field too: the file opens, its name does not become a formula.
  void aDroppedFileOpens() {
    Write(folder.filePath("dropped.txt"), RecordText(113));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder.filePath("dropped.txt"))});
    data.setText(folder.filePath("dropped.txt"));
    const QPoint middle = window->e1->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->e1, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->e1, &drop);
    QCOMPARE(window->e1->text(), QString("u-(u*u*u/3)+u*v*v"));
    QCOMPARE(window->L9->text(), QString("21,81"));
  }

  void exportsShowWhatTheWindowShows() {
    Choose(window->CB3, "Torus (02)");
    window->CB6->setChecked(true);
    QVERIFY(window->form->Files().ExportTo(folder.filePath("torus.png")));
    QCOMPARE(QImage(folder.filePath("torus.png")).convertToFormat(QImage::Format_RGB32), Picture(*window));
    QVERIFY(window->form->Files().ExportTo(folder.filePath("torus.svg")));
    QVERIFY(ReadAll(folder.filePath("torus.svg")).contains("viewBox=\"0 0 1017 526\""));
    QVERIFY(window->form->Files().ExportTo(folder.filePath("torus.PDF")));
    QVERIFY(ReadAll(folder.filePath("torus.PDF")).startsWith("%PDF"));
    QVERIFY(window->form->Files().ExportTo(folder.filePath("torus.stl")));
    QCOMPARE(ReadAll(folder.filePath("torus.stl")).size(), 84 + 50 * 2 * 36 * 36);

    Choose(window->CB3, QString::fromUtf8("Wellenfläche (01)"));
    window->r3->setValue(5);
    QVERIFY(window->form->Files().ExportTo(folder.filePath("wave.gif")));
    QImageReader gif(folder.filePath("wave.gif"));
    QCOMPARE(gif.imageCount(), 6);
  }

  // "Bild exportieren" offers a background and a size beside the name: at
  // 2x the picture is drawn at that size (as a headless drawing on a panel
  // twice the size and at twice the scale, grid lines a pixel wide), and
  // transparent it has no background at all.
  void thePictureExportOffersBackgroundAndSize() {
    Choose(window->CB3, "Torus (02)");
    OnNextDialog([this](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      if (!files) qFatal("not a file dialog");
      auto* background = files->findChild<QComboBox*>("ExportBackground");
      auto* size = files->findChild<QComboBox*>("ExportSize");
      if (!background || !size) qFatal("no background or size to choose");
      background->setCurrentIndex(background->findText("durchsichtig (PNG)"));
      size->setCurrentIndex(size->findText(QString::fromUtf8("2034 × 1052 (Zeichenfläche × 2)")));
      files->selectFile(folder.filePath("large.png"));
      static_cast<QDialog*>(files)->accept();
    });
    Find<QAction>(*window->form, "ExportPictureAction")->trigger();
    const QImage large(folder.filePath("large.png"));
    QCOMPARE(large.size(), QSize(2034, 1052));
    QVERIFY(large.hasAlphaChannel());
    QCOMPARE(qAlpha(large.pixel(0, 0)), 0);

    document::Scene headless({2 * 1017 + 1, 2 * 526 + 1});
    headless.ApplyRecord(catalogue::Example(2));
    headless.ReadSceneSettings();
    headless.renderer.SetScale(headless.renderer.Settings().sizeFactor * 2);
    headless.RenderScene();
    const QImage drawn = render_qt::ImageOf(headless.renderer.Picture());
    long covered = 0, same = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) {
        if (qAlpha(large.pixel(x, y)) != 255) continue;
        ++covered;
        same += (large.pixel(x, y) & 0xFFFFFF) == (drawn.pixel(x, y) & 0xFFFFFF);
      }
    QVERIFY(covered > 100000);
    QCOMPARE(same, covered);

    // A colour for a drawing: its background is drawn in it.
    QVERIFY(window->form->Files().ExportTo(folder.filePath("black.svg"), {{exports::PictureBackground::kColor, 0}, 1}));
    QVERIFY(ReadAll(folder.filePath("black.svg")).contains(R"(<rect width="1017" height="526" fill="#000000"/>)"));
  }

  // "Netz exportieren" notes when the mesh is no closed solid: the wave is
  // open along its 4 x 30 border edges, the torus closed.
  void theMeshExportSaysWhatTheMeshIs() {
    const QString open = QString::fromUtf8(
        "Hinweis: Das Netz ist offen (120 Randkanten). Ein 3D-Drucker braucht einen geschlossenen Körper.");
    for (const auto& [example, note] :
         {std::pair{QString::fromUtf8("Wellenfläche (01)"), open}, std::pair{QString("Torus (02)"), QString()}}) {
      Choose(window->CB3, example);
      QString shown = "none";
      OnNextDialog([&](QWidget* dialog) {
        const auto* label = dialog->findChild<QLabel*>("MeshNote");
        shown = label ? label->text() : QString();
        qobject_cast<QFileDialog*>(dialog)->reject();
      });
      Find<QAction>(*window->form, "ExportMeshAction")->trigger();
      QCOMPARE(shown, note);
    }
  }

  // "Netz exportieren" offers a fineness and a thickness beside the name:
  // the file is the headless export with exactly those choices (the torus
  // 200 x 200, hollow, 0.5 thick: two sheets of 2 x 200 x 200 triangles),
  // the picture stays as it was, and a thickness hides the note on an open
  // mesh, whose shell is closed.
  void theMeshExportOffersFinenessAndThickness() {
    Choose(window->CB3, "Torus (02)");
    const QImage before = Picture(*window);
    OnNextDialog([this](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      if (!files) qFatal("not a file dialog");
      auto* grid = files->findChild<QComboBox*>("MeshGrid");
      auto* thickness = files->findChild<QDoubleSpinBox*>("MeshThickness");
      if (!grid || !thickness) qFatal("no fineness or thickness to choose");
      grid->setCurrentIndex(grid->findText(QString::fromUtf8("200 × 200 Intervalle")));
      thickness->setValue(0.5);
      files->selectFile(folder.filePath("fine.stl"));
      static_cast<QDialog*>(files)->accept();
    });
    Find<QAction>(*window->form, "ExportMeshAction")->trigger();
    const QByteArray stl = ReadAll(folder.filePath("fine.stl"));
    QCOMPARE(stl.size(), 84 + 50 * 2 * 2 * 200 * 200);
    document::Scene headless;
    headless.ApplyRecord(catalogue::Example(2));
    headless.ReadAndDraw();
    const render::ControlValues& values = headless.values;
    const std::optional<exports::MeshFile> expected = exports::ExportMesh(
        exports::Format::kStl, headless.renderer, {values.edits[0], values.edits[1], values.edits[2]}, {200, 0.5});
    QVERIFY(expected && expected->bytes == stl);
    QCOMPARE(Picture(*window), before);

    Choose(window->CB3, QString::fromUtf8("Wellenfläche (01)"));
    bool shownBefore = false, shownAfter = true;
    OnNextDialog([&](QWidget* dialog) {
      const auto* note = dialog->findChild<QLabel*>("MeshNote");
      auto* thickness = dialog->findChild<QDoubleSpinBox*>("MeshThickness");
      if (!note || !thickness) qFatal("no note or thickness");
      shownBefore = !note->isHidden();
      thickness->setValue(0.2);
      shownAfter = !note->isHidden();
      qobject_cast<QFileDialog*>(dialog)->reject();
    });
    Find<QAction>(*window->form, "ExportMeshAction")->trigger();
    QVERIFY(shownBefore);
    QVERIFY(!shownAfter);
  }

  void aLongAnimationCanBeStopped() {
    Choose(window->CB3, "Torus (02)");  // no t: a turn of 180 frames
    OnNextDialog([](QWidget* dialog) {
      if (!qobject_cast<QProgressDialog*>(dialog)) qFatal("not a progress dialog");
      Click(dialog, "Abbrechen");
    });
    QVERIFY(!window->form->Files().ExportTo(folder.filePath("turn.gif")));
    QVERIFY(!QFile::exists(folder.filePath("turn.gif")));
  }

  void exportsSayWhyTheyCannot() {
    Choose(window->CB3, "Torus (02)");
    {
      NextMessage shown;
      QVERIFY(!window->form->Files().ExportTo(folder.filePath("torus.jpg")));
      QVERIFY(shown.text.startsWith(QString::fromUtf8("Das Format von „")));
    }
    window->e1->setText("(6+3*cos(u))*cos(v)+");  // the window keeps the torus, but nothing is drawable
    for (const char* name : {"broken.svg", "broken.gif", "broken.obj"}) {
      NextMessage shown;
      QVERIFY(!window->form->Files().ExportTo(folder.filePath(name)));
      QCOMPARE(shown.text,
               QString::fromUtf8(
                   "Es ist keine Fläche gezeichnet, die sich exportieren ließe: Die Formeln sind fehlerhaft."));
      QVERIFY(!QFile::exists(folder.filePath(name)));
    }
  }

 private:
  std::unique_ptr<TestWindow> window;
  QTemporaryDir folder;
};

QTEST_MAIN(SurfaceFilesTest)
#include "surface_files_test.moc"
