#include "cli/export_outputs.h"

#include <unistd.h>

#include <QIODevice>
#include <cstdio>

#include "export/animation_export.h"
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

bool WriteSvg(const document::Scene& scene, QIODevice& device) {
  return WriteStill(exports::Format::kSvg, scene, device);
}

bool WritePdf(const document::Scene& scene, QIODevice& device) {
  return WriteStill(exports::Format::kPdf, scene, device);
}

bool WriteObj(const document::Scene& scene, QIODevice& device) {
  return WriteStill(exports::Format::kObj, scene, device);
}

bool WriteStl(const document::Scene& scene, QIODevice& device) {
  return WriteStill(exports::Format::kStl, scene, device);
}

bool WritePly(const document::Scene& scene, QIODevice& device) {
  return WriteStill(exports::Format::kPly, scene, device);
}

bool WriteGif(const document::Scene& scene, QIODevice& device) {
  std::optional<exports::AnimationExport> animation = exports::AnimationExport::Start(scene.renderer, scene.values);
  if (!animation) return false;
  while (!animation->Done()) {
    animation->Next();
    ShowProgress(animation->FramesDone(), animation->FrameCount());
  }
  return WriteAll(device, animation->Finish());
}

}  // namespace morvanta::cli
