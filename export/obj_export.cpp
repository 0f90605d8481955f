#include "export/obj_export.h"

#include <string>

#include "numtext/number_text.h"

namespace morvanta::exports {

namespace {

// The shortest text that reads back to the same double.
void AppendNumber(std::string& text, double value) { text += numtext::WriteShortest(value); }

void AppendVector(std::string& text, const char* kind, const Vector& v) {
  text += kind;
  for (double c : v) {
    text += ' ';
    AppendNumber(text, c);
  }
  text += '\n';
}

}  // namespace

std::string ObjOf(const SurfaceModel& model) {
  std::string text = "# Morvanta: " + DescribeFormulas(model) + "\n";
  for (const Vector& v : model.vertices) AppendVector(text, "v", v);
  for (const Vector& n : model.normals) AppendVector(text, "vn", n);
  // OBJ counts from 1; each corner takes the normal of its vertex.
  for (const ModelFace& face : model.faces) {
    text += 'f';
    for (int k = 0; k < face.cornerCount; ++k) {
      const std::string index = std::to_string(face.corners[k] + 1);
      text += ' ' + index + "//" + index;
    }
    text += '\n';
  }
  return text;
}

}  // namespace morvanta::exports
