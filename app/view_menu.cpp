// "Ansicht": four check items beyond the design, after "Steuerung". They are
// the view options' only state: whatever an example or a read does, they
// stay as the user set them, or as a surface file opened set them, while the
// program runs, and each toggle redraws from the last read as the view check
// boxes do.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include "app/controls_view.h"

namespace morvanta::app {

namespace {

struct ViewItem {
  const char* text;
  const char* name;
  bool render::ViewValues::*option;
};

const ViewItem kViewItems[] = {
    {"Exakte Verdeckung", "ExactOcclusionItem", &render::ViewValues::exactOcclusion},
    {"Beleuchtung", "LightingItem", &render::ViewValues::lighting},
    {"Kanten glätten", "SmoothEdgesItem", &render::ViewValues::smoothEdges},
    {"Achsen", "AxesItem", &render::ViewValues::axes},
};

}  // namespace

void ControlsView::AddViewMenu(QMenuBar& menuBar) {
  auto* menu = new QMenu("Ansicht", &menuBar);
  menu->setObjectName("ViewMenu");
  // Right after "Steuerung", whatever menus follow it.
  const QList<QAction*> bar = menuBar.actions();
  const qsizetype control = bar.indexOf(menuBar.findChild<QMenu*>("M23")->menuAction());
  menuBar.insertMenu(control + 1 < bar.size() ? bar[control + 1] : nullptr, menu);
  for (std::size_t k = 0; k < std::size(kViewItems); ++k) {
    QAction* item = menu->addAction(kViewItems[k].text);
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
