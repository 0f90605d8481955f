// "Bild exportieren": the background and the size the picture export
// offers beside the file name, added to the file dialog.
#pragma once

#include <QSize>

#include "export/picture_export.h"

class QComboBox;
class QFileDialog;

namespace morvanta::app {

struct PictureExportChoice {
  exports::PictureBackground background;  // as shown, unless chosen
  int scale = 1;                          // the drawing area at 1x, 2x or 4x
};

// The two choices as combo boxes at the foot of a file dialog that is not
// the platform's own; their values are kept when the dialog is accepted.
class PictureExportControls {
 public:
  // `area` is the drawing area's size, which the sizes name.
  void AddTo(QFileDialog& dialog, QSize area);
  const PictureExportChoice& Choice() const { return choice_; }

 private:
  QComboBox* background_ = nullptr;
  QComboBox* size_ = nullptr;
  PictureExportChoice choice_;
};

}  // namespace morvanta::app
