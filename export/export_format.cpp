#include "export/export_format.h"

#include <algorithm>

namespace morvanta::exports {

namespace {

struct Extension {
  std::string_view text;
  Format format;
};

const Extension kExtensions[] = {
    {"png", Format::kPng}, {"svg", Format::kSvg}, {"pdf", Format::kPdf}, {"gif", Format::kGif},
    {"obj", Format::kObj}, {"stl", Format::kStl}, {"ply", Format::kPly},
};

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

std::optional<Format> FormatOfName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos) return std::nullopt;
  const std::string_view extension = name.substr(dot + 1);
  for (const Extension& known : kExtensions)
    if (SameLetters(known.text, extension)) return known.format;
  return std::nullopt;
}

std::string_view ExtensionOf(Format format) {
  for (const Extension& known : kExtensions)
    if (known.format == format) return known.text;
  return {};
}

bool IsMesh(Format format) { return format == Format::kObj || format == Format::kStl || format == Format::kPly; }

}  // namespace morvanta::exports
