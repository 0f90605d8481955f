#include "render/facet_painter.h"

#include <algorithm>

#include "render/band_workers.h"
#include "render/facet_fill.h"
#include "render/line_raster.h"

namespace morvanta::render {

namespace {

// Widens the cover of the band's rows by the facet's columns.
void CoverRows(const PaintedFacet& facet, RowBand band, int width, RowCover& cover) {
  int left = width - 1, right = 0;
  for (const PixelPoint& p : facet.corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  left = std::max(left, 0);
  right = std::min(right, width - 1);
  for (int y = std::max(band.first, facet.top); y <= std::min(band.last, facet.bottom); ++y) {
    RowSpan& row = cover[static_cast<std::size_t>(y)];
    if (row.left > row.right) {
      row = {left, right};
    } else {
      row.left = std::min(row.left, left);
      row.right = std::max(row.right, right);
    }
  }
}

// Rows per band: a few bands per thread share the work out evenly, and few
// bands keep low what each costs (the facets that reach into two are set up
// twice). Every pixel is written once, so a band need not fit in a cache.
int BandRows(int height, int threads) { return std::max(32, (height + 4 * threads - 1) / (4 * threads)); }

// The pixels of a band that a facet has taken, a bit each. The band is
// painted from the last facet to the first and each pixel is written once,
// by the first one to take it: the one painting in order would leave on
// top, since every later fill and outline covers what it falls on. The
// pixels of each facet's outline are taken before its fill's, as its
// outline is drawn over its fill.
class TakenPixels {
 public:
  TakenPixels(RowBand band, int width)
      : first_(band.first), words_((width + 63) / 64),
        bits_(static_cast<std::size_t>(words_) * static_cast<std::size_t>(band.last - band.first + 1)) {}

  // Writes the pixel to the columns from..to-1 of row y not taken yet; takes them when `take`.
  void Paint(const PixelView& picture, int y, int from, int to, std::uint32_t pixel, bool take) {
    std::uint32_t* const row = picture.Row(y);
    std::uint64_t* const taken = Row(y);
    while (from < to) {
      const int word = from >> 6, bit = from & 63, count = std::min(64 - bit, to - from);
      const std::uint64_t wanted = (count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1) << bit;
      std::uint64_t open = wanted & ~taken[word];
      if (open == wanted) {
        std::fill_n(row + from, count, pixel);
      } else {
        for (; open; open &= open - 1) row[word * 64 + __builtin_ctzll(open)] = pixel;
      }
      if (take) taken[word] |= wanted;
      from += count;
    }
  }

  void PaintOne(const PixelView& picture, int x, int y, std::uint32_t pixel) {
    std::uint64_t& word = Row(y)[x >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (x & 63);
    if (word & bit) return;
    word |= bit;
    picture.Row(y)[x] = pixel;
  }

 private:
  std::uint64_t* Row(int y) { return bits_.data() + static_cast<std::size_t>(y - first_) * static_cast<std::size_t>(words_); }

  int first_, words_;
  std::vector<std::uint64_t> bits_;
};

void PaintBand(const PixelView& picture, RowBand band, const std::vector<PaintedFacet>& facets,
               const BandIndex& index, std::uint32_t background, const PictureState& state) {
  TakenPixels taken(band, picture.width);
  for (const int* i = index.end(band); i != index.begin(band);) {
    const PaintedFacet& facet = facets[static_cast<std::size_t>(*--i)];
    for (int k = 0; k < 4; ++k)
      if (facet.edges >> k & 1)
        WalkLine(picture.width, band, facet.corners[k], facet.corners[(k + 1) & 3],
                 [&](int x, int y, double) { taken.PaintOne(picture, x, y, facet.pen); });
    if (facet.filled)
      FacetSpans(facet.corners, picture.width, picture.height).Scan(band, [&](int y, int from, int to) {
        taken.Paint(picture, y, from, to, facet.brush, true);
      });
  }
  // What no facet took shows the background, where the picture may hold anything else.
  for (int y = band.first; y <= band.last; ++y) {
    const RowSpan stale = state.stale ? (*state.stale)[static_cast<std::size_t>(y)] : RowSpan{0, picture.width - 1};
    if (stale.left <= stale.right) taken.Paint(picture, y, stale.left, stale.right + 1, background, false);
  }
  if (state.cover) {
    for (int y = band.first; y <= band.last; ++y) (*state.cover)[static_cast<std::size_t>(y)] = {};
    for (const int* i = index.begin(band); i != index.end(band); ++i)
      CoverRows(facets[static_cast<std::size_t>(*i)], band, picture.width, *state.cover);
  }
}

}  // namespace

double Cross2D(double a, double b, double c, double d) { return b * c - a * d; }

void ApplyFacetStyle(const SurfaceMesh& mesh, int row, int column, const ColorRamp& ramp,
                     const ColorSource& source, const FacetOptions& options, CanvasStyle& style) {
  double s = 1;
  if (options.darkUnderside) {
    style.brushColor = kUndersideColor;
    style.brushSolid = true;
    const MeshPoint& p = mesh.At(row, column);
    const MeshPoint& pu = mesh.At(row + 1, column);
    const MeshPoint& pv = mesh.At(row, column + 1);
    const MeshPoint& puv = mesh.At(row + 1, column + 1);
    s = Cross2D(pv.x - p.x, pv.z - p.z, pu.x - p.x, pu.z - p.z);
    // Degenerate at the first corner: try the opposite one.
    if (s == 0) s = Cross2D(puv.x - pu.x, puv.z - pu.z, puv.x - pv.x, puv.z - pv.z);
  }
  if (s >= 0) {
    const std::optional<Rgb> color = RampColor(ramp, source, mesh.At(row, column).colorValue);
    if (color) {
      style.brushColor = Pack(*color);
      style.brushSolid = true;
    }
  }
  style.penColor = options.gridOff ? style.brushColor : 0;
  if (options.gridOnly) style.brushSolid = false;
}

void PaintFacets(const PixelView& picture, const std::vector<PaintedFacet>& facets, std::uint32_t background,
                 const PictureState& state, BandWorkers* workers) {
  if (state.cover) state.cover->resize(static_cast<std::size_t>(picture.height));
  const int bandRows = BandRows(picture.height, workers ? workers->Threads() : 1);
  BandIndex index;
  index.Build(picture.height, bandRows, static_cast<int>(facets.size()), [&](int i) {
    return RowBand{facets[static_cast<std::size_t>(i)].top, facets[static_cast<std::size_t>(i)].bottom};
  });
  const auto paint = [&](RowBand band, int) { PaintBand(picture, band, facets, index, background, state); };
  if (workers) return workers->Run(picture.height, bandRows, paint);
  for (int first = 0; first < picture.height; first += bandRows)
    paint({first, std::min(first + bandRows, picture.height) - 1}, 0);
}

QRect PaintScene(QImage& bitmap, SurfaceMesh& mesh, const DepthList& depthList, const ColorRamp& ramp,
                 const ColorSource& source, const FacetOptions& options, std::uint32_t background,
                 QPoint centre, const PaintContext& context) {
  std::vector<PaintedFacet> own;
  std::vector<PaintedFacet>& facets = context.facets ? *context.facets : own;
  const PixelRect covered = ListFacets(mesh, depthList, ramp, source, options, background, {centre.x(), centre.y()},
                                       bitmap.width(), bitmap.height(), context.light, facets);
  PaintFacets(ViewOf(bitmap), facets, PixelOf(background), context.state, context.workers);
  return CoveredPart(covered, bitmap);
}

PixelView ViewOf(QImage& bitmap) {
  return {reinterpret_cast<std::uint32_t*>(bitmap.bits()), bitmap.width(), bitmap.height(),
          bitmap.bytesPerLine() / 4};
}

QRect CoveredPart(const PixelRect& covered, const QImage& bitmap) {
  return QRect(QPoint(covered.left, covered.top), QPoint(covered.right, covered.bottom)).intersected(bitmap.rect());
}

}  // namespace morvanta::render
