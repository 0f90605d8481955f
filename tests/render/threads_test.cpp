// One thread or many: the core draws the same pictures. A build without
// threads (MORVANTA_THREADS=OFF) runs this suite on one thread throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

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

// A run wakes the workers 1..helpers at most, and no more than there are
// bands beside the caller's; every band is painted once whoever takes it.
TEST(Threads, ARunTakesNoMoreWorkersThanAsked) {
  struct Case {
    int bands, helpers, mostWorker;
  };
  const Case kCases[] = {{40, 0, 0}, {40, 1, 1}, {40, 3, 3}, {3, 7, 2}, {1, 7, 0}, {40, 100, 7}};
  BandWorkers workers(8);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.bands << " bands, " << c.helpers << " helpers");
    std::mutex mutex;
    std::vector<int> painted(static_cast<std::size_t>(c.bands));
    std::set<int> seen;
    workers.Run(
        c.bands * 2, 2,
        [&](RowBand band, int worker) {
          // Long enough that every worker woken finds a band left.
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          std::lock_guard lock(mutex);
          ++painted[static_cast<std::size_t>(band.first / 2)];
          seen.insert(worker);
        },
        false, c.helpers);
    EXPECT_EQ(std::count(painted.begin(), painted.end(), 1), c.bands);
    EXPECT_LE(*seen.rbegin(), kThreads ? c.mostWorker : 0);
    // Those asked for did help.
    if (kThreads && c.mostWorker > 0) {
      EXPECT_GT(seen.size(), 1u);
    }
  }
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
