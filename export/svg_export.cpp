#include "export/svg_export.h"

#include <algorithm>
#include <map>

#include "export/svg_writer.h"
#include "export/vector_shapes.h"
#include "render/pixel_view.h"

namespace morvanta::exports {

namespace {

// The outline colour most shapes share, which the group states once.
std::uint32_t CommonOutline(const render::FacetDrawing& drawing) {
  std::map<std::uint32_t, int> counts;
  for (const render::DrawnFacet& facet : drawing.facets) ++counts[facet.outline];
  if (drawing.split) {
    counts.clear();
    for (const render::PicturePolygon& piece : drawing.pieces) ++counts[render::PackedOf(piece.pen)];
  }
  if (counts.empty()) return 0;
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The paths as SVG elements: colours as attributes, the grid lines' common
// colour from the style sheet.
class SvgSink : public ShapeSink {
 public:
  SvgSink(SvgWriter& svg, std::uint32_t outline) : svg_(svg), outline_(outline) {}
  void MoveTo(double x, double y) override { svg_.MoveTo(x, y); }
  void LineTo(double x, double y) override { svg_.LineTo(x, y); }
  void Close() override { svg_.Close(); }
  bool At(double x, double y) const override { return svg_.At(x, y); }
  void EndPath(std::optional<std::uint32_t> fill, std::optional<std::uint32_t> stroke, bool sealed) override {
    std::string attributes;
    if (fill) attributes += " fill=\"" + SvgColor(*fill) + "\"";
    if (fill && sealed && !stroke)
      attributes +=
          " stroke=\"" + SvgColor(*fill) + "\" stroke-width=\"" + std::to_string(kSealWidth).substr(0, 4) + "\"";
    if (stroke) attributes += *stroke == outline_ ? " class=\"g\"" : " stroke=\"" + SvgColor(*stroke) + "\"";
    svg_.EndPath(attributes);
  }

 private:
  SvgWriter& svg_;
  std::uint32_t outline_;
};

}  // namespace

std::string SvgOf(const render::FacetDrawing& drawing, std::string_view title) {
  const int width = drawing.size.width, height = drawing.size.height;
  // The picture's edges are hard, pixel for pixel; smoothed, every grid line
  // would blur into its facets. With "Kanten glätten" the viewer smooths them.
  SvgWriter svg(width, height, title, !drawing.smooth);
  svg.Rect(width, height, drawing.background);
  // Most grid lines share one colour, which the style sheet gives once.
  const std::uint32_t outline = CommonOutline(drawing);
  svg.Style(".g{stroke:" + SvgColor(outline) + "}");
  // A pixel of the picture stands for the point at its coordinates, that is
  // the centre of the square it covers.
  const std::string_view cap = LineCapOf(drawing) == LineCap::kFlat ? "butt" : "square";
  svg.OpenGroup(" transform=\"translate(.5 .5)\" fill=\"none\" stroke-width=\"1\" stroke-linecap=\"" +
                std::string(cap) + "\" stroke-miterlimit=\"2\"");
  SvgSink sink(svg, outline);
  DrawShapes(drawing, sink, drawing.smooth);
  svg.CloseGroup();
  return svg.Finish();
}

}  // namespace morvanta::exports
