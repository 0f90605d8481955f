#include "export/still_export.h"

#include <QBuffer>

#include "export/obj_export.h"
#include "export/pdf_export.h"
#include "export/ply_export.h"
#include "export/stl_export.h"
#include "export/svg_export.h"
#include "export/surface_model.h"
#include "render_qt/image_view.h"

namespace morvanta::exports {

namespace {

QByteArray PngOf(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

std::optional<QByteArray> ExportStill(Format format, const render::Renderer& renderer,
                                      const std::array<std::string, 3>& formulas) {
  const std::optional<render::ShownScene> shown = renderer.ResampleShown();
  if (!shown) return std::nullopt;
  switch (format) {
    case Format::kPng: return PngOf(render_qt::ImageOf(renderer.Picture()));
    case Format::kSvg: return SvgOf(shown->drawing);
    case Format::kPdf: return PdfOf(shown->drawing);
    case Format::kObj: return ObjOf(BuildSurfaceModel(*shown, formulas));
    case Format::kStl: return StlOf(BuildSurfaceModel(*shown, formulas));
    case Format::kPly: return PlyOf(BuildSurfaceModel(*shown, formulas));
    case Format::kGif: break;
  }
  return std::nullopt;
}

}  // namespace morvanta::exports
