#include "app/open_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace morvanta::app {

// The list's own Esc handling is not enough: for a list that is not
// editable, the window system hands Esc to the window's shortcut first.
bool CloseOpenList(const QWidget& window) {
  for (QComboBox* box : window.findChildren<QComboBox*>()) {
    if (!box->view()->isVisible()) continue;
    box->hidePopup();
    return true;
  }
  return false;
}

// Installed after the list's own filter, so this one sees the key first.
ListEscape::ListEscape(QWidget& window) : QObject(&window), window_(window) {
  for (QComboBox* box : window.findChildren<QComboBox*>()) box->view()->installEventFilter(this);
}

bool ListEscape::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape ||
      !static_cast<QWidget*>(watched)->isVisible())
    return false;
  // Taken as the list's own key, Esc is no shortcut; the key press that
  // follows finds the list closed and does nothing.
  event->accept();
  CloseOpenList(window_);
  // Without a window manager nobody gives the window the keyboard back, and
  // the next Esc would reach no shortcut of it.
  window_.activateWindow();
  return true;
}

}  // namespace morvanta::app
