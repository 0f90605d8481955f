// Where a new drawing changes the picture: within the bounding rectangle of
// the old and the new drawing, only the columns that one of them covers, band
// by band of rows. Showing a frame copies these pixels twice (into the
// window's buffer, then to the display), and the background between a
// slanted surface and its bounding rectangle need not go along.
#pragma once

#include <vector>

#include "render/pixel_view.h"

namespace morvanta::render {

// Rows per band: fewer bands are fewer rectangles to copy one by one, more
// bands follow the outline closer.
inline constexpr int kChangeBandRows = 16;

// Rectangles of whole rows, top to bottom and apart, none of them empty; no
// band at all when nothing changed. A band carries its own columns, so it is
// a rectangle rather than a RowBand.
struct ChangedRegion {
  std::vector<PixelRect> bands;

  // The rectangle alone, or nothing when it is empty.
  static ChangedRegion Of(const PixelRect& rect);

  bool Empty() const { return bands.empty(); }
  bool Contains(PixelPoint p) const;
  // The smallest rectangle holding every band.
  PixelRect Bounds() const;
  friend bool operator==(const ChangedRegion&, const ChangedRegion&) = default;
};

// The bands of `bounds`, each as wide as the columns `shown` or `drawn` cover
// in its rows; `bounds` whole when a cover has no span for some of its rows.
ChangedRegion ChangedBands(const RowCover& shown, const RowCover& drawn, const PixelRect& bounds);

}  // namespace morvanta::render
