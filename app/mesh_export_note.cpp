#include "app/mesh_export_note.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

namespace morvanta::app {

void AddMeshNote(QFileDialog& dialog, const QString& note) {
  auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
  if (!layout || note.isEmpty()) return;
  auto* label = new QLabel(note, &dialog);
  label->setObjectName("MeshNote");
  label->setWordWrap(true);
  layout->addWidget(label, layout->rowCount(), 0, 1, layout->columnCount());
}

}  // namespace morvanta::app
