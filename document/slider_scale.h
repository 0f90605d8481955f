// The positions of a slider over a constant: `steps` equal steps from `from`
// to `to`, both ends included, so steps + 1 positions. The range may run
// downwards (to < from); an empty one (to == from) has every position at from.
#pragma once

#include <optional>
#include <string>

#include "term/interpreter.h"

namespace morvanta::document {

inline constexpr int kStartSliderSteps = 100;

struct SliderScale {
  double from = 0;
  double to = 0;
  int steps = kStartSliderSteps;

  // The value at position 0..steps; the last is `to` exactly.
  double ValueAt(int position) const;
  // The position nearest to value, within 0..steps; 0 for a value that is no
  // number or a range that is empty.
  int PositionOf(double value) const;
  // The digits after the comma at which every position's value is written
  // exactly, where a few suffice (0 to 2 in 100 steps takes 2); at most
  // three more than it takes to tell two neighbours apart.
  int Decimals() const;
};

// The range a slider starts with for a field that holds `value`: from 0 to
// twice the value (the other way round for a negative one), and -5 to 5 for
// 0 or a value that is no number.
SliderScale StartScale(double value);

// The value of a term as the numeric fields read it (a constant, or a bound
// of a slider's range), or nothing where it does not read as a finite number.
std::optional<double> SliderNumber(term::TermInterpreter& terms, const std::string& text);

}  // namespace morvanta::document
