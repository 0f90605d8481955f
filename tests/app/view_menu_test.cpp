// The menu "Ansicht": where it sits, its check items, and that each redraws
// and is kept while examples come and go.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/german_texts.h"
#include "headless_drawing.h"
#include "window_fixture.h"

using namespace morvanta::app;

namespace {

struct Item {
  const char* name;
  bool morvanta::render::ViewValues::*option;
};
const Item kItems[] = {
    {"ExactOcclusionItem", &morvanta::render::ViewValues::exactOcclusion},
    {"LightingItem", &morvanta::render::ViewValues::lighting},
    {"SmoothEdgesItem", &morvanta::render::ViewValues::smoothEdges},
    {"AxesItem", &morvanta::render::ViewValues::axes},
};

// Example n drawn by the core with only the given view option on.
QImage DrawnWith(int example, bool morvanta::render::ViewValues::*option) {
  return DrawnHeadless(example, [option](morvanta::document::Scene& core) {
    if (option) core.values.view.*option = true;
  });
}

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

  void followsSteuerungWithUncheckedItems() {
    QStringList bar;
    for (QAction* action : window->form->menuBar()->actions()) bar << action->text();
    QCOMPARE(bar.indexOf("&Ansicht"), bar.indexOf("&Steuerung") + 1);
    QStringList texts;
    for (QAction* item : Find<QMenu>(*window->form, "ViewMenu")->actions()) {
      if (item->isSeparator()) continue;
      texts << item->text();
      QVERIFY(item->isCheckable());
      QVERIFY(!item->isChecked());
    }
    // The view options, then the sliders' panel.
    QCOMPARE(texts, QStringList({"Exakte Verdeckung", "Beleuchtung", "Kanten glätten", "Achsen", "Regler"}));
  }

  // Each item draws the Boysche Fläche as the core does with that option
  // alone, and off again it is the picture from before, to the pixel.
  void eachItemDrawsItsOptionAndOffDrawsAsBefore() {
    ChooseExample(*window, 114);
    const QImage plain = Picture(*window);
    QVERIFY(HasDrawing(plain));
    QVERIFY(plain == DrawnWith(114, nullptr));
    for (const Item& item : kItems) {
      QAction* action = Find<QAction>(*window->form, item.name);
      action->trigger();
      const QImage expected = DrawnWith(114, item.option);
      QVERIFY2(expected != plain, item.name);
      QVERIFY2(Picture(*window) == expected, item.name);
      action->trigger();
      QVERIFY2(Picture(*window) == plain, item.name);
    }
  }

  void itemsStayAsSetWhileExamplesChange() {
    QAction* exact = Find<QAction>(*window->form, "ExactOcclusionItem");
    exact->trigger();
    ChooseExample(*window, 43);
    QVERIFY(exact->isChecked());
    // The example was drawn with it, and off, without.
    QVERIFY(Picture(*window) == DrawnWith(43, &morvanta::render::ViewValues::exactOcclusion));
    exact->trigger();
    QVERIFY(Picture(*window) == DrawnWith(43, nullptr));
  }

 private:
  std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(ViewMenuTest)
#include "view_menu_test.moc"
