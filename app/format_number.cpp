#include "app/format_number.h"

#include <string>

#include "numtext/number_text.h"

namespace morvanta::app {

QString FormatNumber(double x, int decimals) {
  // WriteFixed ignores the C locale, which QApplication sets from the user's.
  std::string text = numtext::WriteFixed(x, decimals);
  if (decimals > 0) {
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return QString::fromStdString(text).replace('.', ',');
}

QString FormatExact(double x) {
  return QString::fromStdString(numtext::WriteFixed(x)).replace('.', ',');
}

}  // namespace morvanta::app
