// The window by keyboard alone: Space on a focused button is that button's,
// Tab walks the controls as they are laid out, and Alt with a menu's
// underlined letter opens it.
#include <QMenu>
#include <QMenuBar>

#include "app/german_texts.h"
#include "window_fixture.h"

using namespace morvanta::app;

namespace {

void PressFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The named control the focus is in: a list's or a spin edit's text field
// stands for its control.
QString FocusedControl() {
  QWidget* focused = QApplication::focusWidget();
  while (focused && (focused->objectName().isEmpty() || focused->objectName().startsWith("qt_")))
    focused = focused->parentWidget();
  return focused ? focused->objectName() : QString();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() { window = StartWindow(); }
  void cleanup() { window.reset(); }

  // With the time stopped, a single step would show in L17.
  void spaceTogglesAFocusedCheckBoxOrButton() {
    SetFormulas(*window, "u", "v", "sin(u+t)");
    // S10 stops and starts the time as F2 does; a single step would only stop it.
    window->S10->setFocus();
    PressFocused(Qt::Key_Space);
    QVERIFY(!window->Timer1->isActive());
    PressFocused(Qt::Key_Space);
    QVERIFY(window->Timer1->isActive());
    PressFocused(Qt::Key_Space);
    const QString step = window->L17->text();
    for (const char* name : {"CB5", "CB2", "CB1", "CB6", "S9", "S8", "S7"}) {
      auto* button = Find<QAbstractButton>(*window->form, name);
      button->setFocus();
      PressFocused(Qt::Key_Space);
      QVERIFY2(button->isChecked(), name);
      PressFocused(Qt::Key_Space);
      QVERIFY2(!button->isChecked(), name);
      QCOMPARE(window->L17->text(), step);
    }
    window->S1->setFocus();
    PressFocused(Qt::Key_Space);
    QCOMPARE(window->L9->text(), QString("52,5"));
  }

  // Row by row in each group, the groups as they stand: the tool bar, then
  // the surface's, the parameters' and the speed in the top row of the
  // inputs, then the lists, the constants, the check boxes and the angles
  // with their rotation buttons. The picture takes the keys by a click only.
  void tabFollowsTheLayout() {
    const QStringList kOrder = {"S1",  "S2",  "S10", "S4",  "CB3", "e1",  "e2", "e3", "v1",  "v4", "r1", "v2",
                                "v5",  "r2",  "v3",  "v6",  "r3",  "rx2", "v7", "v8", "CB4", "e4", "e5", "e6",
                                "CB5", "CB2", "CB1", "CB6", "r4",  "S9",  "r5", "S8", "r6",  "S7"};
    QCOMPARE(FocusedControl(), QString("e1"));
    window->S1->setFocus();
    QStringList walked = {FocusedControl()};
    for (qsizetype k = 1; k <= kOrder.size(); ++k) {
      PressFocused(Qt::Key_Tab);
      walked << FocusedControl();
    }
    QCOMPARE(walked, kOrder + QStringList{"S1"});
    PressFocused(Qt::Key_Backtab);
    QCOMPARE(FocusedControl(), QString("S7"));
    // A click on a tool button leaves the focus where it was.
    window->e2->setFocus();
    QTest::mouseClick(window->S1, Qt::LeftButton);
    QCOMPARE(FocusedControl(), QString("e2"));
  }

  // From a formula field, Alt with the letter opens the menu and types
  // nothing; each language has its own letters.
  void altWithTheUnderlinedLetterOpensTheMenu_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("key");
    const struct {
      const char* menu;
      Qt::Key german, english;
    } kLetters[] = {
        {"FileMenu", Qt::Key_D, Qt::Key_F}, {"EditMenu", Qt::Key_B, Qt::Key_E}, {"M23", Qt::Key_S, Qt::Key_C},
        {"ViewMenu", Qt::Key_A, Qt::Key_V}, {"Hilfe", Qt::Key_H, Qt::Key_H},
    };
    for (const auto& letter : kLetters) {
      QTest::addRow("de %s", letter.menu) << "de" << letter.menu << int(letter.german);
      QTest::addRow("en %s", letter.menu) << "en" << letter.menu << int(letter.english);
    }
  }
  void altWithTheUnderlinedLetterOpensTheMenu() {
    QFETCH(QString, language);
    QFETCH(QString, menu);
    QFETCH(int, key);
    window.reset();
    TestWindow shown(qPrintable(language));
    shown.e1->setText("u");
    shown.e1->setFocus();
    PressFocused(Qt::Key(key), Qt::AltModifier);
    auto* opened = Find<QMenu>(*shown.form, qPrintable(menu));
    QTRY_VERIFY(opened->isVisible());
    QCOMPARE(shown.e1->text(), QString("u"));
    for (QMenu* other : shown.form->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
      if (other != opened) QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));
    opened->close();
  }

 private:
  std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
