#include "app/drawing_run.h"

#include <QWidget>
#include <utility>

#include "app/image_control.h"

namespace morvanta::app {

DrawingRun::DrawingRun(ImageControl& picture, QWidget& window) : picture_(picture), window_(window) {}

DrawingRun::~DrawingRun() {
  if (!Running()) return;
  *stop_ = true;
  run_.wait();
}

void DrawingRun::Start(Work work) {
  Stop();
  // Before the drawing starts: from now on it may move the picture's pixels.
  picture_.Hold();
  stop_ = std::make_shared<std::atomic<bool>>(false);
  const std::uint64_t run = ++runs_;
  run_ = std::async(std::launch::async, [this, run, work = std::move(work), stop = stop_] {
    Finished finished = work(formula::StopRequest(*stop));
    QMetaObject::invokeMethod(
        this, [this, run] { Collect(run); }, Qt::QueuedConnection);
    return finished;
  });
  if (run_.wait_for(kWait) == std::future_status::ready) return End(true);
  window_.setCursor(Qt::BusyCursor);
  busyShown_ = true;
}

void DrawingRun::Stop() {
  if (!Running()) return;
  *stop_ = true;
  End(false);
}

void DrawingRun::Finish() {
  if (Running()) End(true);
}

// The drawing's own report that it ended; one that Stop or Finish took
// already, or an older one, is gone.
void DrawingRun::Collect(std::uint64_t run) {
  if (run == runs_ && Running()) End(true);
}

void DrawingRun::End(bool current) {
  const Finished finished = run_.get();
  if (std::exchange(busyShown_, false)) window_.unsetCursor();
  if (current) {
    picture_.Release(std::exchange(pictureAhead_, false));
  } else if (finished.stopped) {
    // The picture is the one held.
    if (!pictureAhead_) picture_.Release(false);
  } else {
    // It ended before the stop came: the picture holds a drawing of an
    // older change, which the window does not show.
    pictureAhead_ = true;
  }
  finished.outcome(current);
}

}  // namespace morvanta::app
