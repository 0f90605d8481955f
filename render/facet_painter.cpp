#include "render/facet_painter.h"

#include <algorithm>

#include "render/band_workers.h"
#include "render/facet_fill.h"
#include "render/line_raster.h"

namespace morvanta::render {

namespace {

// Rows per band: few enough that a band's pixels stay in the core's cache
// from the background fill to the last facet over it.
constexpr int kBandRows = 16;

void PaintBand(const PixelView& picture, RowBand band, const std::vector<PaintedFacet>& facets,
               const BandIndex& index, std::uint32_t background) {
  for (int y = band.first; y <= band.last; ++y) std::fill_n(picture.Row(y), picture.width, background);
  for (const int* i = index.begin(band); i != index.end(band); ++i) {
    const PaintedFacet& facet = facets[static_cast<std::size_t>(*i)];
    if (facet.filled)
      FacetSpans(facet.corners, picture.width, picture.height).Scan(band, [&](int y, int from, int to) {
        std::fill(picture.Row(y) + from, picture.Row(y) + to, facet.brush);
      });
    for (int k = 0; k < 4; ++k) DrawLine(picture, band, facet.corners[k], facet.corners[(k + 1) % 4], facet.pen);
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
                 BandWorkers* workers) {
  BandIndex index;
  index.Build(picture.height, kBandRows, static_cast<int>(facets.size()), [&](int i) {
    return RowBand{facets[static_cast<std::size_t>(i)].top, facets[static_cast<std::size_t>(i)].bottom};
  });
  const auto paint = [&](RowBand band, int) { PaintBand(picture, band, facets, index, background); };
  if (workers) return workers->Run(picture.height, kBandRows, paint);
  for (int first = 0; first < picture.height; first += kBandRows)
    paint({first, std::min(first + kBandRows, picture.height) - 1}, 0);
}

QRect PaintScene(QImage& bitmap, SurfaceMesh& mesh, const DepthList& depthList, const ColorRamp& ramp,
                 const ColorSource& source, const FacetOptions& options, std::uint32_t background,
                 QPoint centre, BandWorkers* workers) {
  std::vector<PaintedFacet> facets;
  const PixelRect covered = ListFacets(mesh, depthList, ramp, source, options, background, {centre.x(), centre.y()},
                                       bitmap.width(), bitmap.height(), nullptr, facets);
  PaintFacets(ViewOf(bitmap), facets, PixelOf(background), workers);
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
