// The German of texts the window shows but does not write itself: Qt's own
// (message box buttons, a text field's context menu, shortcut names).
#pragma once

class QApplication;

namespace morvanta::app {

// Loads Qt's German translations and makes German the default locale.
// Returns false when the translations are not installed (Qt's texts then
// stay English).
bool InstallGermanTexts(QApplication& application);

}  // namespace morvanta::app
