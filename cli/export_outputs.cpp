#include "cli/export_outputs.h"

#include <unistd.h>

#include <QIODevice>
#include <cstdio>

#include "export/animation_export.h"
#include "export/grid_points.h"
#include "export/still_export.h"

namespace morvanta::cli {

namespace {

bool WriteAll(QIODevice& device, const QByteArray& bytes) { return device.write(bytes) == bytes.size(); }

bool WriteStill(exports::Format format, const document::Scene& scene, QIODevice& device) {
  const render::ControlValues& values = scene.values;
  const std::optional<QByteArray> bytes =
      exports::ExportStill(format, scene.renderer, {values.edits[0], values.edits[1], values.edits[2]});
  return bytes && WriteAll(device, *bytes);
}

// A mesh written, one line on stderr says what keeps it from being a
// closed solid, if anything does.
bool WriteMesh(exports::Format format, const document::Scene& scene, const OutputOptions& options, QIODevice& device) {
  const render::ControlValues& values = scene.values;
  const std::optional<exports::MeshFile> mesh =
      exports::ExportMesh(format, scene.renderer, {values.edits[0], values.edits[1], values.edits[2]}, options.mesh);
  if (!mesh || !WriteAll(device, mesh->bytes)) return false;
  if (const std::string line = exports::MeshShapeLine(mesh->shape); !line.empty())
    std::fprintf(stderr, "morvanta-cli render: %s\n", line.c_str());
  return true;
}

// On a terminal one line counts every frame in place; into a file or a pipe
// a line is written at each tenth, so that a log stays short.
void ShowProgress(int done, int count) {
  if (isatty(fileno(stderr)) != 0) {
    std::fprintf(stderr, "\rmorvanta-cli render: frame %d of %d%s", done, count, done == count ? "\n" : "");
  } else if (done * 10 / count != (done - 1) * 10 / count) {
    std::fprintf(stderr, "morvanta-cli render: frame %d of %d\n", done, count);
  }
}

}  // namespace

bool WriteSvg(const document::Scene& scene, const OutputOptions&, QIODevice& device) {
  return WriteStill(exports::Format::kSvg, scene, device);
}

bool WritePdf(const document::Scene& scene, const OutputOptions&, QIODevice& device) {
  return WriteStill(exports::Format::kPdf, scene, device);
}

bool WriteObj(const document::Scene& scene, const OutputOptions& options, QIODevice& device) {
  return WriteMesh(exports::Format::kObj, scene, options, device);
}

bool WriteStl(const document::Scene& scene, const OutputOptions& options, QIODevice& device) {
  return WriteMesh(exports::Format::kStl, scene, options, device);
}

bool WritePly(const document::Scene& scene, const OutputOptions& options, QIODevice& device) {
  return WriteMesh(exports::Format::kPly, scene, options, device);
}

bool WriteGif(const document::Scene& scene, const OutputOptions& options, QIODevice& device) {
  std::optional<exports::AnimationExport> animation =
      exports::AnimationExport::Start(scene.renderer, scene.values, options.animation);
  if (!animation) return false;
  while (!animation->Done()) {
    animation->Next();
    if (!options.quiet) ShowProgress(animation->FramesDone(), animation->FrameCount());
  }
  return WriteAll(device, animation->Finish());
}

bool WriteCsv(const document::Scene& scene, const OutputOptions&, QIODevice& device) {
  const std::optional<render::ShownScene> shown = scene.renderer.ResampleShown();
  if (!shown) return false;
  const std::string csv = exports::GridPointsCsv(*shown, scene.renderer.Settings());
  return WriteAll(device, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

bool WriteJson(const document::Scene& scene, const OutputOptions&, QIODevice& device) {
  const std::optional<render::ShownScene> shown = scene.renderer.ResampleShown();
  if (!shown) return false;
  const std::string json = exports::GridPointsJson(*shown, scene.renderer.Settings());
  return WriteAll(device, QByteArray(json.data(), static_cast<qsizetype>(json.size())));
}

}  // namespace morvanta::cli
