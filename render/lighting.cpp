#include "render/lighting.h"

#include <algorithm>
#include <cmath>

#include "render/geometry.h"

namespace morvanta::render {

namespace {

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

HeadLight::HeadLight(const std::vector<Vec3>& rotated, int columns, int projection)
    : rotated_(rotated), columns_(columns), projection_(projection) {}

double HeadLight::Shade(int row, int column) const {
  const auto at = [&](int i, int j) -> const Vec3& { return rotated_[static_cast<std::size_t>(i) * columns_ + j]; };
  const Vec3 &p00 = at(row, column), &p10 = at(row + 1, column);
  const Vec3 &p11 = at(row + 1, column + 1), &p01 = at(row, column + 1);
  const Vec3 normal = Cross(Minus(p11, p00), Minus(p01, p10));
  Vec3 toEye{0, -1, 0};
  if (projection_ == kCentral) {
    const Vec3 centre{(p00.x + p10.x + p11.x + p01.x) / 4, (p00.y + p10.y + p11.y + p01.y) / 4,
                      (p00.z + p10.z + p11.z + p01.z) / 4};
    toEye = Minus(Vec3{0, -static_cast<double>(EyeDistance), 0}, centre);
  } else if (projection_ == kCavalier) {
    // Points p + t (-s, 1, -s) all land on the same pixel: that is the view.
    const double s = std::sqrt(2.0) / 4;
    toEye = {s, -1, s};
  }
  const double lengths = std::sqrt(Dot(normal, normal) * Dot(toEye, toEye));
  const double cosine = std::fabs(Dot(normal, toEye)) / lengths;
  if (!std::isfinite(cosine)) return 1;
  return kAmbientLight + (1 - kAmbientLight) * std::min(cosine, 1.0);
}

std::uint32_t ShadeColor(std::uint32_t packed, double shade) {
  // Below 2^52 adding 2^52 leaves no bits for a fraction, so the sum is
  // rounded as nearbyint rounds, to the nearest and ties to even, without
  // the call; what is negative ends at 0 either way.
  constexpr double kWhole = 4503599627370496.0;  // 2^52
  std::uint32_t result = 0;
  for (int shift : {0, 8, 16}) {
    const double channel = static_cast<double>(packed >> shift & 0xFF) * shade + kWhole - kWhole;
    result |= static_cast<std::uint32_t>(std::clamp(channel, 0.0, 255.0)) << shift;
  }
  return result;
}

}  // namespace morvanta::render
