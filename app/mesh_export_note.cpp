#include "app/mesh_export_note.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

#include "app/language.h"

namespace morvanta::app {

// Both languages' notes are the exports' tables.
QString ShownMeshNote(const exports::MeshShape& shape) {
  return QString::fromStdString(EnglishShown() ? exports::MeshShapeNoteInEnglish(shape)
                                               : exports::MeshShapeNote(shape));
}

void AddMeshNote(QFileDialog& dialog, const QString& note) {
  auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
  if (!layout || note.isEmpty()) return;
  auto* label = new QLabel(note, &dialog);
  label->setObjectName("MeshNote");
  label->setWordWrap(true);
  layout->addWidget(label, layout->rowCount(), 0, 1, layout->columnCount());
}

}  // namespace morvanta::app
