#include "render/axes.h"

#include <algorithm>
#include <cmath>

#include "formula/tokens.h"

namespace morvanta::render {

namespace {

constexpr double kNearest = -EyeDistance + 0.5;         // as close as the painters go
constexpr double kHeadLength = 10, kHeadHalfWidth = 4;  // pixels
constexpr double kLetterGap = 12;                       // from the tip to the letter's middle

struct Stroke {
  double x0, y0, x1, y1;  // pixels from the letter's middle, y down
};
// Letters 6 pixels wide and 9 high.
const Stroke kX[] = {{-3, -4.5, 3, 4.5}, {-3, 4.5, 3, -4.5}};
const Stroke kY[] = {{-3, -4.5, 0, 0}, {3, -4.5, -3, 4.5}};
const Stroke kZ[] = {{-3, -4.5, 3, -4.5}, {3, -4.5, -3, 4.5}, {-3, 4.5, 3, 4.5}};

struct Letter {
  const Stroke* strokes;
  int count;
};
const Letter kLetters[] = {{kX, 2}, {kY, 2}, {kZ, 3}};

// Packed colours (red in the low byte) of the x, y and z axes.
constexpr std::uint32_t kOnWhite[] = {0x0000AA, 0x007800, 0xBE0000};
constexpr std::uint32_t kOnBlack[] = {0x6060FF, 0x60E660, 0xFF8C78};

}  // namespace

std::vector<SceneLine> AxisLines(const SceneBounds& bounds, const SceneSettings& settings, int projection,
                                 PixelPoint centre) {
  double reach = 0;
  for (double v : {bounds.minX, bounds.maxX, bounds.minY, bounds.maxY, bounds.minZ, bounds.maxZ})
    reach = std::max(reach, std::fabs(v));
  reach = std::isfinite(reach) && reach > 0 ? std::min(1.2 * reach, formula::ValueLimit / 2.0) : 1;
  const Rotation rotation(settings);
  const std::uint32_t* colors = settings.backgroundColor == 0 ? kOnBlack : kOnWhite;
  // Where a rotated point lands on the picture, and its depth key.
  struct Place {
    double x, y, key;
  };
  const auto place = [&](Vec3 p) {
    double x = p.x, z = p.z;
    ProjectPoint(x, p.y, z, projection);
    return Place{centre.x + ClampCoordinate(x * settings.sizeFactor),
                 centre.y - ClampCoordinate(z * settings.sizeFactor), DepthKey(p.y, projection)};
  };
  const auto inFront = [&](const Vec3& p) { return projection != kCentral || p.y > kNearest; };
  std::vector<SceneLine> lines;
  for (int axis = 0; axis < 3; ++axis) {
    const auto rotated = [&](double along) {
      Vec3 p;
      (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = along;
      rotation.Apply(p.x, p.y, p.z);
      return p;
    };
    const std::uint32_t pixel = PixelOf(colors[axis]);
    Vec3 from = rotated(-reach), to = rotated(reach);
    if (!inFront(from) && !inFront(to)) continue;
    // Cut off where it passes behind the eye.
    const auto cut = [&](const Vec3& behind, const Vec3& front) {
      const double t = (kNearest - front.y) / (behind.y - front.y);
      return Vec3{front.x + t * (behind.x - front.x), kNearest, front.z + t * (behind.z - front.z)};
    };
    if (!inFront(from)) from = cut(from, to);
    const bool tipShows = inFront(to);
    if (!tipShows) to = cut(to, from);
    const Place a = place(from), b = place(to);
    lines.push_back({{a.x, a.y}, {b.x, b.y}, a.key, b.key, pixel});
    if (!tipShows) continue;
    // The axis's direction on the picture at its tip; an axis seen end-on has none.
    const Place before = place(rotated(0.9 * reach));
    const double dx = b.x - before.x, dy = b.y - before.y, length = std::hypot(dx, dy);
    if (!(length > 1e-9)) continue;
    const double ux = dx / length, uy = dy / length;
    for (double side : {-1.0, 1.0})
      lines.push_back(
          {{b.x, b.y},
           {b.x - kHeadLength * ux - side * kHeadHalfWidth * uy, b.y - kHeadLength * uy + side * kHeadHalfWidth * ux},
           b.key,
           b.key,
           pixel});
    const double mx = b.x + kLetterGap * ux, my = b.y + kLetterGap * uy;
    const Letter& letter = kLetters[axis];
    for (int k = 0; k < letter.count; ++k) {
      const Stroke& s = letter.strokes[k];
      lines.push_back({{mx + s.x0, my + s.y0}, {mx + s.x1, my + s.y1}, b.key, b.key, pixel});
    }
  }
  return lines;
}

}  // namespace morvanta::render
