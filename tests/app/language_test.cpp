// The window in English and back in German: which language it starts in,
// what it shows in English, and that a switch back gives exactly the designed
// German texts, as a fresh German window has them.
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

#include "app/feedback_line.h"
#include "app/language.h"
#include "window_fixture.h"

using namespace morvanta::app;

namespace {

QString Remembered() { return KeptSettings().value("language").toString(); }

QStringList MenuTitles(const Tform3d& form) {
  QStringList titles;
  for (const QAction* action : form.menuBar()->actions()) titles << action->text();
  return titles;
}

// Every text the window shows, one line per object that has one: its class,
// name and texts, the items of a list included.
QStringList AllTexts(const QObject& window) {
  QStringList table;
  QList<QObject*> objects = window.findChildren<QObject*>();
  for (const QObject* object : objects) {
    QStringList texts;
    for (const char* property : {"text", "title", "toolTip", "placeholderText", "caption", "windowTitle"}) {
      const QVariant value = object->property(property);
      if (value.isValid()) texts << QString("%1=%2").arg(property, value.toString());
    }
    if (const auto* box = qobject_cast<const QComboBox*>(object))
      for (int k = 0; k < box->count(); ++k) texts << box->itemText(k);
    if (!texts.isEmpty())
      table << QString("%1 %2: %3").arg(object->metaObject()->className(), object->objectName(), texts.join(" | "));
  }
  return table;
}

void Retype(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  QTemporaryDir settingsDir;

 private slots:
  void initTestCase() {
    QVERIFY(settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
  }

  void theDesktopsFirstLanguageDecides() {
    struct Case {
      QStringList uiLanguages;
      Language language;
    };
    const Case cases[] = {
        {{"en-US"}, Language::kEnglish},
        {{"en-GB", "de-DE"}, Language::kEnglish},
        {{"en"}, Language::kEnglish},
        {{"de-DE", "en-US"}, Language::kGerman},
        {{"fr-FR", "en-US"}, Language::kGerman},
        {{"de-AT"}, Language::kGerman},
        {{"C"}, Language::kGerman},
        {{}, Language::kGerman},
    };
    for (const Case& c : cases) QCOMPARE(DesktopLanguage(c.uiLanguages), c.language);
  }

  void startsInTheLanguageRemembered() {
    TestWindow window("en");
    QCOMPARE(MenuTitles(*window.form),
             QStringList({"&File", "Quit", "&Control", "&View", "&Edit", "Sprache / Language", "&Help"}));
    QCOMPARE(Find<QMenu>(*window.form, "M23")->actions().at(0)->text(), QString("Simulation"));
    QCOMPARE(Find<QAction>(*window.form, "OpenAction")->text(), QString("Open…"));
    QCOMPARE(Find<QAction>(*window.form, "Formeln")->text(), QString("Formulas…"));
    QCOMPARE(Find<QLabel>(*window.form, "L15")->text(), QString("Projection"));
    QCOMPARE(window.CB1->text(), QString("black background"));
    QCOMPARE(window.v7->currentText(), QString("Central perspective"));
    QCOMPARE(window.S9->toolTip(), QString("Rotation about the X axis"));
    QCOMPARE(window.S1->toolTip(), QString("Zoom in (Ctrl++)"));
    QCOMPARE(window.rx2->toolTip(), QString("Pause between two steps in milliseconds"));
    QVERIFY(Find<QAction>(*window.form, "EnglishItem")->isChecked());
    // Starting writes nothing: only a choice of the user is remembered.
    QCOMPARE(Remembered(), QString("en"));
  }

  // The sentence is morvanta-cli's, said of the field by its English name.
  void aFormulaFailureIsSaidInEnglish() {
    TestWindow window("en");
    SetFormulas(window, "u", "v", "u");
    Retype(window.e1, "u?v");
    const QString sentence = "Unknown character '?' at character 2";
    QCOMPARE(Find<FeedbackLine>(*window.form, "FeedbackLine")->Message(), "Formula x: " + sentence);
    QCOMPARE(window.e1->toolTip(), sentence);
  }

  // The term errors' sentences are the window's own, translated from term's German.
  void termErrorsAreSaidInEnglish() {
    TestWindow window("en");
    SetFormulas(window, "u", "v", "u");
    struct Case {
      const char* typed;
      const char* sentence;
    };
    const Case cases[] = {
        {"SIN(", "Syntax error – the field counts as 0"},
        {"1/0", "Outside the domain, such as division by 0 – the field counts as 0"},
        {"INT(2)", "Step function INT or HEAVISIDE – the field counts as 0"},
        {"10^11", "Value too large – the field counts as 0"},
    };
    for (const Case& c : cases) {
      Retype(window.e4, c.typed);
      QCOMPARE(window.e4->toolTip(), QString(c.sentence));
    }
  }

  // Each English name stands for the example of the same number.
  void theExamplesHaveEnglishNames() {
    TestWindow window("en");
    const int klein = window.CB3->findText("Klein bottle (43)");
    QVERIFY(klein > 0);
    QCOMPARE(window.CB3->itemData(klein).toInt(), 43);
    QCOMPARE(window.CB3->itemData(window.CB3->findText("Boy's surface (114)")).toInt(), 114);
    QCOMPARE(window.CB3->count(), 120);
    QCOMPARE(window.CB3->findText("Kleinsche Flasche (43)"), -1);
  }

  // A number with a fraction takes the language's decimal sign, typed input either.
  void numbersTakeTheLanguagesDecimalSign() {
    TestWindow window("en");
    window.r4->setValue(22.5);
    QCOMPARE(window.r4->text(), QString("22.5"));
    for (const char* typed : {"1,5", "1.5"}) {
      Retype(window.r4, typed);
      QTest::keyClick(window.r4, Qt::Key_Return);
      QCOMPARE(window.r4->value(), 1.5);
      QCOMPARE(window.r4->text(), QString("1.5"));
    }
    window.r4->setValue(22.5);
    Find<QAction>(*window.form, "GermanItem")->trigger();
    QCOMPARE(window.r4->text(), QString("22,5"));
    QCOMPARE(window.r4->value(), 22.5);
  }

  // Switched back, the window shows exactly what a fresh German window shows,
  // and the choice is remembered.
  void switchingBackGivesTheDesignedGermanTexts() {
    QStringList german;
    {
      TestWindow fresh;
      german = AllTexts(*fresh.form);
    }
    TestWindow window("en");
    QVERIFY(AllTexts(*window.form) != german);
    Find<QAction>(*window.form, "GermanItem")->trigger();
    QCOMPARE(AllTexts(*window.form), german);
    QCOMPARE(Remembered(), QString("de"));
    QVERIFY(Find<QAction>(*window.form, "GermanItem")->isChecked());
  }

  // The chosen example, the lists' items and the marks stay through a switch.
  void aSwitchKeepsWhatIsChosen() {
    TestWindow window;
    Choose(window.CB3, "Kleinsche Flasche (43)");
    Choose(window.v7, "Kavalierperspektive");
    Retype(window.e4, "sin(");
    Find<QAction>(*window.form, "EnglishItem")->trigger();
    QCOMPARE(window.CB3->currentText(), QString("Klein bottle (43)"));
    QCOMPARE(window.v7->currentText(), QString("Cavalier perspective"));
    QCOMPARE(window.e4->toolTip(), QString("Syntax error – the field counts as 0"));
    QCOMPARE(Remembered(), QString("en"));
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
