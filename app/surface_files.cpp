// Surface files in the window: opening fills the controls as choosing an
// example does, saving writes what they hold, and closing asks before a
// changed surface is lost.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include "app/controls_view.h"
#include "app/file_actions.h"
#include "app/file_drops.h"
#include "app/file_messages.h"
#include "document/surface_values.h"
#include "export/whole_file.h"
#include "render/renderer.h"

namespace morvanta::app {

// The window's title is taken here as the program's, so it must be set before this object is made;
// ShowTitle overwrites it from then on.
FileActions::FileActions(QMainWindow& window, const render::Renderer& renderer, DrawingRun& drawing,
                         const ControlsView& controls, std::function<void(const catalogue::SurfaceFile&)> load)
    : QObject(&window),
      window_(window),
      renderer_(renderer),
      drawing_(drawing),
      controls_(controls),
      load_(std::move(load)),
      programTitle_(window.windowTitle()) {
  // Every change of the user's passes through the controls; a zoom shows in
  // the scale's label, which the window calls ShowTitle for.
  for (auto changed : {&ControlsView::SurfaceChanged, &ControlsView::ConstantChanged, &ControlsView::ViewChanged,
                       &ControlsView::AnglesChanged, &ControlsView::Typed})
    connect(&controls, changed, this, &FileActions::ShowTitle);
  connect(&controls, &ControlsView::SpeedChanged, this, &FileActions::ShowTitle);
  connect(&controls, &ControlsView::BackgroundChanged, this, &FileActions::ShowTitle);
}

render::ControlValues FileActions::ControlsNow() const { return controls_.Read(); }

// Replaces the surface without asking about changes, so a caller that could lose some runs
// MayClose first. A file with an error leaves the controls and the kept file as they were.
bool FileActions::OpenSurface(const QString& path) {
  const catalogue::ParsedSurface parsed =
      catalogue::ReadSurfaceFile(QFile::encodeName(path).toStdString(), document::SurfaceFileLimits());
  if (parsed.error) {
    QMessageBox::warning(&window_, window_.windowTitle(), SurfaceFileMessage(path, *parsed.error));
    return false;
  }
  // Loading comes before Keep, which reads the controls back: the other way round, the old surface
  // would be kept and the opened one would show as changed.
  load_(parsed.surface);
  Keep(path);
  return true;
}

bool FileActions::SaveSurface(const QString& path) {
  // When writing fails, Keep is not reached, so the surface still counts as changed and the title
  // keeps its star.
  if (!exports::WriteWholeFile(path, QByteArray::fromStdString(catalogue::FormatSurfaceFile(SurfaceNow())))) {
    QMessageBox::warning(&window_, window_.windowTitle(), CannotWriteMessage(path));
    return false;
  }
  Keep(path);
  return true;
}

bool FileActions::Save() { return file_.isEmpty() ? SaveFileAs() : SaveSurface(file_); }

catalogue::SurfaceFile FileActions::SurfaceNow() const {
  // The scale is not among the controls' values and comes from the renderer, so a zoom alone makes
  // the surface a changed one.
  return document::SurfaceOf(ControlsNow(), renderer_.Settings().sizeFactor);
}

// With no file name, the next Save goes to SaveFileAs and the title falls back to the program's
// own.
void FileActions::KeepSurface() { Keep({}); }

void FileActions::Keep(const QString& file) {
  // The surface and the file are both stored before ShowTitle, which works out the star and the
  // name from them.
  keptSurface_ = SurfaceNow();
  file_ = file;
  if (!file.isEmpty()) {
    recent_.Add(file);
    FillRecentMenu();
  }
  ShowTitle();
}

void FileActions::ShowTitle() {
  const QString mark = SurfaceChanged() ? "*" : "";
  // All three parts go into one arg call, so a file name that itself holds "%2" is not filled in,
  // as it would be with chained calls.
  window_.setWindowTitle(file_.isEmpty()
                             ? programTitle_ + mark
                             : QString::fromUtf8("%1%2 – %3").arg(QFileInfo(file_).fileName(), mark, programTitle_));
}

// The time step moves by itself while the animation runs: it is no change
// of the user's.
bool FileActions::SurfaceChanged() const {
  catalogue::SurfaceFile now = SurfaceNow();
  // With step 0 kept and step 7 shown, both sides compare as 0. A step the user picks by hand is
  // left out just the same.
  now.timeStep = keptSurface_.timeStep;
  return now != keptSurface_;
}

// True means the present surface may be given up: nothing changed, the user discards it, or saving
// worked.
bool FileActions::MayClose() {
  if (!SurfaceChanged()) return true;
  QMessageBox question(QMessageBox::Question, window_.windowTitle(),
                       QCoreApplication::translate("SurfaceFiles", "Änderungen an der Fläche speichern?"),
                       QMessageBox::NoButton, &window_);
  QPushButton* save =
      question.addButton(QCoreApplication::translate("SurfaceFiles", "Speichern"), QMessageBox::AcceptRole);
  QPushButton* discard =
      question.addButton(QCoreApplication::translate("SurfaceFiles", "Verwerfen"), QMessageBox::DestructiveRole);
  QPushButton* cancel =
      question.addButton(QCoreApplication::translate("SurfaceFiles", "Abbrechen"), QMessageBox::RejectRole);
  question.setDefaultButton(save);
  // Escape and closing the box count as the cancel button, so they end in false.
  question.setEscapeButton(cancel);
  question.exec();
  // A save that fails or is called off gives false too, and the surface stays.
  return question.clickedButton() == discard || (question.clickedButton() == save && Save());
}

void FileActions::AcceptFileDrops() {
  new FileDrops(window_, [this](const QString& path) {
    // A dropped file replaces the surface, so it passes the same question as closing does.
    if (MayClose()) OpenSurface(path);
  });
}

}  // namespace morvanta::app
