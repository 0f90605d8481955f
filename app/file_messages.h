// The messages of the "Datei" menu, in the language shown: why a file does not open, cannot
// be written, or an export has nothing to show.
#pragma once

#include <QString>

#include "catalogue/surface_file.h"

namespace morvanta::app {

// Names the file and, where the fault has one, the line.
QString SurfaceFileMessage(const QString& path, const catalogue::SurfaceFileError& error);
QString CannotWriteMessage(const QString& path);
QString UnknownFormatMessage(const QString& path);
QString NothingToExportMessage();

}  // namespace morvanta::app
