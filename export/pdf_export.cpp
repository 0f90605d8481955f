#include "export/pdf_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include "export/vector_drawing.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::exports {

QByteArray PdfOf(const render::FacetDrawing& drawing, std::string_view title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setCreator("Morvanta");
    pdf.setTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    pdf.setResolution(72);
    pdf.setPageLayout(QPageLayout(
        QPageSize(QSizeF(render_qt::SizeOf(drawing.size)), QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&pdf);
    PaintVectorDrawing(painter, drawing);
  }
  return bytes;
}

}  // namespace morvanta::exports
