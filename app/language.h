// The language the window speaks: German as designed, or English. It is
// chosen at start from the settings (the "language" the user last chose in
// „Sprache / Language“), else from the desktop's languages, and switched from
// that menu at once. The default locale follows it, so numbers shown take the
// language's decimal sign; Qt's own texts (buttons of message boxes, the file
// dialog) follow it too.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTranslator>

class QAction;
class QMenuBar;

namespace morvanta::app {

enum class Language { kGerman, kEnglish };

// English when the first of the desktop's UI languages (QLocale::uiLanguages)
// is English, German otherwise, an unset locale ("C") included.
Language DesktopLanguage(const QStringList& uiLanguages);

// Whether the window speaks English now: the default locale says it.
bool EnglishShown();

class LanguageSwitch : public QObject {
  Q_OBJECT

 public:
  // Puts the start language in place before the window builds its texts.
  explicit LanguageSwitch(QObject* parent);

  Language Shown() const { return shown_; }
  // „Sprache / Language“ with „Deutsch“ and „English“, after the menu `after`.
  void AddMenu(QMenuBar& bar, QAction* after);
  // The user's choice: shown at once and remembered for the next start.
  void Choose(Language language);

 signals:
  // The texts must be made again in the language now shown.
  void Switched();

 private:
  void Apply(Language language);

  Language shown_ = Language::kGerman;
  QTranslator windowTexts_;  // the window's English
  QTranslator qtTexts_;      // Qt's own German
  QAction* german_ = nullptr;
  QAction* english_ = nullptr;
};

}  // namespace morvanta::app
