// A drawing paints only what changed since the drawing the bitmap holds, on
// as many threads as there are: whatever came before and however many
// threads there are, the picture is the one a fresh start draws.
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "document/scene.h"

namespace morvanta::render {
namespace {

using document::Scene;

constexpr PixelSize kPanel{241, 163};

// A fresh core that draws example `n` at frame `frame` of its time animation.
PixelBuffer FreshDrawing(int n, int frame, bool black, int threads = 1) {
  Scene scene(kPanel, threads);
  scene.ApplyRecord(catalogue::Example(n));
  scene.values.blackBackground = black;
  scene.values.timeIndex = frame;
  scene.ReadAndDraw();
  return scene.renderer.Picture();
}

// A square of half width `size` at (x, z), seen from the front.
struct Square {
  const char *x, *z, *size;
  bool black;
};

void SetSquare(ControlValues& values, const Square& square) {
  values.edits = {"u+p", "0", "v+q", square.x, square.z, "0"};
  values.ranges = {"-1", "-1", "0", "1", "1", "1"};
  values.ranges[0] = std::string("-") + square.size;
  values.ranges[3] = square.size;
  values.spins = {4, 4, 1, 0, 0, 0};
  values.view.projection = kOrthogonal;
  values.blackBackground = square.black;
}

TEST(Frames, FollowingDrawingsMatchFreshOnes) {
  // Squares that jump about, shrink and grow, change background; after each
  // the picture must hold nothing of the squares before.
  const Square kSteps[] = {{"-1", "0", "0.5", false},  {"1", "0.5", "0.5", false}, {"0", "-1", "0.3", false},
                           {"0", "0", "2", false},     {"1.5", "1", "0.2", false}, {"1.5", "1", "0.2", true},
                           {"-1.5", "0", "0.4", true}, {"0", "0", "0.1", false},   {"-2", "-1", "0.3", false}};
  Scene scene(kPanel);
  for (const Square& step : kSteps) {
    SCOPED_TRACE(testing::Message() << "square at " << step.x << "," << step.z << " size " << step.size);
    SetSquare(scene.values, step);
    scene.ReadAndDraw();
    Scene fresh(kPanel);
    SetSquare(fresh.values, step);
    fresh.ReadAndDraw();
    EXPECT_EQ(scene.renderer.Picture(), fresh.renderer.Picture());
  }
  // The same with examples and their animations.
  struct Step {
    int example, frame;
    bool black;
  };
  const Step kExamples[] = {{2, 0, false}, {1, 0, false}, {1, 3, false}, {43, 0, true}, {2, 0, true}, {1, 5, false}};
  for (const Step& step : kExamples) {
    SCOPED_TRACE(testing::Message() << "example " << step.example << " frame " << step.frame);
    scene.ApplyRecord(catalogue::Example(step.example));
    scene.values.blackBackground = step.black;
    scene.values.timeIndex = step.frame;
    scene.ReadAndDraw();
    EXPECT_EQ(scene.renderer.Picture(), FreshDrawing(step.example, step.frame, step.black));
  }
}

TEST(Frames, ThreadsDoNotChangeThePicture) {
  for (int example : {2, 43, 61, 114})
    for (int threads : {2, 3, 5}) {
      SCOPED_TRACE(testing::Message() << "example " << example << ", " << threads << " threads");
      EXPECT_EQ(FreshDrawing(example, 0, false, threads), FreshDrawing(example, 0, false, 1));
    }
}

}  // namespace
}  // namespace morvanta::render
