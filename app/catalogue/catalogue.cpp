#include "app/catalogue/catalogue.h"

#include <charconv>
#include <regex>
#include <sstream>

namespace morvanta::catalogue {

extern const char* const kExampleText;  // examples.txt, compiled in by the build

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

const std::vector<std::string>& ExampleLines() {
  static const std::vector<std::string> lines = SplitLines(kExampleText);
  return lines;
}

std::optional<double> ReadNumberLine(std::string_view line) {
  static const std::regex kNumber(R"([+-]?[0-9]+([.,][0-9]*)?([eE][+-]?[0-9]+)?)");
  std::string text(line);
  if (!std::regex_match(text, kNumber)) return std::nullopt;
  for (char& c : text)
    if (c == ',') c = '.';
  // from_chars reads a point whatever the locale; it takes no leading "+".
  const char* begin = text.data() + (text[0] == '+');
  double value = 0;
  std::from_chars(begin, text.data() + text.size(), value);
  return value;
}

}  // namespace morvanta::catalogue
