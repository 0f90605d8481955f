// The file of a still format, of what the renderer shows: the picture itself
// (PNG), its facets as vector shapes (SVG, PDF), or the surface as a mesh
// (OBJ, STL, PLY). The animation is AnimationExport's.
#pragma once

#include <QByteArray>
#include <array>
#include <optional>
#include <string>

#include "export/export_format.h"
#include "export/mesh_options.h"
#include "export/mesh_shape.h"
#include "render/renderer.h"

namespace morvanta::exports {

// Nothing while the renderer shows nothing (its last read failed), or for a
// GIF. The formulas name the surface in the meshes.
std::optional<QByteArray> ExportStill(Format format, const render::Renderer& renderer,
                                      const std::array<std::string, 3>& formulas);

// What the mesh of what the renderer shows is; nothing while it shows nothing.
std::optional<MeshShape> ShownMeshShape(const render::Renderer& renderer, const std::array<std::string, 3>& formulas);

// A mesh format's file and what the mesh is, from one look at the renderer:
// sampled on the grid the options ask for (the renderer's own stays as it
// is), and made a solid shell when they give a thickness.
struct MeshFile {
  QByteArray bytes;
  MeshShape shape;
};
std::optional<MeshFile> ExportMesh(Format format, const render::Renderer& renderer,
                                   const std::array<std::string, 3>& formulas, const MeshOptions& options = {});

}  // namespace morvanta::exports
