// The options of the menu "Ansicht" by name: the menu's item texts, in its
// order, and the keys a surface file keeps them under.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvanta::catalogue {

enum class ViewOption : std::uint8_t { kExactOcclusion, kLighting, kSmoothEdges, kAxes };
inline constexpr std::size_t kViewOptions = 4;

inline constexpr std::array<std::string_view, kViewOptions> kViewOptionNames = {
    "Exakte Verdeckung",
    "Beleuchtung",
    "Kanten glätten",
    "Achsen",
};

inline constexpr std::string_view ViewOptionName(ViewOption option) {
  return kViewOptionNames[static_cast<std::size_t>(option)];
}

}  // namespace morvanta::catalogue
