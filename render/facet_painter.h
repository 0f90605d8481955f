// Painting the ordered facets into the off-screen bitmap: the painter's
// algorithm over the depth list, with the colour, underside shade and grid
// options of the window.
#pragma once

#include <cstdint>
#include <vector>

#include "render/color_ramp.h"
#include "render/depth_list.h"
#include "render/depth_painter.h"
#include "render/facet_list.h"
#include "render/pixel_buffer.h"
#include "render/pixel_view.h"
#include "render/surface_mesh.h"

namespace morvanta::render {

class BandWorkers;

// Brush and pen of the canvas. The brush keeps its colour from one facet to
// the next where a facet does not set it; setting a colour makes it solid.
struct CanvasStyle {
  std::uint32_t brushColor = 0;
  bool brushSolid = true;
  std::uint32_t penColor = 0;
};

inline constexpr std::uint32_t kUndersideColor = 0x505050;  // (80, 80, 80)

// b*c - a*d
double Cross2D(double a, double b, double c, double d);

// Sets brush and pen for facet (row, column), whose corners are screen-space
// points of the mesh (x right, z up, before rounding).
void ApplyFacetStyle(const SurfaceMesh& mesh, int row, int column, const ColorRamp& ramp, const ColorSource& source,
                     const FacetOptions& options, CanvasStyle& style);

// Fills the stale part of the picture with the background pixel, then
// paints the facets in their order: each fill, then its outline over it, so
// a later facet covers the outlines of those before it; then the lines over
// them all. Bands of rows go to the workers when there are any; the pixels
// are the same either way.
void PaintFacets(const PixelView& picture, const std::vector<PaintedFacet>& facets, const std::vector<SceneLine>& lines,
                 std::uint32_t background, const PictureState& state, BandWorkers* workers);

// How many workers beside the calling thread help paint facets and lines
// that meet `itemRows` rows of the picture in all (an item counted once for
// each row it meets): one for each share that takes longer to paint than
// waking a worker costs, so a small surface animating keeps the processor
// quiet and a large one still has every core.
int PaintHelpers(long long itemRows);

// A line's ends on the picture's pixels.
PixelPoint LineStart(const SceneLine& line);
PixelPoint LineEnd(const SceneLine& line);

// What a drawing is painted with beyond the window's own options.
struct PaintContext {
  BandWorkers* workers = nullptr;    // bands on every core
  const HeadLight* light = nullptr;  // "Beleuchtung"
  PictureState state;
  std::vector<PaintedFacet>* facets = nullptr;    // room for the list, kept from one drawing to the next
  const std::vector<SceneLine>* lines = nullptr;  // painted over the facets ("Achsen")
};

// The stage as a whole: lists the facets (ListFacets) and paints them into
// the bitmap (PaintFacets). Returns the part of the bitmap the facets cover;
// the rest is background.
PixelRect PaintScene(PixelBuffer& bitmap, SurfaceMesh& mesh, const DepthList& depthList, const ColorRamp& ramp,
                     const ColorSource& source, const FacetOptions& options, std::uint32_t background,
                     PixelPoint centre, const PaintContext& context = {});

// The part of a bitmap of the given size that the rectangle ListFacets
// returned and the lines cover.
PixelRect CoveredPart(const PixelRect& covered, const std::vector<SceneLine>& lines, PixelSize bitmap);

}  // namespace morvanta::render
