#include "app/input_queue.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <xcb/xproto.h>

namespace morvanta::app {

InputQueueWatch::InputQueueWatch(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installNativeEventFilter(this);
  QCoreApplication::instance()->installEventFilter(this);
}

InputQueueWatch::~InputQueueWatch() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
  QCoreApplication::instance()->removeEventFilter(this);
}

bool InputQueueWatch::KeysWaiting() const { return static_cast<std::int32_t>(latestRead_ - handled_) > 0; }

// The display's events pass here as they are read, before any is handed on.
bool InputQueueWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  const int type = event->response_type & 0x7F;
  if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
    latestRead_ = static_cast<const xcb_key_press_event_t*>(message)->time;
  return false;
}

bool InputQueueWatch::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
      event->type() == QEvent::ShortcutOverride) {
    const auto time = static_cast<std::uint32_t>(static_cast<QKeyEvent*>(event)->timestamp());
    if (time != 0) handled_ = time;
  }
  return false;
}

}  // namespace morvanta::app
