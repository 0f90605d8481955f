#include <gtest/gtest.h>

#include <QImage>

#include "formula/tokens.h"
#include "render/facet_painter.h"
#include "render/line_raster.h"
#include "render_qt/image_view.h"

namespace morvanta::render {
namespace {

const QRgb kInk = 0xFF000000, kPaper = 0xFFFFFFFF;

void DrawLine(QImage& image, QPoint a, QPoint b, QRgb ink) {
  render::DrawLine(render_qt::ViewOf(image), {0, image.height() - 1}, {a.x(), a.y()}, {b.x(), b.y()}, ink);
}

// Endpoints at the coordinate limit: the visible part is exactly the nearest
// pixel to the line at each column, computed here the slow way.
TEST(DrawLine, FarEndpointsDrawTheVisiblePartExactly) {
  const long long L = formula::ValueLimit;
  const std::pair<QPoint, QPoint> kLines[] = {
      {QPoint(50, 40), QPoint(static_cast<int>(L), static_cast<int>(L / 3))},
      {QPoint(static_cast<int>(-L), 7), QPoint(static_cast<int>(L), 60)},
      {QPoint(-1000000, -999990), QPoint(1000000, 1000050)},
  };
  for (const auto& [a, b] : kLines) {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(kPaper);
    DrawLine(image, a, b, kInk);
    __extension__ typedef __int128 Wide;
    const Wide dx = Wide{b.x()} - a.x(), dy = Wide{b.y()} - a.y();
    for (int px = 0; px < 120; ++px) {
      if (px < std::min(a.x(), b.x()) || px > std::max(a.x(), b.x())) continue;
      // y = a.y + round((px - a.x) dy / dx), halves up.
      const Wide numerator = 2 * (Wide{px} - a.x()) * dy + dx, denominator = 2 * dx;
      Wide q = numerator / denominator;
      if (numerator % denominator != 0 && numerator < 0) --q;
      const long long py = a.y() + static_cast<long long>(q);
      for (int row = 0; row < 80; ++row) EXPECT_EQ(image.pixel(px, row) == kInk, row == py) << px << "," << row;
    }
  }
}

TEST(DrawLine, APointAndEndsOutside) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(kPaper);
  DrawLine(image, QPoint(3, 4), QPoint(3, 4), kInk);
  EXPECT_EQ(image.pixel(3, 4), kInk);
  DrawLine(image, QPoint(-5, -5), QPoint(-1, 20), kInk);
  DrawLine(image, QPoint(-1000000000, 20), QPoint(1000000000, 20), kInk);
  int drawn = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) drawn += image.pixel(x, y) == kInk;
  EXPECT_EQ(drawn, 1);
}

// A line drawn band by band has the pixels of the line drawn whole, and
// each band's rows alone.
TEST(DrawLine, BandsDrawTheirRowsOfTheWholeLine) {
  const std::pair<QPoint, QPoint> kLines[] = {
      {QPoint(3, 2), QPoint(57, 31)},  {QPoint(40, -20), QPoint(2, 70)}, {QPoint(-900, 5), QPoint(900, 33)},
      {QPoint(10, 39), QPoint(11, 0)}, {QPoint(5, 5), QPoint(5, 5)},
  };
  for (const auto& [a, b] : kLines) {
    QImage whole(60, 40, QImage::Format_RGB32), banded(60, 40, QImage::Format_RGB32);
    whole.fill(kPaper);
    banded.fill(kPaper);
    DrawLine(whole, a, b, kInk);
    for (int first = 0; first < 40; first += 7)
      render::DrawLine(render_qt::ViewOf(banded), {first, std::min(first + 6, 39)}, {a.x(), a.y()}, {b.x(), b.y()},
                       kInk);
    EXPECT_EQ(whole, banded) << a.x() << "," << a.y() << " " << b.x() << "," << b.y();
  }
}

}  // namespace
}  // namespace morvanta::render
