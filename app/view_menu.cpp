// "Ansicht": four check items beyond the design, after "Steuerung". They are
// the view options' only state: whatever an example or a read does, they
// stay as the user set them, or as a surface file opened set them, while the
// program runs, and each toggle redraws from the last read as the view check
// boxes do.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <string_view>

#include "app/controls_view.h"
#include "app/shown_texts.h"
#include "catalogue/view_options.h"

namespace morvanta::app {

namespace {

using catalogue::ViewOption;

struct ViewItem {
  ViewOption which;
  const char* name;
  bool render::ViewValues::*option;
};

// In the menu's order.
constexpr ViewItem kViewItems[] = {
    {ViewOption::kExactOcclusion, "ExactOcclusionItem", &render::ViewValues::exactOcclusion},
    {ViewOption::kLighting, "LightingItem", &render::ViewValues::lighting},
    {ViewOption::kSmoothEdges, "SmoothEdgesItem", &render::ViewValues::smoothEdges},
    {ViewOption::kAxes, "AxesItem", &render::ViewValues::axes},
};
static_assert(std::size(kViewItems) == catalogue::kViewOptions);

// The items' texts, catalogue's option names, for lupdate, which reads only the window's sources.
constexpr std::string_view kItemTexts[] = {
    QT_TRANSLATE_NOOP("ViewMenu", "Exakte Verdeckung"), QT_TRANSLATE_NOOP("ViewMenu", "Beleuchtung"),
    QT_TRANSLATE_NOOP("ViewMenu", "Kanten glätten"), QT_TRANSLATE_NOOP("ViewMenu", "Achsen")};

constexpr bool SameItemTexts() {
  for (std::size_t k = 0; k < std::size(kViewItems); ++k)
    if (kItemTexts[k] != catalogue::ViewOptionName(kViewItems[k].which)) return false;
  return true;
}
static_assert(SameItemTexts());

}  // namespace

void ControlsView::AddViewMenu(QMenuBar& menuBar) {
  auto* menu = Showing(new QMenu(&menuBar), "title", "ViewMenu", QT_TRANSLATE_NOOP("ViewMenu", "&Ansicht"));
  menu->setObjectName("ViewMenu");
  // Right after "Steuerung", whatever menus follow it.
  const QList<QAction*> bar = menuBar.actions();
  const qsizetype control = bar.indexOf(menuBar.findChild<QMenu*>("M23")->menuAction());
  menuBar.insertMenu(control + 1 < bar.size() ? bar[control + 1] : nullptr, menu);
  for (std::size_t k = 0; k < std::size(kViewItems); ++k) {
    QAction* item = Showing(menu->addAction(QString()), "text", "ViewMenu", kItemTexts[k].data());
    item->setObjectName(kViewItems[k].name);
    item->setCheckable(true);
    connect(item, &QAction::toggled, this, &ControlsView::ViewChanged);
    viewItems_[k] = item;
  }
}

void ControlsView::ReadViewMenu(render::ViewValues& view) const {
  for (std::size_t k = 0; k < std::size(kViewItems); ++k) view.*kViewItems[k].option = viewItems_[k]->isChecked();
}

void ControlsView::WriteViewMenu(const render::ViewValues& view) {
  for (std::size_t k = 0; k < std::size(kViewItems); ++k) {
    const QSignalBlocker quiet(viewItems_[k]);
    viewItems_[k]->setChecked(view.*kViewItems[k].option);
  }
}

}  // namespace morvanta::app
