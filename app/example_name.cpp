/*
 * Remembers the values an example was loaded with and compares later formulas with them to select
 * its list item or none.
 */
#include "app/example_name.h"

#include <algorithm>

namespace morvanta::app {

namespace {

// The formula fields e1..e3 lead the edits.
bool SameFormulas(const render::ControlValues& a, const render::ControlValues& b) {
  return std::equal(a.edits.begin(), a.edits.begin() + 3, b.edits.begin());
}

}  // namespace

void ExampleName::Loaded(int number, const render::ControlValues& values) {
  number_ = number;
  loaded_ = values;
}

void ExampleName::Follow(const render::ControlValues& now) {
  // The item is found by number, not by position, since the list is sorted by name; -1 selects
  // nothing.
  list_.setCurrentIndex(number_ && SameFormulas(now, loaded_) ? list_.findData(number_) : -1);
}

}  // namespace morvanta::app
