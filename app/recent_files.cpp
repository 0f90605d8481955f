#include "app/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace morvanta::app {

namespace {

// The user's settings file of the program; read each time, so two windows
// (or two runs) see each other's files.
QSettings Settings() { return QSettings("Morvanta", "morvanta"); }

const char kKey[] = "recentFiles";

}  // namespace

QStringList RecentFiles::Files() const { return Settings().value(kKey).toStringList().mid(0, kMaxFiles); }

void RecentFiles::Add(const QString& path) {
  const QString file = QFileInfo(path).absoluteFilePath();
  QStringList files = Files();
  files.removeAll(file);
  files.prepend(file);
  Settings().setValue(kKey, files.mid(0, kMaxFiles));
}

void RecentFiles::Remove(const QString& path) {
  QStringList files = Files();
  if (files.removeAll(QFileInfo(path).absoluteFilePath()) > 0) Settings().setValue(kKey, files);
}

}  // namespace morvanta::app
