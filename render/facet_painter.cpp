/*
 * Paints facets and lines from the front one to the rearmost, each pixel going to the first item
 * that reaches it, which gives the picture that painting in list order would. PaintScene lists the
 * facets, which settles their colours one after another because the brush carries over, and then
 * hands them to PaintFacets. That cuts the picture into bands of rows, indexes the items meeting
 * each band and paints the bands one by one or on workers. Items share one numbering, facets first
 * and lines after them, so the lines end up on top.
 */
#include "render/facet_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/band_workers.h"
#include "render/facet_fill.h"
#include "render/line_raster.h"
#include "render/taken_pixels.h"

namespace morvanta::render {

namespace {

// Widens the cover of the band's rows, from the highest of the points to the
// lowest, by the points' columns.
void CoverRows(const PixelPoint* points, int count, RowBand band, int width, RowCover& cover) {
  // The starting values keep the span from coming out inverted when all points lie to one side:
  // with columns -5 and -3 it becomes 0 to 0, one border column too many rather than an empty row.
  int left = width - 1, right = 0, top = points[0].y, bottom = points[0].y;
  for (int k = 0; k < count; ++k) {
    left = std::min(left, points[k].x);
    right = std::max(right, points[k].x);
    top = std::min(top, points[k].y);
    bottom = std::max(bottom, points[k].y);
  }
  left = std::max(left, 0);
  right = std::min(right, width - 1);
  for (int y = std::max(band.first, top); y <= std::min(band.last, bottom); ++y) {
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

// About a millisecond of painting on one core.
constexpr long long kItemRowsPerHelper = 16384;

void PaintBand(const PixelView& picture, RowBand band, const std::vector<PaintedFacet>& facets,
               const std::vector<SceneLine>& lines, const BandIndex& index, std::uint32_t background,
               const PictureState& state) {
  TakenPixels taken(band, picture.width);
  const int facetCount = static_cast<int>(facets.size());
  // Backwards through the painting order, so what lies on top takes its pixels first.
  for (const int* i = index.end(band); i != index.begin(band);) {
    // Numbers from facetCount on are lines: with 500 facets, item 503 is lines[3].
    if (*--i >= facetCount) {
      const SceneLine& line = lines[static_cast<std::size_t>(*i - facetCount)];
      WalkLine(picture.width, band, LineStart(line), LineEnd(line),
               [&](int x, int y, double) { taken.PaintOne(picture.Row(y), x, y, line.pixel); });
      continue;
    }
    const PaintedFacet& facet = facets[static_cast<std::size_t>(*i)];
    // The outline goes before the fill because it lies over it: the fill then gets only the pixels
    // the outline left.
    for (int k = 0; k < 4; ++k)
      if (facet.edges >> k & 1)
        WalkLine(picture.width, band, facet.corners[k], facet.corners[(k + 1) & 3],
                 [&](int x, int y, double) { taken.PaintOne(picture.Row(y), x, y, facet.pen); });
    if (facet.filled)
      FacetSpans(facet.corners, picture.width, picture.height).Scan(band, [&](int y, int from, int to) {
        taken.Paint(picture.Row(y), y, from, to, facet.brush, true);
      });
  }
  // What no facet took shows the background, where the picture may hold anything else.
  for (int y = band.first; y <= band.last; ++y) {
    // Without a record of stale columns the whole row counts as stale. The background has to come
    // after all items, or it would take their pixels.
    const RowSpan stale = state.stale ? (*state.stale)[static_cast<std::size_t>(y)] : RowSpan{0, picture.width - 1};
    if (stale.left <= stale.right) taken.Paint(picture.Row(y), y, stale.left, stale.right + 1, background, false);
  }
  if (state.cover) {
    // Each band clears and widens only its own rows, so bands running at once do not write to the
    // same entries.
    for (int y = band.first; y <= band.last; ++y) (*state.cover)[static_cast<std::size_t>(y)] = {};
    for (const int* i = index.begin(band); i != index.end(band); ++i) {
      if (*i < facetCount) {
        const PaintedFacet& facet = facets[static_cast<std::size_t>(*i)];
        CoverRows(facet.corners, 4, band, picture.width, *state.cover);
      } else {
        const SceneLine& line = lines[static_cast<std::size_t>(*i - facetCount)];
        const PixelPoint ends[2] = {LineStart(line), LineEnd(line)};
        CoverRows(ends, 2, band, picture.width, *state.cover);
      }
    }
  }
}

}  // namespace

// Whole shares only: 16383 rows give no helper and 40000 give two. The cap comes before the cast,
// so a huge count cannot overflow int.
int PaintHelpers(long long itemRows) {
  return static_cast<int>(std::min<long long>(itemRows / kItemRowsPerHelper, std::numeric_limits<int>::max()));
}

double Cross2D(double a, double b, double c, double d) { return b * c - a * d; }

void ApplyFacetStyle(const SurfaceMesh& mesh, int row, int column, const ColorRamp& ramp, const ColorSource& source,
                     const FacetOptions& options, CanvasStyle& style) {
  // Stays positive unless the underside is asked for, so the ramp is then consulted for every
  // facet; where it has no colour, the brush left by the facet before remains.
  double s = 1;
  if (options.darkUnderside) {
    style.brushColor = kUndersideColor;
    style.brushSolid = true;
    const MeshPoint& p = mesh.At(row, column);
    const MeshPoint& pu = mesh.At(row + 1, column);
    const MeshPoint& pv = mesh.At(row, column + 1);
    const MeshPoint& puv = mesh.At(row + 1, column + 1);
    // With x right and z up, a row step of (0, -1) and a column step of (1, 0) give 0 * 0 - 1 *
    // (-1) = 1, the side that takes the ramp's colour; swapping the steps gives -1 and keeps the
    // underside colour.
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
  // Read after the brush is settled, so that without a grid the outline matches its own facet's
  // fill.
  style.penColor = options.gridOff ? style.brushColor : options.gridColor;
  // Last, since setting a colour above makes the brush solid again.
  if (options.gridOnly) style.brushSolid = false;
}

void PaintFacets(const PixelView& picture, const std::vector<PaintedFacet>& facets, const std::vector<SceneLine>& lines,
                 std::uint32_t background, const PictureState& state, BandWorkers* workers) {
  // Sized before any band starts, because the bands index it by picture row while they run.
  if (state.cover) state.cover->resize(static_cast<std::size_t>(picture.height));
  const int bandRows = BandRows(picture.height, workers ? workers->Threads() : 1);
  const int facetCount = static_cast<int>(facets.size());
  BandIndex index;
  const auto rowsOf = [&](int i) {
    if (i < facetCount)
      return RowBand{facets[static_cast<std::size_t>(i)].top, facets[static_cast<std::size_t>(i)].bottom};
    const SceneLine& line = lines[static_cast<std::size_t>(i - facetCount)];
    return RowBand{std::min(LineStart(line).y, LineEnd(line).y), std::max(LineStart(line).y, LineEnd(line).y)};
  };
  index.Build(picture.height, bandRows, facetCount + static_cast<int>(lines.size()), rowsOf);
  const auto paint = [&](RowBand band, int) { PaintBand(picture, band, facets, lines, index, background, state); };
  if (workers) {
    long long itemRows = 0;
    for (int i = 0; i < facetCount + static_cast<int>(lines.size()); ++i) {
      const RowBand rows = rowsOf(i);
      // Only rows inside the picture count: an item from row -10 to row 5 adds 6, one wholly
      // outside adds 0.
      itemRows += std::max(0, std::min(rows.last, picture.height - 1) - std::max(rows.first, 0) + 1);
    }
    return workers->Run(picture.height, bandRows, paint, false, PaintHelpers(itemRows));
  }
  // The last band is cut at the bottom edge: a height of 100 gives bands of 32 rows and a last one
  // from row 96 to 99.
  for (int first = 0; first < picture.height; first += bandRows)
    paint({first, std::min(first + bandRows, picture.height) - 1}, 0);
}

PixelRect PaintScene(PixelBuffer& bitmap, SurfaceMesh& mesh, const DepthList& depthList, const ColorRamp& ramp,
                     const ColorSource& source, const FacetOptions& options, std::uint32_t background,
                     PixelPoint centre, const PaintContext& context) {
  std::vector<PaintedFacet> own;
  std::vector<PaintedFacet>& facets = context.facets ? *context.facets : own;
  const std::vector<SceneLine> none;
  const std::vector<SceneLine>& lines = context.lines ? *context.lines : none;
  // Facets whose first corner is already marked painted are skipped, and nothing here clears those
  // marks: the mesh must arrive with them unset.
  const PixelRect covered = ListFacets(mesh, depthList, ramp, source, options, background, centre, bitmap.Width(),
                                       bitmap.Height(), context.light, facets);
  PaintFacets(bitmap.View(), facets, lines, PixelOf(background), context.state, context.workers);
  return CoveredPart(covered, lines, bitmap.Size());
}

namespace {
// Rounded to the nearest pixel, and kept within reach of the line raster.
PixelPoint Rounded(const DevicePoint& p) {
  // Clamped before rounding so that the result fits an int. Halves go away from zero: 2.5 becomes
  // 3 and -2.5 becomes -3.
  const auto pixel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -2e9, 2e9))); };
  return {pixel(p.x), pixel(p.y)};
}
}  // namespace

PixelPoint LineStart(const SceneLine& line) { return Rounded(line.a); }
PixelPoint LineEnd(const SceneLine& line) { return Rounded(line.b); }

PixelRect CoveredPart(const PixelRect& covered, const std::vector<SceneLine>& lines, PixelSize bitmap) {
  const PixelRect whole = WholeRect(bitmap);
  // With no facet listed, ListFacets returns the rectangle it starts from,
  // (width, height) to (-1, -1): taken with its corners swapped it spans the
  // whole bitmap, and so the whole bitmap counts as covered.
  PixelRect part = covered.right < covered.left ? whole : covered.Intersected(whole);
  // Each line adds the rectangle around its two end pixels, clipped to the bitmap first so that an
  // end far outside does not stretch the result.
  for (const SceneLine& line : lines) {
    const PixelPoint a = LineStart(line), b = LineEnd(line);
    part = part.United(
        PixelRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Intersected(whole));
  }
  return part;
}

}  // namespace morvanta::render
