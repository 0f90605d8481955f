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
  return dock.width() + window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window);
}

void ShowDock(QMainWindow& window, QDockWidget& dock, SliderPanel& panel, bool show) {
  if (show == dock.isVisible()) return;
  const int width = (show ? 1 : -1) * DockWidth(window, dock);
  const bool grows = !(window.isMaximized() || window.isFullScreen());
  // Taken before the least width changes, which may widen the window itself.
  const int newWidth = window.width() + width;
  // The least width grows with the dock, so the window never holds the
  // inputs narrower than designed while it shows.
  window.setMinimumWidth(window.minimumWidth() + width);
  dock.setVisible(show);
  if (grows) window.resize(newWidth, window.height());
  if (show) panel.Slider(0)->setFocus();
}

}  // namespace

QAction* AddSliderDock(QMainWindow& window, QMenu& viewMenu, SliderPanel& panel) {
  auto* dock =
      Showing(new QDockWidget(&window), "windowTitle", "SliderPanel", QT_TRANSLATE_NOOP("SliderPanel", "Regler"));
  dock->setObjectName("SliderDock");
  // Shown and hidden by the menu alone, so the window's width follows it:
  // neither a close button nor the window's context menu of docks.
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  dock->toggleViewAction()->setVisible(false);
  dock->setWidget(&panel);
  window.addDockWidget(Qt::RightDockWidgetArea, dock);
  // Of one width, which the window adds to its own.
  dock->setFixedWidth(dock->sizeHint().width());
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
