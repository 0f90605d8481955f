#include "app/german_texts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace morvanta::app {

bool LoadGermanQtTexts(QTranslator& translator) {
  return translator.load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallGermanTexts(QApplication& application) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* translator = new QTranslator(&application);
  if (!LoadGermanQtTexts(*translator)) {
    delete translator;
    return false;
  }
  return QApplication::installTranslator(translator);
}

}  // namespace morvanta::app
