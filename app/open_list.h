// Esc while a drop-down list is open means "close the list": the user is
// choosing, not leaving, and everything typed would be gone with the window.
#pragma once

class QWidget;

namespace morvanta::app {

// Closes the open drop-down list of a combo box in the window, if there is
// one, and says whether it did.
bool CloseOpenList(const QWidget& window);

}  // namespace morvanta::app
