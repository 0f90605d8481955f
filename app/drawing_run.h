// Drawings beside the event loop. Most drawings end while the handler that
// started them waits, and show before it returns, as if drawn in place; one
// that outlasts the wait goes on beside the event loop, the picture held as
// it was and a busy cursor on the window, and shows when it ends, unless a
// newer change stopped it first. One drawing runs at a time, and while it
// runs the renderer is its alone: whatever else would touch the renderer
// stops it first (a newer change) or waits for it (an export).
#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>

#include "formula/stop_request.h"

class QWidget;

namespace morvanta::app {

class ImageControl;

class DrawingRun : public QObject {
 public:
  // What a drawing leaves for the window, applied on the window's thread once
  // it ended; current is false when a newer change stopped it, and its
  // picture must not show.
  using Outcome = std::function<void(bool current)>;
  struct Finished {
    bool stopped;  // the renderer gave up on the stop: its picture is as before
    Outcome outcome;
  };
  // The renderer's part, on a thread of its own; it gives up once its stop
  // is requested.
  using Work = std::function<Finished(const formula::StopRequest&)>;

  // How long a handler waits for its drawing before it returns to the event
  // loop: below this a drawing feels immediate.
  static constexpr std::chrono::milliseconds kWait{100};

  DrawingRun(ImageControl& picture, QWidget& window);
  // A drawing under way is stopped and waited for; nothing of it shows.
  ~DrawingRun() override;

  // Stops a drawing under way, then starts this one.
  void Start(Work work);
  // A newer change: a drawing under way gives up, and its outcome applies
  // without its picture.
  void Stop();
  // Waits for a drawing under way and shows it.
  void Finish();
  bool Running() const { return run_.valid(); }

 private:
  void Collect(std::uint64_t run);
  void End(bool current);

  ImageControl& picture_;
  QWidget& window_;
  std::future<Finished> run_;
  // The stop of the drawing under way, shared with its thread, which may
  // read it after the run has moved on to the next drawing.
  std::shared_ptr<std::atomic<bool>> stop_;
  std::uint64_t runs_ = 0;  // the number of the newest drawing, which alone may show
  bool busyShown_ = false;
  // A stopped drawing got as far as the renderer's picture, which the held
  // picture then no longer matches: the next drawing shown repaints it all.
  bool pictureAhead_ = false;
};

}  // namespace morvanta::app
