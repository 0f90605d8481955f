#include "cli/text_input.h"

#include <iostream>

namespace morvanta::cli {

std::vector<std::string> TextsOrStdin(const std::vector<std::string>& texts) {
  if (texts.size() != 1 || texts[0] != "-") return texts;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace morvanta::cli
