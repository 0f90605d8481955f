#include "render/control_values.h"

#include <algorithm>
#include <utility>

namespace morvanta::render {

SpinLimits SpinEditLimits(int n) {
  switch (n) {
    case 1:
    case 2: return {1, 60};
    case 3: return {1, 100};
    default: return {0, 360};
  }
}

void ControlValues::SetSpin(int n, double value) {
  const SpinLimits limits = SpinEditLimits(n);
  spins.at(n - 1) = std::clamp(value, limits.low, limits.high);
}

const std::string& FieldText(const ControlValues& values, NumericField field) {
  // Range n's from text is box n - 1, its to text box n + 2.
  const int k = static_cast<int>(field);
  if (field >= NumericField::kP)
    return values.edits.at(static_cast<std::size_t>(3 + k - static_cast<int>(NumericField::kP)));
  return values.ranges.at(static_cast<std::size_t>(k / 2 + (k % 2) * 3));
}

std::string& FieldText(ControlValues& values, NumericField field) {
  return const_cast<std::string&>(FieldText(std::as_const(values), field));
}

void ControlValues::SetSpeed(double value) { speed = std::clamp(value, kSpeedLimits.low, kSpeedLimits.high); }

}  // namespace morvanta::render
