#include "export/vector_shapes.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "export/piece_inset.h"
#include "export/piece_merge.h"
#include "render/pixel_view.h"

namespace morvanta::exports {

namespace {

constexpr std::optional<std::uint32_t> kNone;

class ShapeBuilder {
 public:
  ShapeBuilder(ShapeSink& sink, bool seal) : sink_(sink), seal_(seal) {}

  void Facet(const render::DrawnFacet& facet) {
    for (std::size_t k = 0; k < 4; ++k) Corner(k, facet.places[k]);
    sink_.Close();
    sink_.EndPath(facet.filled ? Paint(facet.fill) : kNone, Paint(facet.outline));
  }

  // The pieces in paint order; consecutive pieces of one facet (its two
  // triangles, or what a cut left of them) share a path for their fills
  // and one for their grid lines, as do consecutive lines of one colour.
  void Pieces(const std::vector<render::PicturePolygon>& pieces) {
    const auto sameRun = [](const render::PicturePolygon& a, const render::PicturePolygon& b) {
      return a.facet == b.facet && a.pen == b.pen && a.filled == b.filled;
    };
    for (std::size_t first = 0, end = 0; first < pieces.size(); first = end) {
      end = first + 1;
      while (end < pieces.size() && sameRun(pieces[first], pieces[end])) ++end;
      const std::span<const render::PicturePolygon> run = std::span(pieces).subspan(first, end - first);
      Run(run, JoinAlongCuts(run));
    }
  }

  // Lines of one colour as one path: nothing lies between them.
  void Lines(const std::vector<render::SceneLine>& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
      sink_.MoveTo(lines[k].a.x, lines[k].a.y);
      sink_.LineTo(lines[k].b.x, lines[k].b.y);
      if (k + 1 == lines.size() || lines[k + 1].pixel != lines[k].pixel)
        sink_.EndPath(kNone, Paint(render::PackedOf(lines[k].pixel)));
    }
  }

 private:
  // A sliver the splitting leaves along a cut, of less than a hundredth of a
  // square pixel, covers nothing a viewer shows, even zoomed to 8x.
  static constexpr double kNoArea = 1e-2;  // square pixels

  static double Area(const render::PicturePolygon& piece) {
    double twice = 0;
    for (std::size_t k = 0; k < piece.corners.size(); ++k) {
      const render::DevicePoint &p = piece.corners[k], &q = piece.corners[(k + 1) % piece.corners.size()];
      twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
  }

  static bool Whole(const render::PicturePolygon& piece) {
    return std::all_of(piece.outline.begin(), piece.outline.end(), [](bool b) { return b; });
  }

  // Each piece filled, then the edges of it that belong to its facet's
  // sides drawn over it: the cuts and diagonals are no grid lines. Where the
  // facet was cut, its pieces keep their grid lines inside (piece_inset.h)
  // and only the surface's border is stroked.
  void Run(std::span<const render::PicturePolygon> pieces, const std::vector<render::PicturePolygon>& run) {
    const std::uint32_t pen = render::PackedOf(run.front().pen), brush = render::PackedOf(run.front().brush);
    const bool whole = std::all_of(run.begin(), run.end(), Whole);
    if (run.front().filled) {
      if (whole || pen == brush) {
        FillPolygons(run);
        if (whole) return sink_.EndPath(brush, pen);
        sink_.EndPath(brush, kNone, seal_);
      } else {
        // Under the pieces with grid lines their colour, then over all of
        // them the facet's, short of the grid lines.
        std::vector<render::PicturePolygon> lined;
        for (const render::PicturePolygon& piece : pieces)
          if (std::any_of(piece.outline.begin(), piece.outline.end(), [](bool b) { return b; })) lined.push_back(piece);
        FillPolygons(JoinAlongCuts(lined));
        sink_.EndPath(pen, kNone);
        for (const render::PicturePolygon& piece : pieces) {
          const render::PicturePolygon inset{Inset(piece, 0.5), {}};
          if (inset.corners.size() >= 3) FillPolygons(std::span(&inset, 1));
        }
        sink_.EndPath(brush, kNone, seal_);
      }
      for (const render::PicturePolygon& polygon : run)
        for (std::size_t k = 0; k < polygon.corners.size(); ++k) {
          if (k >= polygon.border.size() || !polygon.border[k]) continue;
          const render::DevicePoint &a = polygon.corners[k], &b = polygon.corners[(k + 1) % polygon.corners.size()];
          if (!sink_.At(a.x, a.y)) sink_.MoveTo(a.x, a.y);
          sink_.LineTo(b.x, b.y);
        }
      return sink_.EndPath(kNone, pen);
    }
    bool any = false;
    for (const render::PicturePolygon& piece : run) any = Outline(piece) || any;
    if (any) sink_.EndPath(kNone, pen);
  }

  void FillPolygons(std::span<const render::PicturePolygon> polygons) {
    for (const render::PicturePolygon& polygon : polygons) {
      if (Area(polygon) < kNoArea) continue;
      for (std::size_t k = 0; k < polygon.corners.size(); ++k) Corner(k, polygon.corners[k]);
      sink_.Close();
    }
  }

  // The piece's runs of outlined edges, each from after an edge that is
  // none, continuing the path where it stands; false when it has none.
  bool Outline(const render::PicturePolygon& piece) {
    const std::size_t n = piece.corners.size();
    const bool whole = Whole(piece);
    std::size_t start = 0;
    while (!whole && start < n && piece.outline[(start + n - 1) % n]) ++start;
    bool open = false, any = false;
    for (std::size_t step = 0; step < n; ++step) {
      const std::size_t k = (start + step) % n;
      if (!piece.outline[k]) {
        open = false;
        continue;
      }
      const render::DevicePoint& from = piece.corners[k];
      if (!open && (whole || !sink_.At(from.x, from.y))) sink_.MoveTo(from.x, from.y);
      const render::DevicePoint& to = piece.corners[(k + 1) % n];
      if (whole && step + 1 == n)
        sink_.Close();
      else
        sink_.LineTo(to.x, to.y);
      open = any = true;
    }
    return any;
  }

  void Corner(std::size_t k, const render::DevicePoint& p) {
    if (k == 0)
      sink_.MoveTo(p.x, p.y);
    else
      sink_.LineTo(p.x, p.y);
  }
  static std::optional<std::uint32_t> Paint(std::uint32_t packed) { return packed; }

  ShapeSink& sink_;
  bool seal_;
};

}  // namespace

void DrawShapes(const render::FacetDrawing& drawing, ShapeSink& sink, bool seal) {
  ShapeBuilder builder(sink, seal);
  if (drawing.split) {
    builder.Pieces(drawing.pieces);
  } else {
    for (const render::DrawnFacet& facet : drawing.facets) builder.Facet(facet);
    builder.Lines(drawing.lines);
  }
}

}  // namespace morvanta::exports
