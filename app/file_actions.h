// The "Datei" menu and what it does: surface files opened, saved and
// dropped on the window, and exports of what the window shows. Each action
// says in a message box why it failed, and returns whether it succeeded.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/picture_export_choice.h"
#include "catalogue/surface_file.h"
#include "export/mesh_options.h"

class QFileDialog;
class QMainWindow;

namespace morvanta::render {
class Renderer;
struct ControlValues;
}  // namespace morvanta::render

namespace morvanta::app {

class ControlsView;

class FileActions : public QObject {
 public:
  // load: puts an opened surface into the window, as choosing an example
  // loads one.
  FileActions(QMainWindow& window, const render::Renderer& renderer, const ControlsView& controls,
              std::function<void(const catalogue::SurfaceFile&)> load);

  // "Datei", first in the menu bar; a file dropped on the window opens.
  void AddFileMenu();
  void AcceptFileDrops();

  bool OpenSurface(const QString& path);  // a bad file changes nothing
  bool SaveSurface(const QString& path);
  // What the window shows, in the format of the file's extension; a picture
  // (PNG) on the chosen background and at the chosen size, a mesh at the
  // chosen fineness and thickness.
  bool ExportTo(const QString& path, const PictureExportChoice& choice = {}, const exports::MeshOptions& mesh = {});
  // The surface as a file would hold it.
  catalogue::SurfaceFile SurfaceNow() const;
  // Takes the surface now as the one kept, by an open, a save or an example load.
  void KeepSurface();
  // Whether the surface differs from what was last opened, saved or loaded
  // as an example (or from the start, before any of them).
  bool SurfaceChanged() const;
  // Asks whether to save a changed surface first; false when the user
  // cancels or the save fails.
  bool MayClose();

 private:
  // What the user picks in a file dialog of the "Datei" menu, or nothing.
  // `extend` adds controls to the dialog before it shows.
  QString AskFileName(bool saving, const QString& title, const QStringList& filters,
                      const std::function<void(QFileDialog&)>& extend = {});
  void OpenFile();         // "Öffnen…"
  bool SaveFileAs();       // "Speichern unter…"
  void ExportPicture();    // "Bild exportieren…"
  void ExportAnimation();  // "Animation exportieren…"
  void ExportMesh();       // "Netz exportieren…"
  bool ExportFrames(const QString& path);
  render::ControlValues ControlsNow() const;

  QMainWindow& window_;
  const render::Renderer& renderer_;
  const ControlsView& controls_;
  std::function<void(const catalogue::SurfaceFile&)> load_;
  QString lastFolder_;  // where the file dialogs open, for this run
  catalogue::SurfaceFile keptSurface_;
};

}  // namespace morvanta::app
