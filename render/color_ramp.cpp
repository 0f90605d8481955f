#include "render/color_ramp.h"

#include <cmath>

namespace morvanta::render {

namespace {

struct Scheme {
  Rgb start, end;
};

const Scheme kSchemes[] = {
    {{255, 0, 0}, {255, 255, 0}},    // "Rot-Gelb"
    {{0, 0, 255}, {0, 128, 0}},      // "Blau-Grün"
    {{0, 0, 0}, {192, 192, 192}},    // "Schwarz-Silber"
    {{128, 0, 128}, {255, 0, 255}},  // "Purpur-Fuchsia"
    {{0, 255, 0}, {0, 255, 255}},    // "Lime-Aqua"
    {{255, 0, 0}, {255, 255, 255}},  // "Rot-Weiß"
    {{255, 255, 0}, {0, 0, 255}},    // "Gelb-Blau"
    {{0, 0, 0}, {255, 255, 0}},      // "Schwarz-Gelb"
    {{0, 0, 255}, {0, 255, 255}},    // "Blau-Hellblau"
};

// The product is formed before the division, and a share beyond the ramp
// (the time index above a lowered t count) is kept to the channel's range;
// fmin and fmax also turn a NaN into a channel value.
int Channel(int start, int delta, double numerator, double denominator) {
  const double share = std::nearbyint(numerator * delta / denominator);
  return static_cast<int>(std::fmax(0.0, std::fmin(255.0, start + share)));
}

}  // namespace

ColorRamp SetupColorRamp(int colorScheme) {
  if (colorScheme < 0 || colorScheme >= static_cast<int>(std::size(kSchemes))) return {};
  const Scheme& s = kSchemes[colorScheme];
  return {s.start, s.end.red - s.start.red, s.end.green - s.start.green, s.end.blue - s.start.blue};
}

std::optional<Rgb> RampColor(const ColorRamp& ramp, const ColorSource& source, double value) {
  double numerator, denominator;
  const SceneBounds& b = source.bounds;
  switch (source.coloring) {
    case kByX:
      numerator = value - b.minX;
      denominator = b.maxX - b.minX;
      break;
    case kByY:
      numerator = value - b.minY;
      denominator = b.maxY - b.minY;
      break;
    case kByZ:
      numerator = value - b.minZ;
      denominator = b.maxZ - b.minZ;
      break;
    case kByU:
      numerator = value;
      denominator = source.uCount;
      break;
    case kByV:
      numerator = value;
      denominator = source.vCount;
      break;
    case kByT:
      numerator = value;
      denominator = source.tCount;
      break;
    default: return std::nullopt;
  }
  return Rgb{Channel(ramp.start.red, ramp.deltaR, numerator, denominator),
             Channel(ramp.start.green, ramp.deltaG, numerator, denominator),
             Channel(ramp.start.blue, ramp.deltaB, numerator, denominator)};
}

}  // namespace morvanta::render
