// A drawing stopped from another thread, as the window stops one that a
// newer change makes stale: it gives up instead of running to its end, and
// leaves the picture and what the next drawing starts from as they were.
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "render/threads.h"
#include "tests/render/render_fixture.h"

namespace morvanta::render {
namespace {

using namespace std::chrono_literals;

// About a second of drawing each on the small test panel.
std::string PowerTower() {
  std::string text;
  for (int k = 0; k < 100000; ++k) text += "u^";
  return text + "u";
}

std::string LongSum() {
  std::string text = "u";
  for (int k = 0; k < 1000000; ++k) text += "+u";
  return text;
}

using StoppedDrawing = RenderFixture;

// Asks to stop 50 ms after it was made, from a thread of its own: while the
// walk is under way. Were the request not heeded, the drawing would run to
// its end and show.
class StopSoon {
 public:
  StopSoon()
      : thread_([this] {
          std::this_thread::sleep_for(50ms);
          flag_ = true;
        }) {}
  ~StopSoon() { thread_.join(); }
  formula::StopRequest Request() const { return formula::StopRequest(flag_); }

 private:
  std::atomic<bool> flag_ = false;
  std::thread thread_;
};

const MeshPoint& LastPoint(const Renderer& renderer) {
  const SurfaceMesh& mesh = renderer.Mesh();
  return mesh.At(mesh.Rows() - 1, mesh.Columns() - 1);
}

// Stopped while the walk is under way, the drawing shows nothing; the last
// points of the grid are never reached, so they hold what the drawing
// before left in the mesh.
TEST_F(StoppedDrawing, GivesUpMidWalkAndKeepsThePicture) {
  if (!kThreads) GTEST_SKIP() << "no second thread to ask for the stop";
  struct Case {
    const char* walk;
    const char* x;
    std::string z;
  };
  // An x that reads the x of the point before is sampled point by point;
  // without, the grid is walked in blocks on two threads.
  const Case kCases[] = {{"point by point", "u+0*x", "u*v+1+0*" + PowerTower()},
                         {"in blocks", "u", "u*v+1+0*" + LongSum()}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.walk);
    SetFormulas("u", "v", "u*v");
    renderer.ReadAndDraw(values);
    const PixelBuffer shown = renderer.Picture();
    const MeshPoint last = LastPoint(renderer);

    values.edits[0] = c.x;
    values.edits[2] = c.z;
    ASSERT_TRUE(renderer.ReadSceneSettings(values).error.empty());
    const StopSoon stop;
    EXPECT_EQ(renderer.RenderScene(values.view, stop.Request()), std::nullopt);
    EXPECT_EQ(renderer.Picture(), shown);
    const MeshPoint& unwalked = LastPoint(renderer);
    EXPECT_EQ(unwalked.x, last.x);
    EXPECT_EQ(unwalked.z, last.z);
  }
}

TEST_F(StoppedDrawing, TheNextDrawingIsAsIfItHadNotRun) {
  if (!kThreads) GTEST_SKIP() << "no second thread to ask for the stop";
  // x reads the x of the point before, and the last point's x carries into
  // the next drawing: a stopped walk must not leave its own.
  SetFormulas("u+x/2", "v", "x*v");
  values.spins[2] = 4;
  values.timeIndex = 2;
  Scene untouched{PixelSize{201, 101}};
  untouched.values = values;
  untouched.ReadAndDraw();
  scene.ReadAndDraw();
  ASSERT_EQ(renderer.Picture(), untouched.renderer.Picture());

  SetFormulas(("u+x/2+0*" + PowerTower()).c_str(), "v", "t");
  ASSERT_TRUE(renderer.ReadSceneSettings(values).error.empty());
  {
    const StopSoon stop;
    ASSERT_EQ(renderer.RenderScene(values.view, stop.Request()), std::nullopt);
  }
  // The settings read stay; the t shown with them is the read's.
  EXPECT_EQ(renderer.Settings().tRange.current, renderer.Settings().tRange.from);

  SetFormulas("u+x/2", "v", "x*v");
  scene.ReadAndDraw();
  untouched.ReadAndDraw();
  EXPECT_EQ(renderer.Picture(), untouched.renderer.Picture());
  EXPECT_EQ(LastPoint(renderer).x, LastPoint(untouched.renderer).x);
}

TEST_F(StoppedDrawing, AStoppedTimeStepKeepsItsIndex) {
  SetFormulas("u", "v", "t*u");
  values.spins[2] = 4;
  scene.ReadAndDraw();
  const PixelBuffer shown = renderer.Picture();
  const std::atomic<bool> stop = true;
  const TimeStep step = renderer.AdvanceTime(values.view, formula::StopRequest(stop));
  EXPECT_TRUE(step.stopped);
  EXPECT_EQ(step.timeIndex, 0);
  EXPECT_EQ(renderer.Settings().timeIndex, 0);
  EXPECT_EQ(renderer.Picture(), shown);
  // Not stopped, the step is the one it would have been.
  EXPECT_EQ(renderer.AdvanceTime(values.view).timeIndex, 1);
}

}  // namespace
}  // namespace morvanta::render
