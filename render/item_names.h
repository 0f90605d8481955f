// The texts of the projection, colouring and colour scheme lists, in the
// order of their item indices: the window shows them, morvanta-cli takes them
// as names.
#pragma once

#include <array>
#include <string_view>

#include "render/control_values.h"

namespace morvanta::render {

inline constexpr std::array<std::string_view, kProjectionItems> kProjectionNames = {
    "Orthogonalprojektion", "Zentralperspektive", "Kavalierperspektive"};
inline constexpr std::array<std::string_view, kColoringItems> kColoringNames = {
    "nach x-Werten", "nach y-Werten", "nach z-Werten", "nach u-Werten", "nach v-Werten", "nach t-Werten"};
inline constexpr std::array<std::string_view, kSchemeItems> kSchemeNames = {
    "Rot-Gelb", "Blau-Grün", "Schwarz-Silber", "Purpur-Fuchsia", "Lime-Aqua",
    "Rot-Weiß", "Gelb-Blau", "Schwarz-Gelb",   "Blau-Hellblau"};

}  // namespace morvanta::render
