#include "cli/surface_input.h"

#include "catalogue/surface_file.h"
#include "render/surface_values.h"

namespace morvanta::cli {

namespace {

std::string Number(double value) { return std::to_string(static_cast<long>(value)); }

std::string Why(const catalogue::SurfaceFileError& error) {
  using E = catalogue::SurfaceFileError;
  switch (error.kind) {
    case E::kNotFound: return "no such file";
    case E::kNotReadable: return "cannot be read";
    case E::kTooLarge: return "larger than 1 MB, too large for a surface file";
    case E::kNotText: return "not text: a control character or no UTF-8";
    case E::kNoHeader: return "not a surface file, whose first line begins with '['";
    case E::kMissingLine: return "the file ends before the 24 lines of the surface";
    case E::kNotANumber: return "not a number";
    case E::kNotAnInteger: return "not a whole number";
    case E::kOutOfRange: return "takes a whole number from " + Number(error.low) + " to " + Number(error.high);
    case E::kAngleOutOfRange: return "takes a number from " + Number(error.low) + " to " + Number(error.high);
    case E::kNotPositive: return "the scale must be above 0";
    case E::kNotAnEntry: return "after the surface only 'key = value' lines follow";
    case E::kUnknownKey: return "no such key";
    case E::kRepeatedKey: return "the key was given before";
    case E::kNotYesOrNo: return "takes 'ja' or 'nein'";
  }
  return "cannot be read";
}

}  // namespace

void OpenSurfaceFile(const std::string& path, RenderJob& job) {
  const catalogue::ParsedSurface parsed = catalogue::ReadSurfaceFile(path, render::SurfaceFileLimits());
  if (parsed.error) {
    const std::string where = parsed.error->line > 0 ? path + ":" + std::to_string(parsed.error->line) : path;
    throw SurfaceFileRefused(where + ": " + Why(*parsed.error));
  }
  render::ApplySurface(parsed.surface, job.scene.values, job.scene.renderer.settings);
}

}  // namespace morvanta::cli
