#include "app/slider_dock.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QSlider>
#include <QStyle>

#include "app/shown_texts.h"
#include "app/slider_panel.h"

namespace morvanta::app {

namespace {

// The width the window gains with the dock: the dock's and its separator's.
int DockWidth(const QMainWindow& window, const QDockWidget& dock) {
  return dock.sizeHint().width() + window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window);
}

void ShowDock(QMainWindow& window, QDockWidget& dock, SliderPanel& panel, bool show) {
  if (show == dock.isVisible()) return;
  const int width = (show ? 1 : -1) * DockWidth(window, dock);
  const bool grows = !(window.isMaximized() || window.isFullScreen());
  // The window's least width first, so that it never holds the inputs
  // narrower than designed while the dock is shown.
  if (show) window.setMinimumWidth(window.minimumWidth() + width);
  dock.setVisible(show);
  if (grows) window.resize(window.width() + width, window.height());
  if (!show) window.setMinimumWidth(window.minimumWidth() + width);
  if (show) panel.Slider(0)->setFocus();
}

}  // namespace

QAction* AddSliderDock(QMainWindow& window, QMenu& viewMenu, SliderPanel& panel) {
  auto* dock =
      Showing(new QDockWidget(&window), "windowTitle", "SliderPanel", QT_TRANSLATE_NOOP("SliderPanel", "Regler"));
  dock->setObjectName("SliderDock");
  // Shown and hidden by the menu alone, so the window's width follows it.
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  dock->setWidget(&panel);
  window.addDockWidget(Qt::RightDockWidgetArea, dock);
  dock->hide();

  viewMenu.addSeparator();
  QAction* item =
      Showing(viewMenu.addAction(QString()), "text", "SliderPanel", QT_TRANSLATE_NOOP("SliderPanel", "Regler"));
  item->setObjectName("SliderItem");
  item->setCheckable(true);
  item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  QObject::connect(item, &QAction::toggled, dock,
                   [&window, dock, &panel](bool show) { ShowDock(window, *dock, panel, show); });
  return item;
}

}  // namespace morvanta::app
