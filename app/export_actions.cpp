// Exports of what the window shows: a still picture, drawing or mesh at
// once, an animation frame by frame under a progress dialog that can stop it.
#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>

#include "app/drawing_run.h"
#include "app/file_actions.h"
#include "app/file_messages.h"
#include "export/animation_export.h"
#include "export/export_format.h"
#include "export/still_export.h"
#include "export/whole_file.h"

namespace morvanta::app {

// A file holds the same picture on every screen: the one the window draws
// at one device pixel to each of its own.
const render::Renderer& FileActions::Exported(std::optional<render::Renderer>& redrawn) const {
  if (renderer_.PixelRatio() == 1) return renderer_;
  return redrawn.emplace(renderer_.RedrawnAt(1));
}

bool FileActions::ExportTo(const QString& path, const PictureExportChoice& choice, const exports::MeshOptions& mesh) {
  drawing_.Finish();
  const std::optional<exports::Format> format = exports::FormatOfName(path.toStdString());
  if (!format) {
    QMessageBox::warning(&window_, window_.windowTitle(), UnknownFormatMessage(path));
    return false;
  }
  if (*format == exports::Format::kGif) return ExportFrames(path);
  const render::ControlValues values = ControlsNow();
  std::optional<render::Renderer> redrawn;
  const render::Renderer& shown = Exported(redrawn);
  // A background colour chosen for a drawing is drawn anew, as the picture is.
  std::optional<render::Renderer> recolored;
  if (*format != exports::Format::kPng && choice.background.kind == exports::PictureBackground::kColor &&
      shown.Settings().valid)
    recolored.emplace(exports::RedrawnOn(shown, values.view, choice.background.color));
  const std::array<std::string, 3> formulas = {values.edits[0], values.edits[1], values.edits[2]};
  std::optional<QByteArray> bytes;
  if (*format == exports::Format::kPng) {
    bytes = exports::PngOf(shown, values.view, choice.background, choice.scale);
  } else if (exports::IsMesh(*format)) {
    if (const std::optional<exports::MeshFile> file = exports::ExportMesh(*format, shown, formulas, mesh))
      bytes = file->bytes;
  } else {
    bytes = exports::ExportStill(*format, recolored ? *recolored : shown, formulas);
  }
  if (!bytes) {
    QMessageBox::warning(&window_, window_.windowTitle(), NothingToExportMessage());
    return false;
  }
  if (!exports::WriteWholeFile(path, *bytes)) {
    QMessageBox::warning(&window_, window_.windowTitle(), CannotWriteMessage(path));
    return false;
  }
  return true;
}

// The frames are drawn by a copy of the renderer, so the window goes on as
// it is; the dialog shows only when the export takes longer than a moment.
bool FileActions::ExportFrames(const QString& path) {
  std::optional<render::Renderer> redrawn;
  std::optional<exports::AnimationExport> animation = exports::AnimationExport::Start(Exported(redrawn), ControlsNow());
  if (!animation) {
    QMessageBox::warning(&window_, window_.windowTitle(), NothingToExportMessage());
    return false;
  }
  QProgressDialog progress(QCoreApplication::translate("ExportActions", "Animation wird exportiert …"),
                           QCoreApplication::translate("ExportActions", "Abbrechen"), 0, animation->FrameCount(),
                           &window_);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  while (!animation->Done()) {
    progress.setValue(animation->FramesDone());
    if (progress.wasCanceled()) return false;
    animation->Next();
  }
  progress.setValue(animation->FrameCount());
  if (!exports::WriteWholeFile(path, animation->Finish())) {
    QMessageBox::warning(&window_, window_.windowTitle(), CannotWriteMessage(path));
    return false;
  }
  return true;
}

}  // namespace morvanta::app
