#include "specfun/dispatcher.h"

#include <gtest/gtest.h>

namespace morvanta::specfun {
namespace {

TEST(EvalSpecialFunction, SelectsByCodeAndClearsTheStatus) {
  struct Case {
    std::uint8_t code;
    double x;
    double value;
    bool failed;
  };
  const Case kCases[] = {
      {sfGammaLn, 3, 0.69314718051, false},  // ln 2
      {sfBesselJ0, 1, 0.76519768, false},
      {sfBesselJ1, 1, 0.44005059, false},
      {sfDigamma, 1, -0.5772156649015329, false},
      {sfGammaLn, 0, 0, true},
      {sfDigamma, -2, 0, true},
      {0, 5, 0, false},  // codes outside the family give 0 and no refusal
      {1, 5, 0, false},
      {3, 5, 0, false},
      {17, 5, 0, false},
      {255, 5, 0, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    bool failed = !c.failed;
    std::uint8_t termError = 4;
    EXPECT_NEAR(EvalSpecialFunction(c.code, failed, c.x, 0, termError), c.value, 1e-8);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(termError, 0);
  }
}

}  // namespace
}  // namespace morvanta::specfun
