// The "Datei" menu and what it does: surface files opened, saved and
// dropped on the window, and exports of what the window shows. Each action
// says in a message box why it failed, and returns whether it succeeded.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/picture_export_choice.h"
#include "app/recent_files.h"
#include "catalogue/surface_file.h"
#include "export/mesh_options.h"

class QFileDialog;
class QMainWindow;
class QMenu;

namespace morvanta::render {
class Renderer;
struct ControlValues;
}  // namespace morvanta::render

namespace morvanta::app {

class ControlsView;
class DrawingRun;

class FileActions : public QObject {
 public:
  // load: puts an opened surface into the window, as choosing an example
  // loads one. An export waits for the drawing under way, so that it
  // exports what the window is about to show.
  FileActions(QMainWindow& window, const render::Renderer& renderer, DrawingRun& drawing, const ControlsView& controls,
              std::function<void(const catalogue::SurfaceFile&)> load);

  // "Datei", first in the menu bar; a file dropped on the window opens.
  void AddFileMenu();
  void AcceptFileDrops();

  bool OpenSurface(const QString& path);  // a bad file changes nothing
  bool SaveSurface(const QString& path);
  // "Speichern": to the file the surface came from, or, with none, to one
  // the user names.
  bool Save();
  // The file the surface was last opened from or saved to; empty after an
  // example or at the start.
  const QString& SurfaceFileName() const { return file_; }
  // What the window shows, in the format of the file's extension; a picture
  // (PNG) on the chosen background and at the chosen size, a mesh at the
  // chosen fineness and thickness.
  bool ExportTo(const QString& path, const PictureExportChoice& choice = {}, const exports::MeshOptions& mesh = {});
  // The surface as a file would hold it.
  catalogue::SurfaceFile SurfaceNow() const;
  // Takes the surface now as the one kept, by an example load or the start:
  // it comes from no file.
  void KeepSurface();
  // The window's title: the file's name and "*" while the surface differs
  // from the kept one ("torus.txt* – Morvanta"); with no file the program's
  // name alone, marked the same way. Called after every change.
  void ShowTitle();
  // Whether the surface differs from what was last opened, saved or loaded
  // as an example (or from the start, before any of them).
  bool SurfaceChanged() const;
  // Asks whether to save a changed surface first, before the window closes
  // or another surface replaces it; false when the user cancels or the save
  // fails.
  bool MayClose();

 private:
  // What the user picks in a file dialog of the "Datei" menu, or nothing.
  // `extend` adds controls to the dialog before it shows.
  QString AskFileName(bool saving, const QString& title, const QStringList& filters,
                      const std::function<void(QFileDialog&)>& extend = {});
  void OpenFile();                       // "Öffnen…"
  void OpenRecent(const QString& path);  // an item of "Zuletzt geöffnet"
  void FillRecentMenu();
  bool SaveFileAs();  // "Speichern unter…"
  void Keep(const QString& file);
  void ExportPicture();    // "Bild exportieren…"
  void ExportAnimation();  // "Animation exportieren…"
  void ExportMesh();       // "Netz exportieren…"
  bool ExportFrames(const QString& path);
  // What an export reads: the renderer, or its drawing redrawn into
  // `redrawn` when the screen has more device pixels than the window.
  const render::Renderer& Exported(std::optional<render::Renderer>& redrawn) const;
  render::ControlValues ControlsNow() const;

  QMainWindow& window_;
  const render::Renderer& renderer_;
  DrawingRun& drawing_;
  const ControlsView& controls_;
  std::function<void(const catalogue::SurfaceFile&)> load_;
  QString lastFolder_;  // where the file dialogs open, for this run
  catalogue::SurfaceFile keptSurface_;
  QString file_;
  const QString programTitle_;  // the window's title as designed
  RecentFiles recent_;
  QMenu* recentMenu_ = nullptr;
};

}  // namespace morvanta::app
