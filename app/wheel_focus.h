// Lists and spin edits that take the wheel only while they have the focus:
// a wheel turned while the pointer passes over them changes nothing, and
// does not give them the focus either.
#pragma once

#include <initializer_list>

class QObject;
class QWidget;

namespace morvanta::app {

// The watcher belongs to owner.
void TakeWheelOnlyWithFocus(std::initializer_list<QWidget*> controls, QObject* owner);

}  // namespace morvanta::app
