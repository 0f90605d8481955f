// The items of the window's lists (projection, colouring, colour scheme) as
// render's options take them: by index, by the text the window shows, or by a
// short form, ignoring case.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace morvanta::cli {

struct NamedList {
  std::string_view option;                       // "--projection"
  std::span<const std::string_view> names;       // the window's texts, by item index
  std::span<const std::string_view> shortNames;  // a short form by item index; "" for none
};

extern const NamedList kProjectionList;  // short forms orthogonal, zentral, kavalier
extern const NamedList kColoringList;    // short forms x, y, z, u, v, t
extern const NamedList kSchemeList;      // short forms Blau-Gruen, Rot-Weiss: without umlauts

// The item index `text` names; throws UsageError listing the names.
int ItemFromText(std::string_view text, const NamedList& list);

// "0 Orthogonalprojektion (orthogonal), 1 Zentralperspektive (zentral), ..."
std::string ListNames(const NamedList& list);

}  // namespace morvanta::cli
