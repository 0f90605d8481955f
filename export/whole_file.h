// A file written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

namespace morvanta::exports {

// Writes the bytes to a temporary file beside `path` and renames it to
// `path` once everything is written, so a failed write (a folder that cannot
// be written, a full disk) leaves any earlier file untouched and no
// truncated one behind. Returns whether the file was written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace morvanta::exports
