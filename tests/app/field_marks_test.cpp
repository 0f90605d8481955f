// Marks on the fields a read could not take as they are, their sentences in
// the feedback line and as tool tips, and the time step in the same line.
#include <QComboBox>
#include <QPainter>

#include "app/feedback_line.h"
#include "app/field_marks.h"
#include "app/format_number.h"
#include "app/german_texts.h"
#include "app/stale_picture_note.h"
#include "window_fixture.h"

using namespace morvanta::app;

namespace {

const QColor kFieldGround = QColor(Qt::white);

bool Marked(const QWidget* field) { return field->palette().color(QPalette::Base) != kFieldGround; }

// Whether a field shows red: the marked part of a formula's text.
bool ShowsRed(QWidget* field) {
  const QImage image = field->grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 90 && c.blue() < 90) return true;
    }
  return false;
}

// The runs of rows with red in them, from top to bottom: one per line of text.
int RedBands(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  int bands = 0;
  bool inBand = false;
  for (int y = 0; y < image.height(); ++y) {
    bool red = false;
    for (int x = 0; x < image.width() && !red; ++x) {
      const QColor c = image.pixelColor(x, y);
      red = c.red() > 120 && c.green() < 100 && c.blue() < 100;
    }
    bands += red && !inBand;
    inBand = red;
  }
  return bands;
}

void Retype(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

}  // namespace

class FieldMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() {
    window = StartWindow();
    line = Find<FeedbackLine>(*window->form, "FeedbackLine");
  }
  void cleanup() { window.reset(); }

  // Three empty formulas are the start: nothing is marked.
  void nothingIsMarkedAtTheStart() {
    for (QWidget* field : {window->e1, window->e2, window->e3}) {
      QVERIFY(!Marked(field));
      QCOMPARE(field->toolTip(), QString());
    }
    QCOMPARE(line->Message(), QString());
    QCOMPARE(line->TimeStep(), QString());
  }

  void aFormulaIsMarkedUntilAllThreeCompile() {
    SetFormulas(*window, "u", "v", "u*v");
    const QImage picture = Picture(*window);
    window->e3->setFocus();
    window->e3->end(false);
    QTest::keyClick(window->e3, Qt::Key_Asterisk);
    QVERIFY(Marked(window->e3));
    QVERIFY(ShowsRed(window->e3));
    QCOMPARE(window->e3->toolTip(), QString::fromUtf8("Formel endet mit „*“ an Stelle 4"));
    QCOMPARE(line->Message(), QString::fromUtf8("Formel z: Formel endet mit „*“ an Stelle 4"));
    QCOMPARE(Picture(*window), picture);
    // Typed on, the text is still wrong at the same place.
    QTest::keyClicks(window->e3, "*2");
    QCOMPARE(window->e3->toolTip(), QString::fromUtf8("Operand fehlt nach „*“ an Stelle 4"));
    QVERIFY(!Marked(window->e1));

    // A failure in x, where the read stops, leaves the mark on z; the line
    // has the marked field in focus, else the first marked one.
    window->e1->setText("u+(*v)");
    QVERIFY(Marked(window->e1));
    QVERIFY(ShowsRed(window->e1));
    QVERIFY(Marked(window->e3));
    QVERIFY(ShowsRed(window->e3));
    QCOMPARE(line->Message(), QString::fromUtf8("Formel z: Operand fehlt nach „*“ an Stelle 4"));
    window->e2->setFocus();
    QCOMPARE(line->Message(), QString::fromUtf8("Formel x: Operand fehlt vor „*“ an Stelle 4"));

    window->e1->setText("u");
    window->e3->setText("u*v*2");
    for (QWidget* field : {window->e1, window->e2, window->e3}) {
      QVERIFY(!Marked(field));
      QVERIFY(!ShowsRed(field));
      QCOMPARE(field->toolTip(), QString());
    }
    QCOMPARE(line->Message(), QString());

    // An emptied formula among written ones is a mistake.
    window->e2->clear();
    QCOMPARE(line->Message(), QString::fromUtf8("Formel y: Die Formel ist leer"));
  }

  // Each formula that fails is marked with its own sentence, wherever the
  // read stopped; the others stay clear.
  void everyFailingFormulaIsMarked_data() {
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<QStringList>("sentences");
    const QString none;
    const QString missing = QString::fromUtf8("Operand fehlt nach „*“ an Stelle 7");
    QTest::newRow("x and z") << QStringList{"u+(*v)", "v", "sin(u)*+v"}
                             << QStringList{QString::fromUtf8("Operand fehlt vor „*“ an Stelle 4"), none, missing};
    QTest::newRow("y and z") << QStringList{"u", "v*", "exq(u)"}
                             << QStringList{none, QString::fromUtf8("Formel endet mit „*“ an Stelle 2"),
                                            QString::fromUtf8("Unbekannter Name „exq“ an Stelle 1")};
    QTest::newRow("z alone") << QStringList{"u", "v", "sin(u)*+v"} << QStringList{none, none, missing};
    QTest::newRow("all three") << QStringList{"u?", "", "sin(u)*+v"}
                               << QStringList{QString::fromUtf8("Unbekanntes Zeichen „?“ an Stelle 2"),
                                              QString::fromUtf8("Die Formel ist leer"), missing};
  }
  void everyFailingFormulaIsMarked() {
    QFETCH(QStringList, formulas);
    QFETCH(QStringList, sentences);
    window->P1->setFocus();
    SetFormulas(*window, formulas[0], formulas[1], formulas[2]);
    QVERIFY(!window->form->Scene().Settings().valid);
    const std::array fields{window->e1, window->e2, window->e3};
    for (int f = 0; f < 3; ++f) {
      QCOMPARE(fields[f]->toolTip(), sentences[f]);
      QCOMPARE(Marked(fields[f]), !sentences[f].isEmpty());
      // An empty field has no text to colour.
      QCOMPARE(ShowsRed(fields[f]), !sentences[f].isEmpty() && !formulas[f].isEmpty());
    }
    // Mended one by one, each mark goes with its own mistake.
    for (int f = 0; f < 3; ++f) {
      fields[f]->setText(QStringList{"u", "v", "u*v"}[f]);
      QVERIFY(!Marked(fields[f]));
      for (int later = f + 1; later < 3; ++later) QCOMPARE(fields[later]->toolTip(), sentences[later]);
    }
    QVERIFY(window->form->Scene().Settings().valid);
  }

  // The red starts at the character the compiler names, counted as the user
  // sees characters, while the field counts UTF-16 units.
  void theMarkStartsAtTheFailingCharacter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << "u+" << 2 << 1;
    QTest::newRow("umlaut") << QString::fromUtf8("ä+u") << 1 << 0;
    QTest::newRow("after a pair") << QString::fromUtf8("\U0001D462+.") << 3 << 3;
    QTest::newRow("past the end") << "u" << 5 << 1;
  }
  void theMarkStartsAtTheFailingCharacter() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, index);
    QCOMPARE(FailureTextIndex(text, position), index);
  }

  void numericFieldsAreMarkedWithTheirTermError_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("empty") << "v2"
                           << ""
                           << "Syntaxfehler";
    QTest::newRow("division by 0") << "v1"
                                   << "1/0"
                                   << "Division durch 0";
    QTest::newRow("step function") << "e5"
                                   << "int(2,5)"
                                   << "Sprungfunktion";
    QTest::newRow("too large") << "e6"
                               << "10^11"
                               << "zu groß";
  }
  void numericFieldsAreMarkedWithTheirTermError() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    SetFormulas(*window, "u", "v", "p*u*v");
    auto* control = Find<QWidget>(*window->form, qPrintable(field));
    auto* box = qobject_cast<QComboBox*>(control);
    if (box)
      box->setEditText(text);
    else
      static_cast<QLineEdit*>(control)->setText(text);
    QVERIFY(Marked(control));
    QVERIFY2(control->toolTip().contains(sentence), qPrintable(control->toolTip()));
    QVERIFY(control->toolTip().endsWith(QString::fromUtf8("das Feld zählt als 0")));
    QCOMPARE(line->MessageLines().join(' '), line->Message());
    // The reading is as before: the picture is drawn with the field as 0.
    QVERIFY(window->form->Scene().Settings().valid);
    if (box)
      box->setEditText("1");
    else
      static_cast<QLineEdit*>(control)->setText("1");
    QVERIFY(!Marked(control));
    QCOMPARE(control->toolTip(), QString());
  }

  // Typed into a field, a fault of the term interpreter marks the field and
  // takes none of the keys; set by the program it still opens the box.
  void aTypedFaultMarksTheFieldInsteadOfABox() {
    SetFormulas(*window, "u", "v", "p*u*v");
    MessageBoxWatcher watcher;
    Retype(window->e4, "expp(2)");
    QCOMPARE(window->e4->text(), QString("expp(2)"));
    QVERIFY(!watcher.seen);
    QVERIFY(Marked(window->e4));
    QCOMPARE(window->e4->toolTip(), QString("Logarithmus von 0"));
    QCOMPARE(line->Message(), QString("p: Logarithmus von 0"));
    QVERIFY(!window->form->Scene().Settings().valid);

    // In a range box too; the field in focus has the line.
    Retype(window->v1->lineEdit(), "expp(1)");
    QVERIFY(!watcher.seen);
    QCOMPARE(line->Message(), QString("u von: Logarithmus von 0"));
    window->e4->setFocus();
    QCOMPARE(line->Message(), QString("p: Logarithmus von 0"));

    Retype(window->v1->lineEdit(), "-pi");
    Retype(window->e4, "2");
    QVERIFY(window->form->Scene().Settings().valid);
    QVERIFY(!Marked(window->e4));
    QVERIFY(!Marked(window->v1));
    QCOMPARE(line->Message(), QString());

    window->e4->setText("expp(2)");
    QVERIFY(watcher.seen);
    QVERIFY(Marked(window->e4));
  }

  // While the fields fail, the picture is the last one drawn, and a note over
  // it says so; the renderer's picture, which exports take, holds no note.
  void aPictureTheFieldsNoLongerDrawIsNoted() {
    auto* note = Find<StalePictureNote>(*window->form, "StalePictureNote");
    const auto shown = [&] { return window->MalP->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QVERIFY(!note->isVisible());
    SetFormulas(*window, "u", "v", "sin(u)");
    QVERIFY(!note->isVisible());
    const QImage picture = Picture(*window);
    QCOMPARE(shown(), picture);

    const auto noted = [&] {
      QVERIFY(note->isVisible());
      QCOMPARE(Picture(*window), picture);
      const QImage seen = shown();
      QVERIFY(seen != picture);
      // Only the note's corner differs, and it holds the note's text.
      QImage outside = seen;
      QPainter blank(&outside);
      blank.drawImage(note->geometry(), picture, note->geometry());
      blank.end();
      QCOMPARE(outside, picture);
      QVERIFY(window->MalP->rect().contains(note->geometry()));
      QVERIFY(note->width() > note->fontMetrics().horizontalAdvance(StalePictureNote::Text()));
    };
    window->e3->setText("sin(u)*+v");
    noted();
    QCOMPARE(StalePictureNote::Text(), QString::fromUtf8("Letztes gültiges Bild: Die Eingabe ist fehlerhaft."));
    window->e3->setText("sin(u)");
    QVERIFY(!note->isVisible());
    QCOMPARE(shown(), picture);

    // A fault that stops the read, too; a constant's new bitmap shows none.
    MessageBoxWatcher watcher;
    window->v1->setEditText("expp(1)");
    QVERIFY(watcher.seen);
    noted();
    window->v1->setEditText("-pi");
    QVERIFY(!note->isVisible());
    QCOMPARE(shown(), picture);
    Retype(window->e4, "expp(2)");
    QVERIFY(!window->form->Scene().Settings().valid);
    QVERIFY(!note->isVisible());
  }

  // The sentence is never cut off unseen: whole on one line or wrapped onto
  // two, and where even two cannot hold it, cut with "…" and whole in the
  // line's tool tip.
  void theLineShowsTheWholeSentence_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short") << QString("Formel z: Die Formel ist leer") << 1 << true;
    QTest::newRow("a domain failure")
        << QString::fromUtf8("u bis: Außerhalb des Definitionsbereichs, etwa Division durch 0 – das Feld zählt als 0")
        << 2 << true;
    QTest::newRow("in English")
        << QString("u to: Outside the domain, such as division by 0 - the field counts as 0, and more words") << 2
        << true;
    QTest::newRow("a long name")
        << QString::fromUtf8("Formel x: Unbekannter Name „%1“ an Stelle 3").arg(QString(300, 'a')) << 2 << false;
  }
  void theLineShowsTheWholeSentence() {
    QFETCH(QString, message);
    QFETCH(int, lines);
    QFETCH(bool, whole);
    line->SetMessage(message);
    const QStringList shown = line->MessageLines();
    QCOMPARE(shown.size(), lines);
    QCOMPARE(RedBands(line), lines);
    const QFontMetrics metrics(line->MessageFont());
    for (const QString& text : shown) QVERIFY(metrics.horizontalAdvance(text) <= line->width());
    QVERIFY(lines * metrics.lineSpacing() <= line->height());
    if (whole) {
      QCOMPARE(shown.join(' '), message);
      QCOMPARE(line->toolTip(), QString());
    } else {
      QVERIFY(message.startsWith(shown[0]));
      QVERIFY(shown[1].endsWith(QString::fromUtf8("…")));
      QCOMPARE(line->toolTip(), message);
    }
    // A shorter one after it stands alone.
    line->SetMessage("p: Logarithmus von 0");
    QCOMPARE(line->MessageLines(), QStringList{"p: Logarithmus von 0"});
    QCOMPARE(line->toolTip(), QString());
  }

  void theLineShowsTheTimeStepOfThePicture() {
    SetFormulas(*window, "u", "v", "sin(u+t)");
    QCOMPARE(line->TimeStep(), QString::fromUtf8("t = -3,142 (Schritt 0 von 30)"));
    QTRY_VERIFY(window->L17->text() != "0");
    QCOMPARE(line->TimeStep(),
             QString::fromUtf8("t = %1 (Schritt %2 von 30)")
                 .arg(FormatNumber(window->form->Scene().Settings().tRange.current, 3), window->L17->text()));
    // Stopped, the line leaves the step; a single step shows it again.
    QTest::mouseClick(window->S10, Qt::LeftButton);
    QCOMPARE(line->TimeStep(), QString());
    window->M12->trigger();
    QCOMPARE(line->TimeStep(), QString::fromUtf8("t = -2,932 (Schritt 1 von 30)"));
    SetFormulas(*window, "u", "v", "sin(u)");
    QCOMPARE(line->TimeStep(), QString());
  }

 private:
  std::unique_ptr<TestWindow> window;
  FeedbackLine* line = nullptr;
};

QTEST_MAIN(FieldMarksTest)
#include "field_marks_test.moc"
