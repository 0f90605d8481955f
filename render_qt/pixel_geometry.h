// The core's pixel geometry in Qt's terms and back: sizes, points,
// rectangles (both corners included on either side), and a changed region
// as the region a widget repaints.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "render/changed_region.h"
#include "render/pixel_view.h"

namespace morvanta::render_qt {

inline QSize SizeOf(render::PixelSize size) { return {size.width, size.height}; }
inline render::PixelSize PixelSizeOf(QSize size) { return {size.width(), size.height()}; }

inline QPoint PointOf(render::PixelPoint p) { return {p.x, p.y}; }

// An empty rectangle becomes the null QRect, and a null QRect the empty one.
QRect RectOf(const render::PixelRect& rect);
render::PixelRect PixelRectOf(const QRect& rect);

// The bands as one region; they are already in the banded form a region
// keeps, so nothing needs merging.
QRegion RegionOf(const render::ChangedRegion& changed);

}  // namespace morvanta::render_qt
