// "Zuletzt geöffnet": the last files opened or saved, newest first, kept
// between runs. They are the only setting the program keeps; nothing is
// written before the first file is opened or saved.
#pragma once

#include <QString>
#include <QStringList>

namespace morvanta::app {

class RecentFiles {
 public:
  static constexpr int kMaxFiles = 8;

  QStringList Files() const;
  // To the front of the list, once, the oldest dropped beyond kMaxFiles.
  void Add(const QString& path);
  void Remove(const QString& path);
};

}  // namespace morvanta::app
