// SVG and PDF read back by other programs: rasterised at the picture's size,
// they show the picture.
#include <QRegularExpression>

#include "export/pdf_export.h"
#include "export/svg_export.h"
#include "tests/export/export_fixture.h"

namespace morvanta::exports {
namespace {

struct View {
  const char* what;
  int example;
  std::function<void(render::ControlValues&)> change;
};

const View kViews[] = {
    {"the torus", 2, {}},
    {"the torus, grid only", 2, [](render::ControlValues& v) { v.view.gridOnly = true; }},
    {"the torus, no grid", 2, [](render::ControlValues& v) { v.view.gridOff = true; }},
    {"the torus, dark underside on black", 2,
     [](render::ControlValues& v) {
       v.view.darkUnderside = true;
       v.blackBackground = true;
     }},
    {"the torus in the head light", 2, [](render::ControlValues& v) { v.view.lighting = true; }},
    {"the torus in the head light, no grid", 2,
     [](render::ControlValues& v) {
       v.view.lighting = true;
       v.view.gridOff = true;
     }},
    // Self-crossing: in front at one end and behind at the other, a facet
    // shows only as the pieces it is cut into.
    {"the Klein bottle, exact occlusion", 43, [](render::ControlValues& v) { v.view.exactOcclusion = true; }},
    {"the cross-cap, exact occlusion, grid only", 61,
     [](render::ControlValues& v) {
       v.view.exactOcclusion = true;
       v.view.gridOnly = true;
     }},
    {"a wave of 30 x 30", 1, {}},
    {"Enneper's surface", 113, {}},
    {"a 60 x 60 sphere in cavalier view", 73,
     [](render::ControlValues& v) {
       v.spins[0] = v.spins[1] = 60;
       v.view.projection = render::kCavalier;
     }},
};

TEST(SvgExport, RasterisedItAgreesWithThePicture) {
  QTemporaryDir folder;
  for (const View& view : kViews) {
    SCOPED_TRACE(view.what);
    const document::Scene scene = DrawnExample(view.example, render::kDesignPanel, view.change);
    const QByteArray svg = SvgOf(scene.renderer.ResampleShown()->drawing);
    const QString svgPath = Save(folder, "drawing.svg", svg);
    const QString pngPath = folder.filePath("drawing.png");
    RunReader("rsvg-convert", {"--format=png", "--output", pngPath, svgPath});
    const QImage rasterised(pngPath);
    EXPECT_EQ(rasterised.size(), PictureOf(scene).size());
    EXPECT_GE(ShareOfEqualPixels(rasterised, PictureOf(scene)), 0.95);
  }
}

// Where the facets cross, the picture with exact occlusion differs from the
// painter's: there above all the SVG must show the exact one.
TEST(SvgExport, WithExactOcclusionShowsWhereTheFacetsCross) {
  QTemporaryDir folder;
  for (int example : {43, 114}) {
    SCOPED_TRACE(example);
    const document::Scene plain = DrawnExample(example);
    const document::Scene exact =
        DrawnExample(example, render::kDesignPanel, [](render::ControlValues& v) { v.view.exactOcclusion = true; });
    const QString svgPath = Save(folder, "drawing.svg", SvgOf(exact.renderer.ResampleShown()->drawing));
    const QString pngPath = folder.filePath("drawing.png");
    RunReader("rsvg-convert", {"--format=png", "--output", pngPath, svgPath});
    const QImage rasterised = QImage(pngPath).convertToFormat(QImage::Format_RGB32);
    const QImage exactPicture = PictureOf(exact), plainPicture = PictureOf(plain);
    ASSERT_EQ(rasterised.size(), exactPicture.size());
    long crossing = 0, shown = 0;
    for (int y = 0; y < rasterised.height(); ++y)
      for (int x = 0; x < rasterised.width(); ++x) {
        const QRgb wanted = exactPicture.pixel(x, y) & 0xFFFFFF;
        if ((plainPicture.pixel(x, y) & 0xFFFFFF) == wanted) continue;
        ++crossing;
        shown += (rasterised.pixel(x, y) & 0xFFFFFF) == wanted;
      }
    ASSERT_GT(crossing, 100);
    EXPECT_GE(static_cast<double>(shown) / crossing, 0.7);
  }
}

TEST(SvgExport, IsSmallAndHoldsShapesOnly) {
  const document::Scene torus = DrawnExample(2);
  const QByteArray svg = SvgOf(torus.renderer.ResampleShown()->drawing);
  EXPECT_LT(svg.size(), 600'000);
  EXPECT_FALSE(svg.contains("<text"));
  // The background, then one shape per facet.
  EXPECT_EQ(svg.count("<rect"), 1);
  EXPECT_EQ(svg.count("<path"), 36 * 36);
}

TEST(PdfExport, RasterisedItShowsThePicture) {
  QTemporaryDir folder;
  const document::Scene torus = DrawnExample(2);
  const QByteArray pdf = PdfOf(torus.renderer.ResampleShown()->drawing);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_LT(pdf.size(), 600'000);
  const QString pdfPath = Save(folder, "drawing.pdf", pdf);
  RunReader("pdftoppm", {"-r", "72", "-png", "-singlefile", pdfPath, folder.filePath("page")});
  const QImage page(folder.filePath("page.png"));
  EXPECT_EQ(page.size(), PictureOf(torus).size());
  EXPECT_GE(ShareOfEqualPixels(page, PictureOf(torus)), 0.9);
}

}  // namespace
}  // namespace morvanta::exports
