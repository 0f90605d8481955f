#include "app/mesh_export_choice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

namespace morvanta::app {

namespace {

// Intervals of u and of v; 0 for the picture's grid.
constexpr int kGrids[] = {0, 100, 200, exports::kMeshGridMost};

}  // namespace

void MeshExportControls::AddTo(QFileDialog& dialog) {
  auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
  if (!layout) return;
  grid_ = new QComboBox(&dialog);
  grid_->setObjectName("MeshGrid");
  for (int grid : kGrids)
    grid_->addItem(grid == 0 ? QCoreApplication::translate("MeshExportChoice", "wie angezeigt")
                             : QCoreApplication::translate("MeshExportChoice", "%1 × %1 Intervalle").arg(grid));
  thickness_ = new QDoubleSpinBox(&dialog);
  thickness_->setObjectName("MeshThickness");
  thickness_->setRange(0, exports::kThicknessMost);
  thickness_->setDecimals(3);
  thickness_->setSingleStep(0.1);
  thickness_->setSpecialValueText(QCoreApplication::translate("MeshExportChoice", "keine"));
  thickness_->setToolTip(QCoreApplication::translate(
      "MeshExportChoice", "Macht die Fläche zu einem geschlossenen Körper dieser Dicke, in Einheiten des Modells"));
  const int row = layout->rowCount();
  layout->addWidget(new QLabel(QCoreApplication::translate("MeshExportChoice", "Netzfeinheit:"), &dialog), row, 0);
  layout->addWidget(grid_, row, 1);
  layout->addWidget(new QLabel(QCoreApplication::translate("MeshExportChoice", "Dicke:"), &dialog), row + 1, 0);
  layout->addWidget(thickness_, row + 1, 1);
  if (auto* note = dialog.findChild<QLabel*>("MeshNote"))
    QObject::connect(thickness_, &QDoubleSpinBox::valueChanged, note,
                     [note](double value) { note->setVisible(value == 0); });
  QObject::connect(&dialog, &QDialog::accepted, &dialog, [this] {
    choice_ = {kGrids[grid_->currentIndex()], thickness_->value()};
  });
}

}  // namespace morvanta::app
