#include "app/open_list.h"

#include <QAbstractItemView>
#include <QComboBox>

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

}  // namespace morvanta::app
