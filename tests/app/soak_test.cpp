// Leaves the window animating for a long time, as a user may: a 60 x 60
// surface, the time animation and the continuous rotation taking turns, a
// zoom step and a maximise or restore every few seconds. Every tick of either
// timer must draw a new picture, and after the first minute (or the first half
// of a shorter run, which has seen both panel sizes) the resident memory may
// rise by less than 1 MB above its highest mark in that first part. Peaks are
// compared because the maximised panel's images alone take megabytes.
//
// MORVANTA_SOAK_SECONDS sets the length (20 when unset). The figures are
// printed at the end.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

#include "app/spin_edit.h"
#include "tests/app/window_fixture.h"

namespace morvanta::app {
namespace {

// The resident set of this process in bytes, once the allocator has handed
// back what it holds free: the panel's images take megabytes each, and which
// freed ones the allocator keeps would otherwise decide the figure.
long ResidentBytes() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

int SoakSeconds() {
  const int seconds = qEnvironmentVariableIntValue("MORVANTA_SOAK_SECONDS");
  return seconds > 0 ? seconds : 20;
}

// Checks after each timer tick, once the window's own handler has run, that
// the tick drew: the picture is another image than after the check before.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(TestWindow& window) : window_(window) {
    connect(window.Timer1, &QTimer::timeout, this, [this] { Check(); });
    connect(window.Timer2, &QTimer::timeout, this, [this] { Check(); });
  }
  // Zooms and resizes draw too; they start the next comparison afresh.
  void Resync() { lastKey_ = Picture(window_).cacheKey(); }

  long drawn = 0, missed = 0;

 private:
  void Check() {
    const qint64 key = Picture(window_).cacheKey();
    if (key == lastKey_)
      ++missed;
    else
      ++drawn;
    lastKey_ = key;
  }

  TestWindow& window_;
  qint64 lastKey_ = 0;
};

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void AnimationRotationZoomAndResize() {
    auto window = StartWindow();
    Choose(window->CB3, "Wellenfläche (01)");
    window->r1->setValue(60);
    window->r2->setValue(60);
    QVERIFY(window->Timer1->isActive());
    const QSize designPanel = window->P1->size();

    const int seconds = SoakSeconds();
    const int settleMs = std::min(60, seconds / 2) * 1000;
    constexpr int kPhaseMs = 3000;
    FrameWatch watch(*window);
    watch.Resync();
    long settlingPeak = 0, settledBytes = 0, laterPeak = 0;
    int phase = 0, resizes = 0;
    const auto megabytes = [](long bytes) { return static_cast<double>(bytes) / 1e6; };
    QElapsedTimer clock;
    clock.start();
    for (qint64 nextPhase = kPhaseMs; clock.elapsed() < seconds * 1000;) {
      QTest::qWait(500);
      const long bytes = ResidentBytes();
      if (clock.elapsed() < settleMs) {
        settlingPeak = std::max(settlingPeak, bytes);
      } else {
        if (settledBytes == 0) settledBytes = bytes;
        laterPeak = std::max(laterPeak, bytes);
      }
      if (clock.elapsed() < nextPhase) continue;
      nextPhase += kPhaseMs;
      ++phase;
      // The two animations do not run together: one stops before the other
      // starts. A resize reads the settings anew, which restarts the time
      // animation, so it comes in the time animation's turn.
      const int axis = 1 + (phase - 1) / 2 % 3;
      if (phase % 2 == 1) {
        if (window->Timer1->isActive()) window->S10->click();
        window->RotationButton(axis)->click();
        QVERIFY(window->Timer2->isActive());
      } else {
        window->RotationButton(axis)->click();
        QVERIFY(!window->Timer2->isActive());
        if (window->form->isMaximized()) {
          window->form->showNormal();
        } else {
          window->form->showMaximized();
        }
        if (!window->Timer1->isActive()) window->S10->click();
        QVERIFY(window->Timer1->isActive());
      }
      (phase % 4 < 2 ? window->S1 : window->S2)->click();
      QTest::qWait(20);
      if (window->P1->size() != designPanel) ++resizes;
      if (phase % 20 == 0) {
        std::printf("soak: %lld s, resident %.2f MB, %ld frames\n", clock.elapsed() / 1000, megabytes(ResidentBytes()),
                    watch.drawn);
        std::fflush(stdout);
      }
      watch.Resync();
    }
    const long endBytes = ResidentBytes();
    std::printf("soak: %d s, %ld frames drawn, %ld missed, %d phases, %d with a larger panel\n", seconds, watch.drawn,
                watch.missed, phase, resizes);
    std::printf("soak: resident peak %.2f MB in the first %d s, then %.2f MB; %.2f MB at %d s, %.2f MB at the end\n",
                megabytes(settlingPeak), settleMs / 1000, megabytes(laterPeak), megabytes(settledBytes),
                settleMs / 1000, megabytes(endBytes));
    QCOMPARE(watch.missed, 0L);
    QVERIFY(watch.drawn > 0);
    QVERIFY(resizes > 0);
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps freed memory in quarantine, so only the plain
    // build measures memory; the sanitized one reports leaks instead.
    QVERIFY2(laterPeak - settlingPeak < 1'000'000, "resident memory grew by 1 MB or more");
#endif
  }
};

}  // namespace
}  // namespace morvanta::app

int main(int argc, char** argv) {
  // Qt Test's watchdog would end a test function after five minutes.
  qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((morvanta::app::SoakSeconds() + 120) * 1000));
  QApplication application(argc, argv);
  morvanta::app::SoakTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
