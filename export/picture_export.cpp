#include "export/picture_export.h"

#include <QBuffer>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "render_qt/image_view.h"

namespace morvanta::exports {

namespace {

// Two backgrounds to draw on, for the transparent picture: no axis or grid
// colour changes between them (both are not black), and a pixel that shows
// them as they are is background. Their difference gives each pixel's
// coverage, so smoothed edges keep what they cover.
constexpr std::uint32_t kLight = render::kWhite, kDark = 0x010101;
constexpr double kDarkShade = 1;  // each channel of kDark; kLight's are 255

QImage Transparent(const QImage& light, const QImage& dark) {
  const double span = 255 - kDarkShade;
  QImage picture(light.size(), QImage::Format_ARGB32);
  for (int y = 0; y < light.height(); ++y) {
    const QRgb* l = reinterpret_cast<const QRgb*>(light.constScanLine(y));
    const QRgb* d = reinterpret_cast<const QRgb*>(dark.constScanLine(y));
    QRgb* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < light.width(); ++x) {
      // light = a c + (1 - a) 255, dark = a c + (1 - a) kDarkShade, channel by channel.
      const int difference = (qRed(l[x]) - qRed(d[x])) + (qGreen(l[x]) - qGreen(d[x])) + (qBlue(l[x]) - qBlue(d[x]));
      const double shown = 1 - difference / (3 * span);
      const double alpha = std::clamp(shown, 0.0, 1.0);
      if (alpha <= 0) {
        out[x] = qRgba(0, 0, 0, 0);
        continue;
      }
      const auto channel = [&](int shade) {
        return std::clamp(static_cast<int>(std::lround((shade - (1 - alpha) * kDarkShade) / alpha)), 0, 255);
      };
      out[x] = qRgba(channel(qRed(d[x])), channel(qGreen(d[x])), channel(qBlue(d[x])),
                     static_cast<int>(std::lround(alpha * 255)));
    }
  }
  return picture;
}

}  // namespace

render::Renderer RedrawnOn(const render::Renderer& renderer, const render::ViewValues& view, std::uint32_t background,
                           int scale) {
  render::Renderer copy(renderer);
  if (scale != 1) {
    const render::PixelSize area = renderer.ImageSize();
    // The image control sits a pixel inside its panel.
    copy.ResizeDrawingPanel(area.width * scale + 1, area.height * scale + 1);
    copy.SetScale(renderer.Settings().sizeFactor * scale);
  }
  copy.SetBackground(background);
  copy.RenderScene(view);
  return copy;
}

std::optional<PictureBackground> BackgroundOfName(std::string_view name) {
  std::string lower(name);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "white") return PictureBackground{PictureBackground::kColor, render::kWhite};
  if (lower == "black") return PictureBackground{PictureBackground::kColor, 0};
  if (lower == "transparent") return PictureBackground{PictureBackground::kTransparent, 0};
  if (lower.size() != 7 || lower[0] != '#' ||
      !std::all_of(lower.begin() + 1, lower.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
    return std::nullopt;
  const std::uint32_t rgb = static_cast<std::uint32_t>(std::stoul(lower.substr(1), nullptr, 16));
  return PictureBackground{PictureBackground::kColor, ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16)};
}

std::optional<QImage> PictureOf(const render::Renderer& renderer, const render::ViewValues& view,
                                const PictureBackground& background, int scale) {
  if (!renderer.Settings().valid || renderer.Picture().IsNull()) return std::nullopt;
  // A copy, since the picture's pixels belong to the renderer it came from.
  const auto picture = [](const render::Renderer& drawn) { return render_qt::ImageOf(drawn.Picture()).copy(); };
  switch (background.kind) {
    case PictureBackground::kAsShown:
      if (scale == 1) return picture(renderer);
      return picture(RedrawnOn(renderer, view, renderer.Settings().backgroundColor, scale));
    case PictureBackground::kColor:
      if (scale == 1 && background.color == renderer.Settings().backgroundColor) return picture(renderer);
      return picture(RedrawnOn(renderer, view, background.color, scale));
    case PictureBackground::kTransparent:
      return Transparent(picture(RedrawnOn(renderer, view, kLight, scale)),
                         picture(RedrawnOn(renderer, view, kDark, scale)));
  }
  return std::nullopt;
}

QByteArray PngBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

std::optional<QByteArray> PngOf(const render::Renderer& renderer, const render::ViewValues& view,
                                const PictureBackground& background, int scale) {
  const std::optional<QImage> picture = PictureOf(renderer, view, background, scale);
  if (!picture) return std::nullopt;
  return PngBytes(*picture);
}

}  // namespace morvanta::exports
