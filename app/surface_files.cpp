// Surface files in the window: opening fills the controls as choosing an
// example does, saving writes what they hold, and closing asks before a
// changed surface is lost.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "app/file_drops.h"
#include "app/file_messages.h"
#include "app/form3d.h"
#include "export/whole_file.h"
#include "document/surface_values.h"

namespace morvanta::app {

bool Tform3d::OpenSurface(const QString& path) {
  const catalogue::ParsedSurface parsed =
      catalogue::ReadSurfaceFile(QFile::encodeName(path).toStdString(), document::SurfaceFileLimits());
  if (parsed.error) {
    QMessageBox::warning(this, windowTitle(), SurfaceFileMessage(path, *parsed.error));
    return false;
  }
  const catalogue::SurfaceFile& surface = parsed.surface;
  updatingControls = true;
  FillControls(surface.record);
  CB5->setChecked(surface.gridOff);
  CB2->setChecked(surface.darkUnderside);
  CB1->setChecked(surface.blackBackground);
  CB6->setChecked(surface.gridOnly);
  render::ControlValues opened;
  double unused;
  document::ApplySurface(surface, opened, unused);
  SetViewMenu(opened.view);
  L17->setText(QString::number(surface.timeStep));
  // The surface is no longer the example last chosen.
  CB3->setCurrentIndex(-1);
  updatingControls = false;
  StaS();
  KeepSurface();
  return true;
}

bool Tform3d::SaveSurface(const QString& path) {
  if (!exports::WriteWholeFile(path, QByteArray::fromStdString(catalogue::FormatSurfaceFile(SurfaceNow())))) {
    QMessageBox::warning(this, windowTitle(), CannotWriteMessage(path));
    return false;
  }
  KeepSurface();
  return true;
}

catalogue::SurfaceFile Tform3d::SurfaceNow() const {
  return document::SurfaceOf(ControlsNow(), renderer_.Settings().sizeFactor);
}

void Tform3d::KeepSurface() { keptSurface_ = SurfaceNow(); }

// The time step moves by itself while the animation runs: it is no change
// of the user's.
bool Tform3d::SurfaceChanged() const {
  catalogue::SurfaceFile now = SurfaceNow();
  now.timeStep = keptSurface_.timeStep;
  return now != keptSurface_;
}

void Tform3d::closeEvent(QCloseEvent* event) {
  if (SurfaceChanged()) {
    QMessageBox question(QMessageBox::Question, windowTitle(), QString::fromUtf8("Änderungen an der Fläche speichern?"),
                         QMessageBox::NoButton, this);
    QPushButton* save = question.addButton("Speichern", QMessageBox::AcceptRole);
    QPushButton* discard = question.addButton("Verwerfen", QMessageBox::DestructiveRole);
    QPushButton* cancel = question.addButton("Abbrechen", QMessageBox::RejectRole);
    question.setDefaultButton(save);
    question.setEscapeButton(cancel);
    question.exec();
    const bool close = question.clickedButton() == discard || (question.clickedButton() == save && SaveFileAs());
    if (!close) {
      event->ignore();
      return;
    }
  }
  QMainWindow::closeEvent(event);
}

void Tform3d::AcceptFileDrops() {
  new FileDrops(*this, [this](const QString& path) { OpenSurface(path); });
}

}  // namespace morvanta::app
