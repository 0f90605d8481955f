#include "app/mesh_export_note.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>

#include "app/language.h"

namespace morvanta::app {

// The German is the exports' own, which morvanta-cli prints too.
QString ShownMeshNote(const exports::MeshShape& shape) {
  if (!EnglishShown()) return QString::fromStdString(exports::MeshShapeNote(shape));
  QStringList faults;
  if (shape.borderEdges > 0) faults << QString("open (%1 border edges)").arg(shape.borderEdges);
  if (shape.crowdedEdges > 0)
    faults << QString("not manifold (%1 edges of more than two faces)").arg(shape.crowdedEdges);
  if (!shape.orientable) faults << "not orientable";
  if (faults.isEmpty()) return {};
  const QString last = faults.takeLast();
  const QString all = faults.isEmpty() ? last : faults.join(", ") + " and " + last;
  return QString("Note: the mesh is %1. A 3D printer needs a closed solid.").arg(all);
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
