// The sliders' arithmetic for the page, the window's own: a slider's start
// range from its field's value, the position of a value, and the text a
// position writes into the field, with a decimal point, which the page
// writes in the notation of its language.
#include <emscripten/bind.h>

#include <cmath>
#include <string>

#include "document/slider_scale.h"
#include "numtext/number_text.h"
#include "render/control_values.h"
#include "term/interpreter.h"

namespace morvanta::web {

namespace {

// NaN where the term does not read as a finite number.
double TermValue(const std::string& text) {
  term::TermInterpreter terms;
  return document::SliderNumber(terms, text).value_or(NAN);
}

int SliderPosition(const document::SliderScale& scale, double value) { return scale.PositionOf(value); }

std::string SliderText(const document::SliderScale& scale, int position) {
  return numtext::WriteTrimmed(scale.ValueAt(position), scale.Decimals());
}

// A bound of a start range, as the range field shows it.
std::string BoundText(double value) { return numtext::WriteFixed(value); }

}  // namespace

EMSCRIPTEN_BINDINGS(morvanta_sliders) {
  emscripten::value_object<document::SliderScale>("SliderScale")
      .field("from", &document::SliderScale::from)
      .field("to", &document::SliderScale::to)
      .field("steps", &document::SliderScale::steps);
  emscripten::function("termValue", &TermValue);
  emscripten::function("startScale", &document::StartScale);
  emscripten::function("sliderPosition", &SliderPosition);
  emscripten::function("sliderText", &SliderText);
  emscripten::function("boundText", &BoundText);
  emscripten::constant("mostSliderSteps", render::kMostSliderSteps);
}

}  // namespace morvanta::web
