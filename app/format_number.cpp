#include "app/format_number.h"

#include <charconv>
#include <string>

namespace morvanta::app {

QString FormatNumber(double x, int decimals) {
  // to_chars ignores the C locale, which QApplication sets from the user's.
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
  std::string text(buffer, end);
  if (decimals > 0) {
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return QString::fromStdString(text).replace('.', ',');
}

QString FormatExact(double x) {
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed).ptr;
  return QString::fromLatin1(buffer, end - buffer).replace('.', ',');
}

}  // namespace morvanta::app
