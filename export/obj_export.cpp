#include "export/obj_export.h"

#include <string>

#include "numtext/number_text.h"

namespace morvanta::exports {

namespace {

// The shortest text that reads back to the same double.
void AppendNumber(QByteArray& text, double value) {
  const std::string digits = numtext::WriteShortest(value);
  text.append(digits.data(), static_cast<qsizetype>(digits.size()));
}

void AppendVector(QByteArray& text, const char* kind, const Vector& v) {
  text += kind;
  for (double c : v) {
    text += ' ';
    AppendNumber(text, c);
  }
  text += '\n';
}

}  // namespace

QByteArray ObjOf(const SurfaceModel& model) {
  QByteArray text = "# Morvanta: " + QByteArray::fromStdString(DescribeFormulas(model)) + "\n";
  for (const Vector& v : model.vertices) AppendVector(text, "v", v);
  for (const Vector& n : model.normals) AppendVector(text, "vn", n);
  // OBJ counts from 1; each corner takes the normal of its vertex.
  for (const ModelFace& face : model.faces) {
    text += 'f';
    for (int k = 0; k < face.cornerCount; ++k) {
      const QByteArray index = QByteArray::number(face.corners[k] + 1);
      text += ' ' + index + "//" + index;
    }
    text += '\n';
  }
  return text;
}

}  // namespace morvanta::exports
