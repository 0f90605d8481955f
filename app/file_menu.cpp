// The "Datei" menu, first in the menu bar: open and save surfaces, export
// what the window shows. The file dialogs are Qt's own, in the language shown, and open
// in the folder last chosen in this run.
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>

#include "app/drawing_run.h"
#include "app/file_actions.h"
#include "app/mesh_export_choice.h"
#include "app/mesh_export_note.h"
#include "app/shown_texts.h"
#include "export/still_export.h"
#include "render/renderer.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::app {

namespace {

// The extension of a name filter such as "PNG-Bild (*.png)".
QString ExtensionOf(const QString& filter) { return QRegularExpression(R"(\(\*\.(\w+))").match(filter).captured(1); }

}  // namespace

void FileActions::AddFileMenu() {
  QMenu* menu =
      Showing(window_.menuBar()->addMenu(QString()), "title", "FileMenu", QT_TRANSLATE_NOOP("FileMenu", "&Datei"));
  menu->setObjectName("FileMenu");
  const auto add = [menu](const char* name, const char* text, QKeySequence shortcut = {}) {
    QAction* action = Showing(menu->addAction(QString()), "text", "FileMenu", text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
  };
  connect(add("OpenAction", QT_TRANSLATE_NOOP("FileMenu", "Öffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O)),
          &QAction::triggered, this, &FileActions::OpenFile);
  recentMenu_ =
      Showing(menu->addMenu(QString()), "title", "FileMenu", QT_TRANSLATE_NOOP("FileMenu", "Zuletzt geöffnet"));
  recentMenu_->setObjectName("RecentMenu");
  FillRecentMenu();
  connect(add("SaveAction", QT_TRANSLATE_NOOP("FileMenu", "Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, &FileActions::Save);
  connect(add("SaveAsAction", QT_TRANSLATE_NOOP("FileMenu", "Speichern unter…"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
          &QAction::triggered, this, &FileActions::SaveFileAs);
  menu->addSeparator();
  QAction* picture = add("ExportPictureAction", QT_TRANSLATE_NOOP("FileMenu", "Bild exportieren…"));
  QAction* animation = add("ExportAnimationAction", QT_TRANSLATE_NOOP("FileMenu", "Animation exportieren…"));
  QAction* mesh = add("ExportMeshAction", QT_TRANSLATE_NOOP("FileMenu", "Netz exportieren…"));
  connect(picture, &QAction::triggered, this, &FileActions::ExportPicture);
  connect(animation, &QAction::triggered, this, &FileActions::ExportAnimation);
  connect(mesh, &QAction::triggered, this, &FileActions::ExportMesh);
  // With nothing drawn (before the first drawing, while a read fails) there
  // is nothing to export: the items say so before a file dialog opens. Asked
  // as the menu opens, since finding out draws the scene once more. While a
  // drawing runs, the menu opens at once: an export waits for the drawing
  // and says so when it drew nothing.
  connect(menu, &QMenu::aboutToShow, this, [this, picture, animation, mesh] {
    const bool drawn = drawing_.Running() || renderer_.ResampleShown().has_value();
    for (QAction* item : {picture, animation, mesh}) item->setEnabled(drawn);
  });
}

QString FileActions::AskFileName(bool saving, const QString& title, const QStringList& filters,
                                 const std::function<void(QFileDialog&)>& extend) {
  QFileDialog dialog(&window_, title, lastFolder_);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(filters);
  if (extend) extend(dialog);
  if (saving) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the one of the chosen type.
    dialog.setDefaultSuffix(ExtensionOf(filters.front()));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(ExtensionOf(filter)); });
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().front();
  lastFolder_ = QFileInfo(path).absolutePath();
  return path;
}

void FileActions::OpenFile() {
  if (!MayClose()) return;
  const QString path = AskFileName(false, QCoreApplication::translate("FileMenu", "Fläche öffnen"),
                                   {QCoreApplication::translate("FileMenu", "Flächendateien (*.txt)"),
                                    QCoreApplication::translate("FileMenu", "Alle Dateien (*)")});
  if (!path.isEmpty()) OpenSurface(path);
}

// Numbered, with the number as the key; the full name in the status tip.
void FileActions::FillRecentMenu() {
  if (!recentMenu_) return;
  // Later: the list changes while one of its items is being handled.
  for (QAction* item : recentMenu_->actions()) {
    recentMenu_->removeAction(item);
    item->setObjectName({});
    item->deleteLater();
  }
  const QStringList files = recent_.Files();
  for (int k = 0; k < files.size(); ++k) {
    QAction* item = recentMenu_->addAction(QString("&%1 %2").arg(k + 1).arg(QFileInfo(files[k]).fileName()));
    item->setObjectName(QString("RecentFile%1").arg(k + 1));
    item->setStatusTip(files[k]);
    item->setToolTip(files[k]);
    const QString path = files[k];
    connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
  }
  recentMenu_->setEnabled(!files.isEmpty());
}

// A file that no longer opens leaves the list.
void FileActions::OpenRecent(const QString& path) {
  if (!MayClose()) return;
  if (OpenSurface(path)) return;
  recent_.Remove(path);
  FillRecentMenu();
}

bool FileActions::SaveFileAs() {
  const QString path = AskFileName(true, QCoreApplication::translate("FileMenu", "Fläche speichern unter"),
                                   {QCoreApplication::translate("FileMenu", "Flächendateien (*.txt)")});
  return !path.isEmpty() && SaveSurface(path);
}

void FileActions::ExportPicture() {
  PictureExportControls controls;
  const QString path =
      AskFileName(true, QCoreApplication::translate("FileMenu", "Bild exportieren"),
                  {QCoreApplication::translate("FileMenu", "PNG-Bild (*.png)"),
                   QCoreApplication::translate("FileMenu", "SVG-Zeichnung (*.svg)"),
                   QCoreApplication::translate("FileMenu", "PDF-Dokument (*.pdf)")},
                  [&](QFileDialog& dialog) { controls.AddTo(dialog, render_qt::SizeOf(renderer_.ControlSize())); });
  if (!path.isEmpty()) ExportTo(path, controls.Choice());
}

void FileActions::ExportAnimation() {
  const QString path = AskFileName(true, QCoreApplication::translate("FileMenu", "Animation exportieren"),
                                   {QCoreApplication::translate("FileMenu", "GIF-Animation (*.gif)")});
  if (!path.isEmpty()) ExportTo(path);
}

void FileActions::ExportMesh() {
  drawing_.Finish();
  const render::ControlValues values = ControlsNow();
  const std::optional<exports::MeshShape> shape =
      exports::ShownMeshShape(renderer_, {values.edits[0], values.edits[1], values.edits[2]});
  const QString note = shape ? ShownMeshNote(*shape) : QString();
  MeshExportControls controls;
  const QString path = AskFileName(true, QCoreApplication::translate("FileMenu", "Netz exportieren"),
                                   {QCoreApplication::translate("FileMenu", "OBJ-Netz (*.obj)"),
                                    QCoreApplication::translate("FileMenu", "STL-Netz (*.stl)"),
                                    QCoreApplication::translate("FileMenu", "PLY-Netz mit Farben (*.ply)")},
                                   [&](QFileDialog& dialog) {
                                     AddMeshNote(dialog, note);
                                     controls.AddTo(dialog);
                                   });
  if (!path.isEmpty()) ExportTo(path, {}, controls.Choice());
}

}  // namespace morvanta::app
