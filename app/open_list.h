// Esc while a drop-down list is open means "close the list": the user is
// choosing, not leaving, and everything typed would be gone with the window.
#pragma once

#include <QObject>

class QWidget;

namespace morvanta::app {

// Closes the open drop-down list of a combo box in the window, if there is
// one, and says whether it did.
bool CloseOpenList(const QWidget& window);

// Keeps Esc in an open list of the window's combo boxes to the list. The
// list closes itself while Esc is still looked up as a shortcut and leaves
// the key to it: "Beenden" would then find no list open and quit.
class ListEscape : public QObject {
 public:
  explicit ListEscape(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
};

}  // namespace morvanta::app
