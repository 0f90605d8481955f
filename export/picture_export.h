// The picture as a file takes it: on the background the export asks for
// ("Hintergrund": as shown, a colour, or transparent) and at a multiple of
// the drawing area's size, drawn anew at that size rather than scaled up.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <optional>
#include <string_view>

#include "render/control_values.h"
#include "render/renderer.h"

namespace morvanta::exports {

struct PictureBackground {
  enum Kind { kAsShown, kColor, kTransparent } kind = kAsShown;
  std::uint32_t color = 0;  // packed, red in the low byte, for kColor
};

// "white", "black", "transparent" or "#RRGGBB", in any case; nothing for
// another text.
std::optional<PictureBackground> BackgroundOfName(std::string_view name);

// The renderer's last drawing, with the view it was made in, drawn by a copy
// on the background at `scale` times the drawing area (each way, the model
// scaled alike); the renderer's own picture where neither changes it.
// Transparent, the picture has an alpha channel and no background at all;
// where smoothed edges blend into it, the edge keeps its share. Nothing
// while the renderer shows nothing.
std::optional<QImage> PictureOf(const render::Renderer& renderer, const render::ViewValues& view,
                                const PictureBackground& background, int scale = 1);

// The renderer's last drawing drawn anew by a copy on another background
// colour (packed) and at `scale` times the drawing area, for any export of it.
render::Renderer RedrawnOn(const render::Renderer& renderer, const render::ViewValues& view, std::uint32_t background,
                           int scale = 1);

// The picture as a PNG file.
QByteArray PngBytes(const QImage& picture);

// PictureOf as a PNG file.
std::optional<QByteArray> PngOf(const render::Renderer& renderer, const render::ViewValues& view,
                                const PictureBackground& background, int scale = 1);

}  // namespace morvanta::exports
