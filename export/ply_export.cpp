#include "export/ply_export.h"

#include "export/binary_output.h"
#include "render/color_ramp.h"

namespace morvanta::exports {

std::string PlyOf(const SurfaceModel& model) {
  std::string bytes =
      "ply\n"
      "format binary_little_endian 1.0\n"
      "comment Morvanta: " +
      DescribeFormulas(model) + "\n" + "element vertex " + std::to_string(model.vertices.size()) + "\n" +
      "property float x\n"
      "property float y\n"
      "property float z\n"
      "element face " +
      std::to_string(model.faces.size()) + "\n" +
      "property list uchar int vertex_indices\n"
      "property uchar red\n"
      "property uchar green\n"
      "property uchar blue\n"
      "end_header\n";
  for (const Vector& v : model.vertices) AppendFloats(bytes, v);
  for (const ModelFace& face : model.faces) {
    AppendLittleEndian(bytes, static_cast<std::uint8_t>(face.cornerCount));
    for (int k = 0; k < face.cornerCount; ++k) AppendLittleEndian(bytes, static_cast<std::int32_t>(face.corners[k]));
    const render::Rgb color = render::Unpack(face.color);
    for (int channel : {color.red, color.green, color.blue})
      AppendLittleEndian(bytes, static_cast<std::uint8_t>(channel));
  }
  return bytes;
}

}  // namespace morvanta::exports
