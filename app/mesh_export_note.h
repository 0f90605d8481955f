// "Netz exportieren": a note at the foot of the file dialog when the mesh
// is no closed solid, which a printer needs.
#pragma once

#include <QString>

#include "export/mesh_shape.h"

class QFileDialog;

namespace morvanta::app {

// The note on a mesh of that shape in the language shown; nothing for a
// closed solid.
QString ShownMeshNote(const exports::MeshShape& shape);

// The note as a label named "MeshNote"; nothing for an empty note.
void AddMeshNote(QFileDialog& dialog, const QString& note);

}  // namespace morvanta::app
