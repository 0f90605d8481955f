// A drawing as the paths a vector file holds, in paint order: the same for
// the SVG and the PDF. Each facet is a path, filled and outlined; with
// "Exakte Verdeckung" the consecutive pieces of one facet share a path for
// their fills and one for their grid lines, joined along their cuts, and a
// facet that was cut keeps its grid lines inside its pieces (piece_inset.h);
// consecutive lines of one colour (the axes) share a path. Without exact
// occlusion the axes go over the facets.
#pragma once

#include <cstdint>
#include <optional>

#include "render/shown_scene.h"

namespace morvanta::exports {

// Where the paths go. Coordinates are pixels of the picture, whose centres
// are the whole numbers; colours are packed, red in the low byte.
class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  virtual void MoveTo(double x, double y) = 0;
  virtual void LineTo(double x, double y) = 0;
  virtual void Close() = 0;
  // Whether the path's current point is (x, y), as the sink keeps it.
  virtual bool At(double x, double y) const = 0;
  // The path given since the last one, filled and then stroked a pixel
  // wide; nothing when it is empty. Sealed, its outline is also stroked a
  // quarter of a pixel wide in the fill's colour.
  virtual void EndPath(std::optional<std::uint32_t> fill, std::optional<std::uint32_t> stroke, bool sealed = false) = 0;
};

// A reader that smooths edges leaves a faint seam where two paths meet
// along a cut, through which the layer beneath shows. With `seal` the fills
// of the pieces of a cut facet are sealed, reaching an eighth of a
// pixel beyond their edges; without, the edges are as exact as the coordinates.
inline constexpr double kSealWidth = 0.25;
void DrawShapes(const render::FacetDrawing& drawing, ShapeSink& sink, bool seal);

// How the lines end. Among the pieces flat: a grid line cut where its facet
// passes behind another ends there, and at the grid's points the lines
// through them fill the corners. Else square, half a pixel beyond the end,
// as the picture's lines cover the pixel of their end point.
enum class LineCap { kFlat, kSquare };
inline LineCap LineCapOf(const render::FacetDrawing& drawing) {
  return drawing.split ? LineCap::kFlat : LineCap::kSquare;
}

}  // namespace morvanta::exports
