// The order in which Tab walks the window's controls.
#pragma once

class QWidget;

namespace morvanta::app {

// As the controls are laid out: the tool bar from left to right, then the
// inputs group by group, each row by row from left to right.
void FollowLayoutWithTab(QWidget& window);

}  // namespace morvanta::app
