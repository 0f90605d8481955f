#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "tests/render/render_fixture.h"

namespace morvanta::render {
namespace {

using std::numbers::pi;

using SceneSettingsRead = RenderFixture;

TEST_F(SceneSettingsRead, ConstantsFromFieldTexts) {
  SetFormulas("u", "v", "0");
  const std::pair<const char*, double> kCases[] = {
      {"0", 0.000001},        {"", 0.000001}, {"abc", 0.000001}, {"2,5", 2.5}, {"sqrt(2)", 1.4142135623730951},
      {"int(2.5)", 0.000001}, {"-0,7", -0.7},
  };
  for (const auto& [text, value] : kCases) {
    SCOPED_TRACE(text);
    values.edits[3] = values.edits[4] = values.edits[5] = text;
    EXPECT_EQ(scene.ReadSceneSettings(), "");
    EXPECT_EQ(renderer.Settings().p, value);
    EXPECT_EQ(renderer.Settings().q, value);
    EXPECT_EQ(renderer.Settings().r, value);
  }
}

TEST_F(SceneSettingsRead, RangesAndSteps) {
  SetFormulas("u", "v", "t");
  values.ranges = {"pi", "2*pi", "-pi/2", "-pi", "", "pi/2"};
  values.spins[0] = 20;
  values.spins[1] = 4;
  values.spins[2] = 3;
  ASSERT_EQ(scene.ReadSceneSettings(), "");
  const SceneSettings& s = renderer.Settings();
  EXPECT_EQ(s.uRange.count, 20);
  EXPECT_EQ(s.uRange.from, pi);
  EXPECT_EQ(s.uRange.to, -pi);
  EXPECT_EQ(s.uRange.step, -pi / 10);
  EXPECT_EQ(s.uRange.current, pi);
  EXPECT_EQ(s.vRange.from, 6.283185307179586);
  EXPECT_EQ(s.vRange.to, 0);  // an empty field reads 0
  EXPECT_EQ(s.tRange.from, -1.5707963267948966);
  EXPECT_EQ(s.tRange.step, pi / 3);
}

TEST_F(SceneSettingsRead, TimeIndexWithinLimits) {
  SetFormulas("u", "v", "t");
  const std::pair<int, int> kCases[] = {{0, 0}, {42, 42}, {99, 99}, {100, 99}, {-1, 0}};
  for (const auto& [given, index] : kCases) {
    values.timeIndex = given;
    scene.ReadSceneSettings();
    EXPECT_EQ(renderer.Settings().timeIndex, index) << given;
  }
}

TEST_F(SceneSettingsRead, AnglesInRadians) {
  SetFormulas("u", "v", "0");
  values.spins[3] = 360;
  values.spins[4] = 90;
  values.spins[5] = 30;
  scene.ReadSceneSettings();
  EXPECT_EQ(renderer.Settings().angleX, 2 * pi);
  EXPECT_EQ(renderer.Settings().angleY, pi / 2);
  EXPECT_DOUBLE_EQ(renderer.Settings().angleZ, pi / 6);
}

TEST_F(SceneSettingsRead, TimeAnimationRunsOnlyForValidFormulasWithT) {
  values.speed = 25;
  SetFormulas("u+sin(t)", "v", "0");
  EXPECT_EQ(scene.ReadSceneSettings(), "");
  EXPECT_TRUE(renderer.Settings().usesTime);
  EXPECT_TRUE(scene.timer1Active);
  EXPECT_EQ(scene.timer1Interval, 25);

  SetFormulas("u", "v", "0");
  scene.ReadSceneSettings();
  EXPECT_FALSE(renderer.Settings().usesTime);
  EXPECT_FALSE(scene.timer1Active);

  SetFormulas("u+sin(t)", "v", "0");
  scene.ReadSceneSettings();
  SetFormulas("u+sin(t)", "v", "sin(u)+");
  EXPECT_EQ(scene.ReadSceneSettings(), "F§§§");
  EXPECT_FALSE(renderer.Settings().usesTime);
  EXPECT_FALSE(scene.timer1Active);
}

// The check box "schwarzer Hintergrund" takes effect with the next read,
// whether or not the formulas compile.
TEST_F(SceneSettingsRead, BackgroundFromTheCheckBox) {
  SetFormulas("u", "v", "sin(");
  values.blackBackground = true;
  scene.ReadSceneSettings();
  EXPECT_EQ(renderer.Settings().backgroundColor, 0u);
  values.blackBackground = false;
  scene.ReadSceneSettings();
  EXPECT_EQ(renderer.Settings().backgroundColor, kWhite);
}

TEST_F(SceneSettingsRead, AFailedCompileStillReadsTheNumbers) {
  SetFormulas("", "v", "0");
  values.edits[3] = "7";
  values.ranges[0] = "1";
  EXPECT_EQ(scene.ReadSceneSettings(), "F§§§");
  EXPECT_EQ(renderer.Settings().p, 7);
  EXPECT_EQ(renderer.Settings().uRange.from, 1);
}

// A floating-point fault of the term interpreter stops the read at its field:
// the fields before it hold their new values, those after it their old ones.
TEST_F(SceneSettingsRead, ATermFaultStopsTheReadAtItsField) {
  SetFormulas("u+sin(t)", "v", "0");
  values.edits[4] = "3";
  scene.ReadSceneSettings();
  ASSERT_TRUE(scene.timer1Active);

  values.edits[3] = "2";
  values.edits[4] = "expp(2)";  // P is 0 at the start of a run: ln 0
  values.edits[5] = "5";
  values.spins[3] = 90;
  EXPECT_THROW(scene.ReadSceneSettings(), term::TermFault);
  EXPECT_EQ(renderer.Settings().p, 2);
  EXPECT_EQ(renderer.Settings().q, 3);
  EXPECT_EQ(renderer.Settings().r, 0.000001);
  EXPECT_EQ(renderer.Settings().angleX, 0);
  EXPECT_FALSE(scene.timer1Active);
  try {
    renderer.ReadSceneSettings(values);
    ADD_FAILURE() << "no fault";
  } catch (const FieldFault& fault) {
    EXPECT_EQ(fault.Field(), NumericField::kQ);
    EXPECT_EQ(fault.Kind(), term::FaultKind::kLogarithmOfZero);
  }
}

// Each field the interpreter could not evaluate is named with its code, in
// the order of the read; the read goes on and draws with 0 as designed.
TEST_F(SceneSettingsRead, FieldFailuresNameTheFieldAndTheCode) {
  SetFormulas("u", "v", "0");
  EXPECT_TRUE(renderer.ReadSceneSettings(values).fieldFailures.empty());

  values.ranges = {"abc", "-pi", "int(1)", "pi", "sqrt(-1)", "pi"};  // u, v, t from, then u, v, t to
  values.edits[3] = "10^11";
  values.edits[5] = "";
  const ReadResult read = renderer.ReadSceneSettings(values);
  EXPECT_EQ(read.error, "");
  EXPECT_TRUE(renderer.Settings().valid);
  const std::vector<FieldFailure> expected = {{NumericField::kUFrom, term::kSyntaxError},
                                              {NumericField::kVTo, term::kDomainError},
                                              {NumericField::kTFrom, term::kStepFunction},
                                              {NumericField::kP, term::kRangeError},
                                              {NumericField::kR, term::kSyntaxError}};
  EXPECT_EQ(read.fieldFailures, expected);
  EXPECT_EQ(renderer.Settings().vRange.to, 0);
}

TEST(FieldText, NamesEachRangeBoxAndConstantField) {
  ControlValues values;
  values.ranges = {"u from", "v from", "t from", "u to", "v to", "t to"};
  values.edits = {"x", "y", "z", "p", "q", "r"};
  const char* const kTexts[] = {"u from", "u to", "v from", "v to", "t from", "t to", "p", "q", "r"};
  for (int k = 0; k < kNumericFields; ++k) EXPECT_EQ(FieldText(values, static_cast<NumericField>(k)), kTexts[k]);
  FieldText(values, NumericField::kVTo) = "2";
  EXPECT_EQ(values.ranges[4], "2");
}

// Each numeric field's TermError stays known after the read, in the order the
// read evaluates them; after a fault, the field that raised it, and
// nothing for the fields the read never reached.
TEST_F(SceneSettingsRead, ReportsTheTermErrorOfEachNumericField) {
  SetFormulas("u", "v", "0");
  values.ranges = {"-pi", "1/0", "", "pi", "int(2)", "10^11"};
  values.edits[3] = "2*pi";
  values.edits[4] = "foo(1)";
  values.edits[5] = "0";
  ASSERT_EQ(scene.ReadSceneSettings(), "");
  using Errors = std::array<std::optional<std::uint8_t>, kNumericFields>;
  EXPECT_EQ(renderer.NumericFields().termErrors, (Errors{0, 0, 2, 3, 1, 4, 0, 1, 0}));
  EXPECT_EQ(renderer.NumericFields().faultedField, std::nullopt);

  // Read in the order u from, u to, v from, v to, t from, t to, p, q, r.
  values.ranges[4] = "expp(2)";
  EXPECT_THROW(scene.ReadSceneSettings(), term::TermFault);
  EXPECT_EQ(renderer.NumericFields().termErrors,
            (Errors{0, 0, 2, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(renderer.NumericFields().faultedField, NumericField::kVTo);

  values.ranges[4] = "3";
  scene.ReadSceneSettings();
  EXPECT_EQ(renderer.NumericFields().faultedField, std::nullopt);
  EXPECT_EQ(renderer.NumericFields().termErrors[static_cast<std::size_t>(NumericField::kQ)], 1);
}

}  // namespace
}  // namespace morvanta::render
