// The German of texts the window shows but does not write itself: Qt's own
// (message box buttons, a text field's context menu, shortcut names).
#pragma once

class QApplication;
class QTranslator;

namespace morvanta::app {

// Loads Qt's German translations into translator. Returns false when they
// are not installed (Qt's texts then stay English).
bool LoadGermanQtTexts(QTranslator& translator);

// Loads them for good and makes German the default locale; false as above.
bool InstallGermanTexts(QApplication& application);

}  // namespace morvanta::app
