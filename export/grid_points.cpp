/*
 * Writes the sampled grid as CSV or JSON text. Both writers pass a callback to ForEachPoint, which
 * walks the mesh row by row and supplies the coordinates and the painted flag, so the two outputs
 * agree in order and content. They differ in how Number treats values that are not finite.
 */
#include "export/grid_points.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace morvanta::exports {

namespace {

struct GridPoint {
  double u, v, x, y, z;
  bool painted;
};

// Each point's u and v from its index, as the sampling takes them.
void ForEachPoint(const render::ShownScene& shown, const render::SceneSettings& settings,
                  const std::function<void(const GridPoint&)>& visit) {
  const render::SurfaceMesh& mesh = shown.model;
  // One flag per grid point, at row * columns + column: with 5 columns, row 2, column 3 is flag
  // 13. Neighbouring facets share corners and simply set the same flag again.
  std::vector<bool> painted(static_cast<std::size_t>(mesh.Rows()) * mesh.Columns());
  for (const render::DrawnFacet& facet : shown.drawing.facets)
    for (const auto& [dr, dc] : render::kCorners)
      painted[static_cast<std::size_t>(facet.row + dr) * mesh.Columns() + facet.column + dc] = true;
  for (int i = 0; i < mesh.Rows(); ++i)
    for (int j = 0; j < mesh.Columns(); ++j) {
      const render::MeshPoint& p = mesh.At(i, j);
      visit({i * settings.uRange.step + settings.uRange.from, j * settings.vRange.step + settings.vRange.from, p.x, p.y,
             p.z, painted[static_cast<std::size_t>(i) * mesh.Columns() + j]});
    }
}

std::string Number(double value, bool json) {
  // JSON has no way to write NaN or infinity as a number; the CSV keeps the text snprintf gives
  // them.
  if (json && !std::isfinite(value)) return "null";
  // Seventeen digits bring back the same double. The longest text, such as
  // -1.2345678901234567e-308, has 24 characters and fits with its end mark.
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace

std::string GridPointsCsv(const render::ShownScene& shown, const render::SceneSettings& settings) {
  std::string csv = "u,v,x,y,z,painted\n";
  ForEachPoint(shown, settings, [&](const GridPoint& p) {
    for (double value : {p.u, p.v, p.x, p.y, p.z}) csv += Number(value, false) + ",";
    csv += p.painted ? "1\n" : "0\n";
  });
  return csv;
}

std::string GridPointsJson(const render::ShownScene& shown, const render::SceneSettings& settings) {
  std::string json = "[";
  bool first = true;
  ForEachPoint(shown, settings, [&](const GridPoint& p) {
    // The separator goes before each object, so no comma is left after the last.
    json += first ? "\n" : ",\n";
    first = false;
    json += "{\"u\":" + Number(p.u, true) + ",\"v\":" + Number(p.v, true) + ",\"x\":" + Number(p.x, true) +
            ",\"y\":" + Number(p.y, true) + ",\"z\":" + Number(p.z, true) +
            ",\"painted\":" + (p.painted ? "true" : "false") + "}";
  });
  return json + "\n]\n";
}

}  // namespace morvanta::exports
