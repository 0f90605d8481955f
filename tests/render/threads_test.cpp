// One thread or many: the core draws the same pictures. A build without
// threads (MORVANTA_THREADS=OFF) runs this suite on one thread throughout.
#include <gtest/gtest.h>

#include <thread>

#include "catalogue/catalogue.h"
#include "document/apply_record.h"
#include "document/scene.h"
#include "render/band_workers.h"
#include "render/threads.h"

namespace morvanta::render {
namespace {

using document::Scene;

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
      scene->ApplyRecord(catalogue::Example(n));
      // Every third example with the view options, whose painters run in bands too.
      if (n % 3 == 0) {
        ViewValues& view = scene->values.view;
        view.exactOcclusion = view.smoothEdges = view.lighting = view.axes = true;
      }
      scene->ReadAndDraw();
    }
    ASSERT_EQ(one.renderer.Picture(), several.renderer.Picture());
  }
}

}  // namespace
}  // namespace morvanta::render
