#include "app/format_number.h"

#include <string>

#include "app/language.h"
#include "numtext/number_text.h"

namespace morvanta::app {

namespace {

// The decimal sign of the language shown.
QString Shown(const std::string& text) {
  return EnglishShown() ? QString::fromStdString(text) : QString::fromStdString(text).replace('.', ',');
}

}  // namespace

// numtext ignores the C locale, which QApplication sets from the user's.
QString FormatNumber(double x, int decimals) { return Shown(numtext::WriteAtMost(x, decimals)); }

QString FormatExact(double x) { return Shown(numtext::WriteFixed(x)); }

}  // namespace morvanta::app
