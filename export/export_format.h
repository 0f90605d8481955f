// The formats a drawing exports to, chosen by a file name's extension.
#pragma once

#include <optional>
#include <string_view>

namespace morvanta::exports {

enum class Format {
  kPng,  // the picture, pixel for pixel
  kSvg,  // vector drawings: the facets as filled polygons in paint order
  kPdf,
  kGif,  // the animation
  kObj,  // meshes of the surface in model units
  kStl,
  kPly,
};

// The format of a file name's extension, in any letter case.
std::optional<Format> FormatOfName(std::string_view name);

// The extension of a format, without its dot: "png".
std::string_view ExtensionOf(Format format);

// OBJ, STL and PLY: the surface in model units rather than a picture of it.
bool IsMesh(Format format);

}  // namespace morvanta::exports
