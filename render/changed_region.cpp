#include "render/changed_region.h"

#include <algorithm>
#include <climits>

namespace morvanta::render {

ChangedRegion ChangedRegion::Of(const PixelRect& rect) {
  if (rect.Empty()) return {};
  return {{rect}};
}

bool ChangedRegion::Contains(PixelPoint p) const {
  return std::any_of(bands.begin(), bands.end(), [&](const PixelRect& band) { return band.Contains(p); });
}

PixelRect ChangedRegion::Bounds() const {
  PixelRect bounds;
  for (const PixelRect& band : bands) bounds = bounds.United(band);
  return bounds;
}

ChangedRegion ChangedBands(const RowCover& shown, const RowCover& drawn, const PixelRect& bounds) {
  const int rows = static_cast<int>(std::min(shown.size(), drawn.size()));
  if (rows <= bounds.bottom) return ChangedRegion::Of(bounds);
  ChangedRegion region;
  for (int first = bounds.top; first <= bounds.bottom; first += kChangeBandRows) {
    const int last = std::min(first + kChangeBandRows - 1, bounds.bottom);
    int left = INT_MAX, right = INT_MIN;
    for (int y = first; y <= last; ++y)
      for (const RowSpan& span : {shown[y], drawn[y]})
        if (span.left <= span.right) {
          left = std::min(left, span.left);
          right = std::max(right, span.right);
        }
    if (left > right) continue;  // neither drawing reaches these rows
    const PixelRect band = PixelRect{left, first, right, last}.Intersected(bounds);
    if (!band.Empty()) region.bands.push_back(band);
  }
  return region;
}

}  // namespace morvanta::render
