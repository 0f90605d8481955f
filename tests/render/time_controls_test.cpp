// "Simulation" and "Einzelschritt" as every front end runs them: what a press
// asks of the front end's timer, and the time step the renderer goes on from.
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "document/scene.h"
#include "render/time_controls.h"

namespace morvanta::render {
namespace {

constexpr PixelSize kPanel{121, 81};
// Example 1 runs over t in 40 steps; example 2 stands still.
constexpr int kInTime = 1;
constexpr int kStill = 2;

struct Press {
  const char* what;
  int example;
  int timeIndex;  // shown when the button is pressed
  bool running;
  TimeToggle asked;
  int goesOnFrom;
};
const Press kPresses[] = {
    {"a start goes on from the step shown", kInTime, 7, false, TimeToggle::kStart, 7},
    {"a start at the last step shows step 0 first", kInTime, 40, false, TimeToggle::kRestart, 0},
    {"a stop keeps the picture, the next start goes from 0", kInTime, 7, true, TimeToggle::kStop, 0},
    {"a surface standing still does not start", kStill, 0, false, TimeToggle::kNone, 0},
    {"yet a running timer stops", kStill, 0, true, TimeToggle::kStop, 0},
};

TEST(TimeControls, SimulationStartsStopsAndRestarts) {
  for (const Press& press : kPresses) {
    SCOPED_TRACE(press.what);
    document::Scene scene(kPanel, 1);
    scene.ApplyRecord(catalogue::Example(press.example));
    scene.values.timeIndex = press.timeIndex;
    scene.ReadAndDraw();
    EXPECT_EQ(ToggleTime(scene.renderer, press.running), press.asked);
    EXPECT_EQ(scene.renderer.Settings().timeIndex, press.goesOnFrom);
  }
}

TEST(TimeControls, SingleStepAdvancesOnlyInTime) {
  for (const auto& [example, advances] : {std::pair{kInTime, true}, std::pair{kStill, false}}) {
    document::Scene scene(kPanel, 1);
    scene.ApplyRecord(catalogue::Example(example));
    scene.ReadAndDraw();
    EXPECT_EQ(SingleStepAdvances(scene.renderer), advances) << "example " << example;
  }
}

}  // namespace
}  // namespace morvanta::render
