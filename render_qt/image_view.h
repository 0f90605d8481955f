// The core's pixels seen as Qt images, and Qt images as the painters' pixels,
// neither copied: the window shows the renderer's picture through such a
// view, the exports save or quantise it, tests paint into Qt images.
#pragma once

#include <QImage>

#include "render/pixel_buffer.h"
#include "render/pixel_view.h"

namespace morvanta::render_qt {

// A read-only image over the buffer's pixels, in the format they are stored
// in (QImage::Format_RGB32). It is valid while the buffer lives and keeps
// its storage: a drawing may replace that, so take a new view after each.
QImage ImageOf(const render::PixelBuffer& picture);

// The pixels of an image of 32 bits per pixel, for the painters.
render::PixelView ViewOf(QImage& image);

}  // namespace morvanta::render_qt
