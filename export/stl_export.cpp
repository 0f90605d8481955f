#include "export/stl_export.h"

#include <cstring>

#include "export/binary_output.h"

namespace morvanta::exports {

std::string StlOf(const SurfaceModel& model) {
  std::vector<std::array<int, 3>> triangles;
  for (const ModelFace& face : model.faces)
    for (const auto& triangle : Triangles(face)) triangles.push_back(triangle);

  // 80 bytes of header that do not begin with "solid", which would mark a
  // text STL.
  std::string bytes = ("Morvanta: " + DescribeFormulas(model)).substr(0, 80).c_str();
  bytes.resize(80, ' ');
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(triangles.size()));
  for (const auto& [a, b, c] : triangles) {
    const Vector& pa = model.vertices[a];
    const Vector& pb = model.vertices[b];
    const Vector& pc = model.vertices[c];
    AppendFloats(bytes, TriangleNormal(pa, pb, pc));
    AppendFloats(bytes, pa);
    AppendFloats(bytes, pb);
    AppendFloats(bytes, pc);
    AppendLittleEndian(bytes, std::uint16_t{0});
  }
  return bytes;
}

}  // namespace morvanta::exports
