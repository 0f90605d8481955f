#include "export/still_export.h"

#include "export/obj_export.h"
#include "export/pdf_export.h"
#include "export/picture_export.h"
#include "export/ply_export.h"
#include "export/solid_shell.h"
#include "export/stl_export.h"
#include "export/surface_model.h"
#include "export/surface_name.h"
#include "export/svg_export.h"
#include "render_qt/image_view.h"

namespace morvanta::exports {

std::optional<QByteArray> ExportStill(Format format, const render::Renderer& renderer,
                                      const std::array<std::string, 3>& formulas) {
  const std::optional<render::ShownScene> shown = renderer.ResampleShown();
  if (!shown) return std::nullopt;
  switch (format) {
    case Format::kPng: return PngBytes(render_qt::ImageOf(renderer.Picture()));
    case Format::kSvg: return QByteArray::fromStdString(SvgOf(shown->drawing, SurfaceName(formulas)));
    case Format::kPdf: return PdfOf(shown->drawing, SurfaceName(formulas));
    case Format::kObj: return QByteArray::fromStdString(ObjOf(BuildSurfaceModel(*shown, formulas)));
    case Format::kStl: return QByteArray::fromStdString(StlOf(BuildSurfaceModel(*shown, formulas)));
    case Format::kPly: return QByteArray::fromStdString(PlyOf(BuildSurfaceModel(*shown, formulas)));
    case Format::kGif: break;
  }
  return std::nullopt;
}

std::optional<MeshFile> ExportMesh(Format format, const render::Renderer& renderer,
                                   const std::array<std::string, 3>& formulas, const MeshOptions& options) {
  const std::optional<render::ShownScene> shown =
      options.grid > 0 ? renderer.ResampleGrid(options.grid, options.grid) : renderer.ResampleShown();
  if (!shown) return std::nullopt;
  SurfaceModel model = BuildSurfaceModel(*shown, formulas);
  if (options.thickness > 0) model = SolidShell(model, options.thickness);
  switch (format) {
    case Format::kObj: return MeshFile{QByteArray::fromStdString(ObjOf(model)), ShapeOf(model)};
    case Format::kStl: return MeshFile{QByteArray::fromStdString(StlOf(model)), ShapeOf(model)};
    case Format::kPly: return MeshFile{QByteArray::fromStdString(PlyOf(model)), ShapeOf(model)};
    default: return std::nullopt;
  }
}

std::optional<MeshShape> ShownMeshShape(const render::Renderer& renderer, const std::array<std::string, 3>& formulas) {
  const std::optional<render::ShownScene> shown = renderer.ResampleShown();
  if (!shown) return std::nullopt;
  return ShapeOf(BuildSurfaceModel(*shown, formulas));
}

}  // namespace morvanta::exports
