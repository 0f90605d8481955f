// What the surface-file tests start from: an example record as a file's
// text, and the limits the window's controls set.
#pragma once

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/surface_file.h"
#include "document/surface_values.h"

namespace morvanta::catalogue {

inline const SurfaceLimits kLimits = document::SurfaceFileLimits();

// The lines of record n as the catalogue holds them, one text.
inline std::string RecordText(int n) {
  std::string text;
  for (const std::string& line : ExampleRecordLines(n)) text += line + '\n';
  return text;
}

}  // namespace morvanta::catalogue
