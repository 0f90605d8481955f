#include "app/recent_files.h"

#include <QFileInfo>

#include "app/kept_settings.h"

namespace morvanta::app {

namespace {

// Read from the settings each time, so two windows (or two runs) see each
// other's files.
const char kKey[] = "recentFiles";

}  // namespace

QStringList RecentFiles::Files() const { return KeptSettings().value(kKey).toStringList().mid(0, kMaxFiles); }

void RecentFiles::Add(const QString& path) {
  const QString file = QFileInfo(path).absoluteFilePath();
  QStringList files = Files();
  files.removeAll(file);
  files.prepend(file);
  KeptSettings().setValue(kKey, files.mid(0, kMaxFiles));
}

void RecentFiles::Remove(const QString& path) {
  QStringList files = Files();
  if (files.removeAll(QFileInfo(path).absoluteFilePath()) > 0) KeptSettings().setValue(kKey, files);
}

}  // namespace morvanta::app
