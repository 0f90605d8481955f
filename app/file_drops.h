// A file dropped on the window opens. Text fields would otherwise take the
// file's name as text; a drop of text still goes into them.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace morvanta::app {

class FileDrops : public QObject {
 public:
  // Watches the window and its text fields; `open` gets the dropped file.
  FileDrops(QWidget& window, std::function<void(const QString&)> open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> open_;
};

}  // namespace morvanta::app
