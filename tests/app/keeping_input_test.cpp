// The window keeps what is typed: Esc in an open list closes the list, not
// the window; fields take texts of any length; keys that wait behind one
// another are applied before the picture is drawn once.
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <xcb/xproto.h>

#include "app/german_texts.h"
#include "headless_drawing.h"
#include "window_fixture.h"

using namespace morvanta::app;

namespace {

// A key as the display reports it when it is read, before it is handed on.
void ReadFromDisplay(std::uint8_t type, std::uint32_t time) {
  xcb_key_press_event_t event{};
  event.response_type = type;
  event.time = time;
  qintptr result = 0;
  QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

// The key handed on to the focused field, with the display's time.
void HandOn(QWidget* field, QEvent::Type type, Qt::Key key, const QString& text, std::uint32_t time) {
  QKeyEvent event(type, key, Qt::NoModifier, text);
  event.setTimestamp(time);
  QApplication::sendEvent(field, &event);
}

}  // namespace

class KeepingInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() { window = StartWindow(); }
  void cleanup() { window.reset(); }

  // Esc reaches "Beenden" while the list is open: the list closes, the
  // window and the typed formula stay; with no list open Esc quits.
  void escInAnOpenListClosesOnlyTheList_data() {
    QTest::addColumn<QString>("box");
    for (const char* name : {"CB3", "v1", "v7", "v8", "CB4"}) QTest::newRow(name) << name;
  }
  void escInAnOpenListClosesOnlyTheList() {
    QFETCH(QString, box);
    auto* list = Find<QComboBox>(*window->form, qPrintable(box));
    auto* beenden = Find<QAction>(*window->form, "M2");
    window->e1->setText("u*v");
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    beenden->trigger();
    QVERIFY(window->form->isVisible());
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(window->e1->text(), QString("u*v"));
    // With the list shut, Beenden closes again, asking first for the typed formula.
    OnNextDialog([](QWidget* question) { Click(question, "Verwerfen"); });
    beenden->trigger();
    QVERIFY(!window->form->isVisible());
  }

  // The key itself, as the display hands it to the open list: the list
  // closes on its own while Esc is looked up as a shortcut, so "Beenden"
  // must not take it. The next Esc is "Beenden" again.
  void escKeyInAnOpenListClosesOnlyTheList_data() { escInAnOpenListClosesOnlyTheList_data(); }
  void escKeyInAnOpenListClosesOnlyTheList() {
    QFETCH(QString, box);
    auto* list = Find<QComboBox>(*window->form, qPrintable(box));
    window->e1->setText("u*v");
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    MessageBoxWatcher question;
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QVERIFY(!question.seen);
    QVERIFY(window->form->isVisible());
    QCOMPARE(window->e1->text(), QString("u*v"));
    QTRY_VERIFY(window->form->isActiveWindow());
    question.poll.stop();
    OnNextDialog([](QWidget* dialog) { Click(dialog, "Verwerfen"); });
    QTest::keyClick(window->e1, Qt::Key_Escape);
    QVERIFY(!window->form->isVisible());
  }

  // No field cuts a text, a formula of 36,013 characters least of all: cut
  // at 32,767, the sum below would lose its u*v and draw a flat picture.
  void fieldsTakeTextsOfAnyLength() {
    const QString longText(40000, 'u');
    QList<QLineEdit*> fields = {window->e1, window->e2, window->e3, window->e4, window->e5};
    for (const char* name : {"e6", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "CB4"}) {
      QWidget* field = Find<QWidget>(*window->form, name);
      auto* box = qobject_cast<QComboBox*>(field);
      fields << (box ? box->lineEdit() : qobject_cast<QLineEdit*>(field));
    }
    for (QLineEdit* field : fields) {
      const QSignalBlocker quiet(field);
      field->setText(longText);
      QCOMPARE(field->text().size(), longText.size());
    }
  }
  void aLongFormulaDrawsToItsEnd() {
    SetFormulas(*window, "u", "v", "u*v");
    const QImage product = Picture(*window);
    window->e3->setText(QString("0+").repeated(18005) + "u*v");
    QCOMPARE(window->e3->text().size(), 36013);
    QCOMPARE(Picture(*window), product);
  }

  // Two keys read at once: the first waits for the second, which draws.
  void aKeyWithAnotherBehindItWaits() {
    SetFormulas(*window, "u", "v", "u*v");
    const QImage product = Picture(*window);
    window->e3->setFocus();
    window->e3->end(false);
    for (int type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) ReadFromDisplay(static_cast<std::uint8_t>(type), 100);
    for (int type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) ReadFromDisplay(static_cast<std::uint8_t>(type), 101);
    HandOn(window->e3, QEvent::KeyPress, Qt::Key_2, "2", 100);
    QCOMPARE(window->e3->text(), QString("u*v2"));
    QCOMPARE(Picture(*window), product);
    HandOn(window->e3, QEvent::KeyRelease, Qt::Key_2, "2", 100);
    HandOn(window->e3, QEvent::KeyPress, Qt::Key_3, "3", 101);
    const QImage typed = Picture(*window);
    QCOMPARE(typed, DrawnHeadless([](morvanta::document::Scene& core) { Formulas(core, "u*v23"); }));
    // The same text set at once draws the same picture.
    window->e3->setText("u*v");
    window->e3->setText("u*v23");
    QCOMPARE(Picture(*window), typed);
  }

  // The last key's release still waits when it is handed on: the picture
  // follows as soon as the waiting events are handled.
  void theLastKeyDrawsOnceItsReleaseIsHandled() {
    SetFormulas(*window, "u", "v", "u*v");
    const QImage product = Picture(*window);
    window->e3->setFocus();
    window->e3->end(false);
    ReadFromDisplay(XCB_KEY_PRESS, 200);
    ReadFromDisplay(XCB_KEY_RELEASE, 201);
    HandOn(window->e3, QEvent::KeyPress, Qt::Key_2, "2", 200);
    QCOMPARE(Picture(*window), product);
    HandOn(window->e3, QEvent::KeyRelease, Qt::Key_2, "2", 201);
    QTRY_COMPARE(Picture(*window), DrawnHeadless([](morvanta::document::Scene& core) { Formulas(core, "u*v2"); }));
    const QImage typed = Picture(*window);
    window->e3->setText("u*v");
    window->e3->setText("u*v2");
    QCOMPARE(Picture(*window), typed);
    // Nothing waits any more: the next key draws at once.
    HandOn(window->e3, QEvent::KeyPress, Qt::Key_Backspace, "", 202);
    QCOMPARE(Picture(*window), product);
  }

 private:
  std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(KeepingInputTest)
#include "keeping_input_test.moc"
