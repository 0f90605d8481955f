// render --open: a surface file loaded as an example is, its faults told in
// English with the file and the line.
#pragma once

#include <stdexcept>
#include <string>

#include "cli/render_options.h"

namespace morvanta::cli {

// A file that does not open: the input cannot be drawn, exit status 1.
struct SurfaceFileRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Loads the file's surface, options and time step into the job's scene;
// throws SurfaceFileRefused "FILE:LINE: why".
void OpenSurfaceFile(const std::string& path, RenderJob& job);

// Where the text of a numeric field or of formula 0..2 (x, y, z) stands in
// the file the job opened, "FILE:LINE"; "" for a text an option gave.
std::string FilePlace(const RenderJob& job, render::NumericField field);
std::string FilePlace(const RenderJob& job, int formula);

}  // namespace morvanta::cli
