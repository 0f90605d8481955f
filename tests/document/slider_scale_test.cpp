// A slider's positions over a constant, against values worked out by hand:
// both ends exact, the nearest position for a value between two, and the
// digits that write every position's value exactly.
#include "document/slider_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvanta::document {
namespace {

TEST(SliderScale, EndsAreExactAndStepsEqual) {
  struct Case {
    SliderScale scale;
    int position;
    double value;
  };
  const Case kCases[] = {
      {{0, 2, 100}, 0, 0},      {{0, 2, 100}, 100, 2}, {{0, 2, 100}, 37, 0.74}, {{-5, 5, 100}, 50, 0},
      {{1.1, 0.3, 4}, 2, 0.7},  {{4, -4, 8}, 2, 2},    {{4, -4, 8}, 8, -4},  // downwards
      {{1.5, 1.5, 10}, 7, 1.5},                                              // empty
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.scale.from << ".." << c.scale.to << " in " << c.scale.steps << " @ "
                                    << c.position);
    EXPECT_DOUBLE_EQ(c.scale.ValueAt(c.position), c.value);
  }
  // To the bit at the far end, where 1.1 + (0.3 - 1.1) is not 0.3.
  EXPECT_EQ(SliderScale({1.1, 0.3, 4}).ValueAt(4), 0.3);
}

TEST(SliderScale, PositionIsTheNearestWithinTheEnds) {
  struct Case {
    SliderScale scale;
    double value;
    int position;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case kCases[] = {
      {{0, 2, 100}, 0.74, 37},  {{0, 2, 100}, 0.749, 37}, {{0, 2, 100}, 0.751, 38},  // either side of a half
      {{0, 2, 100}, -1, 0},     {{0, 2, 100}, 2, 100},    {{0, 2, 100}, 2.5, 100},   // clamped to the ends
      {{4, -4, 8}, 2, 2},       {{4, -4, 8}, 5, 0},       {{4, -4, 8}, -9, 8},       // downwards
      {{1.5, 1.5, 10}, 1.5, 0}, {{0, 2, 100}, nan, 0},                               // nothing to find
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.scale.from << ".." << c.scale.to << " for " << c.value);
    EXPECT_EQ(c.scale.PositionOf(c.value), c.position);
  }
}

// Every position read back from its value: what a field written with the
// slider's value gives back to the slider.
TEST(SliderScale, EveryValueFindsItsOwnPosition) {
  for (const SliderScale scale : {SliderScale{0, 2, 100}, SliderScale{-5, 5, 7}, SliderScale{3, -1, 1000}}) {
    for (int position = 0; position <= scale.steps; ++position)
      ASSERT_EQ(scale.PositionOf(scale.ValueAt(position)), position) << scale.from << ".." << scale.to;
  }
}

TEST(SliderScale, DecimalsWriteEachPositionExactlyWhereFewDo) {
  struct Case {
    SliderScale scale;
    int decimals;
  };
  const Case kCases[] = {
      {{0, 2, 100}, 2},      {{-5, 5, 100}, 1}, {{0, 100, 100}, 0},
      {{0, 1000, 100}, 0},   {{0, 1, 40}, 3},  // steps of 0.025
      {{0.05, 1.05, 10}, 2},                   // the start needs more than the step
      {{0, 1, 3}, 4},                          // thirds: three more than telling neighbours apart
      {{2, 2, 10}, 0},                         // empty
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.scale.from << ".." << c.scale.to << " in " << c.scale.steps);
    EXPECT_EQ(c.scale.Decimals(), c.decimals);
  }
}

TEST(SliderScale, StartsFromTheFieldsValue) {
  struct Case {
    double value;
    double from, to;
  };
  const Case kCases[] = {
      {3, 0, 6}, {0.4, 0, 0.8}, {-2, -4, 0}, {0, -5, 5}, {std::numeric_limits<double>::infinity(), -5, 5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    const SliderScale start = StartScale(c.value);
    EXPECT_EQ(start.from, c.from);
    EXPECT_EQ(start.to, c.to);
    EXPECT_EQ(start.steps, kStartSliderSteps);
  }
}

}  // namespace
}  // namespace morvanta::document
