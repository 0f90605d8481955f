/*
 * Maps slider positions to values and back in equal steps, and finds how many decimals those
 * values need. StartScale and SliderNumber give a range from a field's value and a value from its
 * text.
 */
#include "document/slider_scale.h"

#include <algorithm>
#include <cmath>

#include "term/errors.h"

namespace morvanta::document {

namespace {

constexpr int kMostDecimals = 15;

// Whether x * 10^decimals lies within rounding of a whole number.
bool WholeAt(double x, int decimals) {
  const double scaled = x * std::pow(10.0, decimals);
  // The tolerance absorbs binary rounding: 0.07 * 100 gives 7.000000000000001, which still counts
  // as whole.
  return std::abs(scaled - std::nearbyint(scaled)) <= 1e-9 * std::max(1.0, std::abs(scaled));
}

}  // namespace

double SliderScale::ValueAt(int position) const {
  if (position >= steps) return to;
  return from + (to - from) * position / steps;
}

int SliderScale::PositionOf(double value) const {
  const double fraction = (value - from) / (to - from);
  // An empty range divides by zero; the result must be caught before the cast to int.
  if (!std::isfinite(fraction)) return 0;
  return static_cast<int>(std::clamp(std::nearbyint(fraction * steps), 0.0, static_cast<double>(steps)));
}

// From 0 to 1 in 8 steps the step is 0.125: one decimal tells neighbours apart, but the loop goes
// on to 3, where 125 is whole.
int SliderScale::Decimals() const {
  const double step = std::abs(to - from) / steps;
  if (!(step > 0) || !std::isfinite(step)) return 0;
  const int apart = std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, kMostDecimals);
  const int most = std::min(apart + 3, kMostDecimals);
  for (int decimals = apart; decimals < most; ++decimals)
    if (WholeAt(from, decimals) && WholeAt(step, decimals)) return decimals;
  return most;
}

SliderScale StartScale(double value) {
  if (value == 0 || !std::isfinite(value)) return {-5, 5};
  if (value > 0) return {0, 2 * value};
  return {2 * value, 0};
}

std::optional<double> SliderNumber(term::TermInterpreter& terms, const std::string& text) {
  try {
    const double value = terms.FieldValue(text);
    // A bad term shows as TermError or as a thrown TermFault; both end as nothing.
    if (terms.TermError != term::kNoError || !std::isfinite(value)) return std::nullopt;
    return value;
  } catch (const term::TermFault&) {
    return std::nullopt;
  }
}

}  // namespace morvanta::document
