// One thread or many: the core draws the same pictures. A build without
// threads (MORVANTA_THREADS=OFF) runs this suite on one thread throughout.
#include <gtest/gtest.h>

#include <thread>

#include "catalogue/catalogue.h"
#include "render/apply_record.h"
#include "render/band_workers.h"
#include "render/scene.h"
#include "render/threads.h"

namespace morvanta::render {
namespace {

TEST(Threads, WorkersStartOnlyWhereTheBuildHasThreads) {
  const BandWorkers workers(4);
  EXPECT_EQ(workers.Threads(), kThreads ? 4 : 1);
  EXPECT_EQ(BandWorkers::Cores() == 1, !kThreads || std::thread::hardware_concurrency() <= 1);
}

TEST(Threads, EveryExampleDrawsAsOnOneThread) {
  for (int n = 1; n <= catalogue::kExampleCount; ++n) {
    SCOPED_TRACE(n);
    Scene one(kDesignPanel, 1), several(kDesignPanel, 4);
    for (Scene* scene : {&one, &several}) {
      ApplyRecord(catalogue::Example(n), scene->values, scene->renderer.settings);
      // Every third example with the view options, whose painters run in bands too.
      if (n % 3 == 0) {
        ViewValues& view = scene->values.view;
        view.exactOcclusion = view.smoothEdges = view.lighting = view.axes = true;
      }
      scene->ReadAndDraw();
    }
    ASSERT_EQ(one.renderer.picture, several.renderer.picture);
  }
}

}  // namespace
}  // namespace morvanta::render
