// Pictures as palette indices: exact up to 256 colours, close beyond.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "export/palette.h"

namespace morvanta::exports {
namespace {

// The largest difference of a channel between the picture and its indexed form.
int LargestChannelError(const QImage& picture, const IndexedPicture& indexed) {
  int largest = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb original = picture.pixel(x, y);
      const QRgb shown = indexed.palette.at(indexed.indices.at(static_cast<std::size_t>(y) * picture.width() + x));
      largest = std::max({largest, std::abs(qRed(original) - qRed(shown)), std::abs(qGreen(original) - qGreen(shown)),
                          std::abs(qBlue(original) - qBlue(shown))});
    }
  return largest;
}

// `colors` distinct colours along a two-colour ramp, with black and white.
QImage RampPicture(int colors) {
  QImage picture(colors + 2, 3, QImage::Format_RGB32);
  for (int x = 0; x < colors; ++x) {
    const double share = static_cast<double>(x) / (colors - 1);
    for (int y = 0; y < 3; ++y)
      picture.setPixel(x, y, qRgb(255 - static_cast<int>(share * 200), static_cast<int>(share * 255), 17 + x % 2));
  }
  for (int y = 0; y < 3; ++y) {
    picture.setPixel(colors, y, qRgb(0, 0, 0));
    picture.setPixel(colors + 1, y, qRgb(255, 255, 255));
  }
  return picture;
}

TEST(ToIndexed, KeepsUpTo256ColoursExactly) {
  const QImage picture = RampPicture(254);
  const IndexedPicture indexed = ToIndexed(picture);
  EXPECT_EQ(indexed.palette.size(), 256u);
  EXPECT_EQ(LargestChannelError(picture, indexed), 0);

  QImage plain(4, 4, QImage::Format_RGB32);
  plain.fill(qRgb(12, 34, 56));
  EXPECT_EQ(ToIndexed(plain).palette, std::vector<QRgb>{qRgb(12, 34, 56) & 0xFFFFFF});
}

TEST(ToIndexed, ReducesMoreColoursWithinAChannelErrorOf8) {
  for (int colors : {255, 400, 3600}) {
    SCOPED_TRACE(colors);
    const QImage picture = RampPicture(colors);
    const IndexedPicture indexed = ToIndexed(picture);
    EXPECT_EQ(indexed.palette.size(), 256u);
    EXPECT_LE(LargestChannelError(picture, indexed), 8);
  }
}

}  // namespace
}  // namespace morvanta::exports
