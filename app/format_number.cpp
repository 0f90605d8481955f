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

QString FormatNumber(double x, int decimals) {
  // WriteFixed ignores the C locale, which QApplication sets from the user's.
  std::string text = numtext::WriteFixed(x, decimals);
  if (decimals > 0) {
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return Shown(text);
}

QString FormatExact(double x) { return Shown(numtext::WriteFixed(x)); }

}  // namespace morvanta::app
