// SVG and PDF read back by other programs: rasterised at the picture's size,
// they show the picture.
#include <QRegularExpression>
#include <cmath>
#include <set>

#include "export/pdf_export.h"
#include "export/svg_export.h"
#include "render_qt/image_view.h"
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
    {"the torus, grid only on black", 2,
     [](render::ControlValues& v) {
       v.view.gridOnly = true;
       v.blackBackground = true;
     }},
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
    {"the torus with axes", 2, [](render::ControlValues& v) { v.view.axes = true; }},
    {"the Klein bottle with axes, exact occlusion", 43,
     [](render::ControlValues& v) {
       v.view.axes = true;
       v.view.exactOcclusion = true;
     }},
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
    const QByteArray svg = QByteArray::fromStdString(SvgOf(scene.renderer.ResampleShown()->drawing));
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
    const QString svgPath =
        Save(folder, "drawing.svg", QByteArray::fromStdString(SvgOf(exact.renderer.ResampleShown()->drawing)));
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
    // The picture finds its crossings between the rounded corners, the SVG
    // between the unrounded ones: where two facets cross at a shallow angle
    // the two lines lie a pixel or two apart.
    EXPECT_GE(static_cast<double>(shown) / static_cast<double>(crossing), 0.65);
  }
}

TEST(SvgExport, IsSmallAndHoldsShapesOnly) {
  const document::Scene torus = DrawnExample(2);
  const QByteArray svg = QByteArray::fromStdString(SvgOf(torus.renderer.ResampleShown()->drawing));
  EXPECT_LT(svg.size(), 200'000);
  EXPECT_FALSE(svg.contains("<text"));
  // The background, then one shape per facet.
  EXPECT_EQ(svg.count("<rect"), 1);
  EXPECT_EQ(svg.count("<path"), 36 * 36);
}

// The axes' pixels of the picture: where it differs from the same drawing
// without them.
long AxisPixelsShown(const QImage& withAxes, const QImage& without, const QImage& rasterised) {
  long axis = 0, shown = 0;
  for (int y = 0; y < withAxes.height(); ++y)
    for (int x = 0; x < withAxes.width(); ++x) {
      const QRgb wanted = withAxes.pixel(x, y) & 0xFFFFFF;
      if ((without.pixel(x, y) & 0xFFFFFF) == wanted) continue;
      ++axis;
      // Within a pixel: the rasterised line may fall beside the painted one.
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx)
          near = rasterised.valid(x + dx, y + dy) && (rasterised.pixel(x + dx, y + dy) & 0xFFFFFF) == wanted;
      shown += near;
    }
  EXPECT_GT(axis, 300);
  return axis == 0 ? 0 : shown * 100 / axis;
}

// The axes as the picture shows them, hidden behind the surface where
// occlusion is exact: rasterised, the SVG and the PDF have the picture's
// axis pixels where it has them, and none of them where the surface hides
// them.
TEST(VectorExport, DrawsTheAxesAsThePictureDoes) {
  QTemporaryDir folder;
  for (bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact occlusion" : "painter's order");
    const auto view = [&](bool axes) {
      return [=](render::ControlValues& v) {
        v.view.axes = axes;
        v.view.exactOcclusion = exact;
      };
    };
    const document::Scene with = DrawnExample(2, render::kDesignPanel, view(true));
    const document::Scene without = DrawnExample(2, render::kDesignPanel, view(false));
    const render::FacetDrawing drawing = with.renderer.ResampleShown()->drawing;
    RunReader("rsvg-convert", {"--format=png", "--output", folder.filePath("svg.png"),
                               Save(folder, "drawing.svg", QByteArray::fromStdString(SvgOf(drawing)))});
    RunReader("pdftoppm",
              {"-r", "72", "-png", "-singlefile", Save(folder, "drawing.pdf", PdfOf(drawing)), folder.filePath("pdf")});
    for (const char* file : {"svg.png", "pdf.png"}) {
      SCOPED_TRACE(file);
      const QImage rasterised = QImage(folder.filePath(file)).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(rasterised.size(), render_qt::ImageOf(with.renderer.Picture()).size());
      EXPECT_GE(AxisPixelsShown(render_qt::ImageOf(with.renderer.Picture()),
                                render_qt::ImageOf(without.renderer.Picture()), rasterised),
                80);
      // Hidden: no pixel of an axis colour farther than a pixel from the
      // picture's axes, as there would be on the surface where it hides them.
      const auto axisNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (render_qt::ImageOf(with.renderer.Picture()).valid(x + dx, y + dy) &&
                render_qt::ImageOf(with.renderer.Picture()).pixel(x + dx, y + dy) !=
                    render_qt::ImageOf(without.renderer.Picture()).pixel(x + dx, y + dy))
              return true;
        return false;
      };
      long hidden = 0;
      for (int y = 0; y < rasterised.height(); ++y)
        for (int x = 0; x < rasterised.width(); ++x) {
          const QRgb p = rasterised.pixel(x, y) & 0xFFFFFF;
          hidden += (p == 0xAA0000 || p == 0x007800 || p == 0x0000BE) && !axisNear(x, y);
        }
      EXPECT_LT(hidden, 20);
    }
  }
}

// Zoomed, a vector file shows its shapes as they are, not the pixel grid:
// corners keep fractions of a pixel, the root states its size and the
// surface's name, and with "Kanten glätten" viewers smooth the edges.
TEST(SvgExport, KeepsFractionsSizeAndTitle) {
  const document::Scene torus = DrawnExample(2);
  const QByteArray svg = QByteArray::fromStdString(SvgOf(torus.renderer.ResampleShown()->drawing, "x = u & v"));
  const QString text = QString::fromUtf8(svg);
  const QRegularExpression fraction(R"(\d\.\d)");
  EXPECT_GT(text.count(fraction), 36 * 36);
  EXPECT_TRUE(svg.contains(R"(width="1017" height="526" viewBox="0 0 1017 526")"));
  EXPECT_TRUE(svg.contains("<title>x = u &amp; v</title>"));
  EXPECT_TRUE(svg.contains(R"(shape-rendering="crispEdges")"));
  const document::Scene smooth =
      DrawnExample(2, render::kDesignPanel, [](render::ControlValues& v) { v.view.smoothEdges = true; });
  EXPECT_FALSE(QByteArray::fromStdString(SvgOf(smooth.renderer.ResampleShown()->drawing)).contains("crispEdges"));
}

// The points of an SVG's paths in hundredths of a pixel, read as a viewer reads
// the path data: the first point absolute, each later one a step from the one
// before, a closed subpath back at its start.
std::set<std::pair<long, long>> PathPoints(const QString& svg, int& coordinates, int& withFraction) {
  std::set<std::pair<long, long>> points;
  const QRegularExpression path(R"re( d="([^"]*)")re"), token(R"re([MmlhvzZ]|-?(\d+\.?\d*|\.\d+))re");
  for (const QRegularExpressionMatch& data : path.globalMatch(svg)) {
    QStringList tokens;
    for (const QRegularExpressionMatch& t : token.globalMatch(data.captured(1))) tokens.push_back(t.captured(0));
    long x = 0, y = 0, startX = 0, startY = 0;
    QChar command;
    for (qsizetype k = 0; k < tokens.size();) {
      if (tokens[k][0].isLetter()) {
        command = tokens[k++][0];
        if (command.toLower() == 'z') x = startX, y = startY;
        continue;
      }
      const auto hundredths = [&](qsizetype i) { return std::lround(tokens[i].toDouble() * 100); };
      if (command == 'M' || command == 'm' || command == 'l') {
        const long dx = hundredths(k), dy = hundredths(k + 1);
        x = command == 'M' ? dx : x + dx;
        y = command == 'M' ? dy : y + dy;
        if (command != 'l') startX = x, startY = y;
        k += 2;
      } else {
        (command == 'h' ? x : y) += hundredths(k++);
      }
      points.insert({x, y});
      coordinates += 2;
      withFraction += (x % 100 != 0) + (y % 100 != 0);
    }
  }
  return points;
}

// With exact occlusion the pieces stand where the surface is, not on the
// pixel grid: the coordinates have their fractions, and the facets' corners
// are there to a hundredth of a pixel.
TEST(SvgExport, ExactPiecesKeepTheUnroundedCorners) {
  const document::Scene torus =
      DrawnExample(2, render::kDesignPanel, [](render::ControlValues& v) { v.view.exactOcclusion = true; });
  const std::optional<render::ShownScene> shown = torus.renderer.ResampleShown();
  ASSERT_TRUE(shown && shown->drawing.split);
  int coordinates = 0, withFraction = 0;
  const std::set<std::pair<long, long>> points =
      PathPoints(QString::fromUtf8(QByteArray::fromStdString(SvgOf(shown->drawing))), coordinates, withFraction);
  EXPECT_GT(withFraction, coordinates * 0.8);
  int places = 0, found = 0;
  for (const render::DrawnFacet& facet : shown->drawing.facets)
    for (const render::DevicePoint& p : facet.places) {
      ++places;
      found += points.contains({std::lround(p.x * 100), std::lround(p.y * 100)});
    }
  EXPECT_GT(found, places * 0.9) << found << " of " << places;
}

// The exact Klein bottle is some 40,000 pieces; each costs a few dozen bytes.
TEST(SvgExport, ExactOcclusionStaysCompact) {
  const document::Scene klein =
      DrawnExample(43, render::kDesignPanel, [](render::ControlValues& v) { v.view.exactOcclusion = true; });
  EXPECT_LT(SvgOf(klein.renderer.ResampleShown()->drawing).size(), 2'000'000);
}

TEST(PdfExport, CarriesTheSurfaceName) {
  QTemporaryDir folder;
  const document::Scene torus = DrawnExample(2);
  const QString info =
      RunReader("pdfinfo", {Save(folder, "drawing.pdf", PdfOf(torus.renderer.ResampleShown()->drawing, "x = cos(u)"))});
  EXPECT_TRUE(info.contains(QRegularExpression("^Title: +x = cos\\(u\\)$", QRegularExpression::MultilineOption)))
      << info.toStdString();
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
