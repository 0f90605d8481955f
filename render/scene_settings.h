// The values a drawing is made from. A settings read fills them from the
// window's controls; the render stages read them.
#pragma once

#include <cstdint>

namespace morvanta::render {

// One parameter: count intervals from `from` to `to`, so count + 1 grid values.
struct ParamRange {
  std::uint16_t count = 0;
  double step = 0;  // (to - from) / count; negative when to < from
  double from = 0;
  double to = 0;
  double current = 0;  // the value the formulas see for the point being computed
};

inline constexpr std::uint32_t kWhite = 0xFFFFFF;

struct SceneSettings {
  ParamRange uRange;
  ParamRange vRange;
  std::uint16_t timeIndex = 0;  // time step, 0..99 after a read
  ParamRange tRange;
  double p = 0, q = 0, r = 0;                 // a value of exactly 0 is stored as 1e-6
  double angleX = 0, angleY = 0, angleZ = 0;  // radians
  bool usesTime = false;                      // a compiled formula contains T
  bool valid = false;                         // the last read succeeded; nothing draws otherwise
  double sizeFactor = 1.0;                    // pixels per model unit
  std::uint32_t backgroundColor = kWhite;     // packed, red in the low byte
};

}  // namespace morvanta::render
