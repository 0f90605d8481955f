// "Netz exportieren": the mesh's fineness and thickness, offered beside the
// file name, added to the file dialog.
#pragma once

#include "export/mesh_options.h"

class QComboBox;
class QDoubleSpinBox;
class QFileDialog;

namespace morvanta::app {

// The two choices at the foot of a file dialog that is not the platform's
// own; their values are kept when the dialog is accepted. While a thickness
// is chosen, the dialog's note on an open mesh ("MeshNote") is hidden: the
// shell is a closed solid.
class MeshExportControls {
 public:
  void AddTo(QFileDialog& dialog);
  const exports::MeshOptions& Choice() const { return choice_; }

 private:
  QComboBox* grid_ = nullptr;
  QDoubleSpinBox* thickness_ = nullptr;
  exports::MeshOptions choice_;
};

}  // namespace morvanta::app
