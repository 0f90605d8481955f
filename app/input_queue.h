// Whether more keystrokes are already waiting behind the one being handled.
//
// On X, keys are read from the display in batches and handed to the widgets
// one by one; a redraw after each key of a batch draws pictures nobody sees
// and lets the queue grow. The watch notes the time of the latest key read
// from the display and of the key being handled: when the first is later,
// more input waits. Where no key comes from a display (the offscreen
// platform, keys sent by a program), nothing ever waits.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

namespace morvanta::app {

class InputQueueWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit InputQueueWatch(QObject* parent);
  ~InputQueueWatch() override;

  bool KeysWaiting() const;
  // Every key read so far has been handled: called once the handling of a
  // batch is over, so that a key no widget took does not seem to wait on.
  void Settle() { handled_ = latestRead_; }

 protected:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // X server times in milliseconds, which wrap around after 49 days.
  std::uint32_t latestRead_ = 0;
  std::uint32_t handled_ = 0;
};

}  // namespace morvanta::app
