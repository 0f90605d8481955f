#include "render/changed_region.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace morvanta::render {

QRegion ChangedRegion(const RowCover& shown, const RowCover& drawn, const QRect& bounds) {
  const int rows = static_cast<int>(std::min(shown.size(), drawn.size()));
  if (rows <= bounds.bottom()) return bounds;
  std::vector<QRect> bands;
  for (int first = bounds.top(); first <= bounds.bottom(); first += kChangeBandRows) {
    const int last = std::min(first + kChangeBandRows - 1, bounds.bottom());
    int left = INT_MAX, right = INT_MIN;
    for (int y = first; y <= last; ++y)
      for (const RowSpan& span : {shown[y], drawn[y]})
        if (span.left <= span.right) {
          left = std::min(left, span.left);
          right = std::max(right, span.right);
        }
    if (left > right) continue;  // neither drawing reaches these rows
    const QRect band = QRect(QPoint(left, first), QPoint(right, last)).intersected(bounds);
    if (!band.isEmpty()) bands.push_back(band);
  }
  // One rectangle per band, the bands top to bottom and apart: the banded
  // form a region keeps, so it needs no merging.
  QRegion region;
  region.setRects(bands.data(), static_cast<int>(bands.size()));
  return region;
}

}  // namespace morvanta::render
