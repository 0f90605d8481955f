// Where a new drawing changes the picture: within the bounding rectangle of
// the old and the new drawing, only the columns that one of them covers, band
// by band of rows. Showing a frame copies these pixels twice (into the
// window's buffer, then to the display), and the background between a
// slanted surface and its bounding rectangle need not go along.
#pragma once

#include <QRect>
#include <QRegion>

#include "render/pixel_view.h"

namespace morvanta::render {

// Rows per band: fewer bands are fewer rectangles to copy one by one, more
// bands follow the outline closer.
inline constexpr int kChangeBandRows = 16;

// The bands of `bounds`, each as wide as the columns `shown` or `drawn` cover
// in its rows; `bounds` whole when a cover has no span for some of its rows.
QRegion ChangedRegion(const RowCover& shown, const RowCover& drawn, const QRect& bounds);

}  // namespace morvanta::render
