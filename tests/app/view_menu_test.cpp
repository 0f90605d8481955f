// The menu "Ansicht": where it sits, its check items, and that each redraws
// and is kept while examples come and go.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/german_texts.h"
#include "window_fixture.h"

using namespace morvanta::app;

namespace {

const char* const kItems[] = {"ExactOcclusionItem", "LightingItem", "SmoothEdgesItem", "AxesItem"};

void ChooseExample(TestWindow& window, int number) {
  const QString suffix = QString("(%1)").arg(number, 2, 10, QChar('0'));
  for (int i = 0; i < window.CB3->count(); ++i)
    if (window.CB3->itemText(i).endsWith(suffix)) return Choose(window.CB3, window.CB3->itemText(i));
  qFatal("no example %d", number);
}

}  // namespace

class ViewMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallGermanTexts(*qApp)); }
  void init() { window = StartWindow(); }
  void cleanup() { window.reset(); }

  void followsSteuerungWithFourUncheckedItems() {
    QStringList bar;
    for (QAction* action : window->form->menuBar()->actions()) bar << action->text();
    QCOMPARE(bar.indexOf("Ansicht"), bar.indexOf("Steuerung") + 1);
    QStringList texts;
    for (QAction* item : Find<QMenu>(*window->form, "ViewMenu")->actions()) {
      texts << item->text();
      QVERIFY(item->isCheckable());
      QVERIFY(!item->isChecked());
    }
    QCOMPARE(texts, QStringList({"Exakte Verdeckung", "Beleuchtung", "Kanten glätten", "Achsen"}));
  }

  // Each item changes the picture of the Boysche Fläche, and off again it is
  // the picture from before, to the pixel.
  void eachItemRedrawsAndOffDrawsAsBefore() {
    ChooseExample(*window, 114);
    const QImage plain = Picture(*window);
    QVERIFY(HasDrawing(plain));
    for (const char* name : kItems) {
      QAction* item = Find<QAction>(*window->form, name);
      item->trigger();
      QVERIFY2(Picture(*window) != plain, name);
      item->trigger();
      QVERIFY2(Picture(*window) == plain, name);
    }
  }

  void itemsStayAsSetWhileExamplesChange() {
    QAction* exact = Find<QAction>(*window->form, "ExactOcclusionItem");
    exact->trigger();
    ChooseExample(*window, 43);
    QVERIFY(exact->isChecked());
    // The example was drawn with it: off, the picture changes.
    const QImage drawn = Picture(*window);
    exact->trigger();
    QVERIFY(Picture(*window) != drawn);
  }

 private:
  std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(ViewMenuTest)
#include "view_menu_test.moc"
