#include "app/language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

#include "app/german_texts.h"
#include "app/kept_settings.h"

namespace morvanta::app {

namespace {

// The settings' key and its values.
constexpr char kKey[] = "language";
constexpr char kGermanValue[] = "de";
constexpr char kEnglishValue[] = "en";

Language StartLanguage() {
  const QString chosen = KeptSettings().value(kKey).toString();
  if (chosen == kEnglishValue) return Language::kEnglish;
  if (chosen == kGermanValue) return Language::kGerman;
  return DesktopLanguage(QLocale::system().uiLanguages());
}

}  // namespace

Language DesktopLanguage(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return Language::kGerman;
  return QLocale(uiLanguages.front()).language() == QLocale::English && uiLanguages.front() != "C" ? Language::kEnglish
                                                                                                   : Language::kGerman;
}

bool EnglishShown() { return QLocale().language() == QLocale::English; }

LanguageSwitch::LanguageSwitch(QObject* parent) : QObject(parent) {
  // The resource comes with the window's library.
  if (!windowTexts_.load(":/translations/morvanta_en.qm")) qWarning("morvanta: the English texts are missing");
  LoadGermanQtTexts(qtTexts_);
  Apply(StartLanguage());
}

void LanguageSwitch::AddMenu(QMenuBar& bar, QAction* after) {
  const QList<QAction*> actions = bar.actions();
  const qsizetype place = actions.indexOf(after) + 1;
  // The same in both languages: whoever reads neither finds it.
  auto* menu = new QMenu("Sprache / Language", &bar);
  menu->setObjectName("LanguageMenu");
  bar.insertMenu(place > 0 && place < actions.size() ? actions[place] : nullptr, menu);
  auto* group = new QActionGroup(menu);
  german_ = menu->addAction("Deutsch");
  german_->setObjectName("GermanItem");
  english_ = menu->addAction("English");
  english_->setObjectName("EnglishItem");
  for (QAction* item : {german_, english_}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  (shown_ == Language::kEnglish ? english_ : german_)->setChecked(true);
  connect(german_, &QAction::triggered, this, [this] { Choose(Language::kGerman); });
  connect(english_, &QAction::triggered, this, [this] { Choose(Language::kEnglish); });
}

void LanguageSwitch::Choose(Language language) {
  KeptSettings().setValue(kKey, language == Language::kEnglish ? kEnglishValue : kGermanValue);
  if (german_) (language == Language::kEnglish ? english_ : german_)->setChecked(true);
  if (language == shown_) return;
  Apply(language);
  emit Switched();
}

void LanguageSwitch::Apply(Language language) {
  shown_ = language;
  QCoreApplication::removeTranslator(&windowTexts_);
  QCoreApplication::removeTranslator(&qtTexts_);
  if (language == Language::kEnglish) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication::installTranslator(&windowTexts_);
  } else {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication::installTranslator(&qtTexts_);
  }
}

}  // namespace morvanta::app
