// The one place the window keeps settings between runs (the language chosen
// and the files last opened), under one name. Nothing else is kept: with no
// settings file the window starts as designed.
#pragma once

#include <QSettings>

namespace morvanta::app {

inline QSettings KeptSettings() { return QSettings("Morvanta", "morvanta"); }

}  // namespace morvanta::app
