#include "cli/list_names.h"

#include <QString>
#include <array>

#include "cli/arguments.h"
#include "render/item_names.h"

namespace morvanta::cli {

namespace {

constexpr std::array<std::string_view, render::kProjectionItems> kProjectionShort = {"orthogonal", "zentral",
                                                                                     "kavalier"};
constexpr std::array<std::string_view, render::kColoringItems> kColoringShort = {"x", "y", "z", "u", "v", "t"};
constexpr std::array<std::string_view, render::kSchemeItems> kSchemeShort = {"",          "Blau-Gruen", "", "", "",
                                                                             "Rot-Weiss", "",           "", ""};

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool SameName(std::string_view a, std::string_view b) {
  return !b.empty() && Text(a).compare(Text(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

const NamedList kProjectionList = {"--projection", render::kProjectionNames, kProjectionShort};
const NamedList kColoringList = {"--coloring", render::kColoringNames, kColoringShort};
const NamedList kSchemeList = {"--scheme", render::kSchemeNames, kSchemeShort};

std::string ListNames(const NamedList& list) {
  std::string text;
  for (std::size_t k = 0; k < list.names.size(); ++k) {
    if (k > 0) text += ", ";
    text += std::to_string(k) + " " + std::string(list.names[k]);
    if (!list.shortNames[k].empty()) text += " (" + std::string(list.shortNames[k]) + ")";
  }
  return text;
}

int ItemFromText(std::string_view text, const NamedList& list) {
  for (std::size_t k = 0; k < list.names.size(); ++k)
    if (text == std::to_string(k) || SameName(text, list.names[k]) || SameName(text, list.shortNames[k]))
      return static_cast<int>(k);
  throw UsageError(std::string(list.option) + " takes one of " + ListNames(list) + "; not '" + std::string(text) + "'");
}

}  // namespace morvanta::cli
