#include "cli/surface_input.h"

#include <chrono>
#include <iterator>

#include "catalogue/surface_file.h"
#include "document/surface_values.h"

namespace morvanta::cli {

namespace {

std::string Number(double value) { return std::to_string(static_cast<long>(value)); }

std::string Why(const catalogue::SurfaceFileError& error) {
  using E = catalogue::SurfaceFileError;
  switch (error.kind) {
    case E::kNotFound: return "no such file";
    case E::kLinkLoop: return "symbolic links that lead in a circle, to no file";
    case E::kNotReadable: return "cannot be read";
    case E::kNotAFile: return "a device or a socket, not a file";
    case E::kPipeStalled:
      return "a pipe that did not end within " + Number(std::chrono::duration<double>(catalogue::kPipeWait).count()) +
             " s";
    case E::kTooLarge:
      return "larger than " + Number(catalogue::kMaxSurfaceFileBytes >> 20) + " MB, too large for a surface file";
    case E::kNotText: return "not text: a control character or no UTF-8";
    case E::kNoHeader: return "not a surface file, whose first line begins with '['";
    case E::kMissingLine:
      return "the file ends before the " + Number(catalogue::kRecordLines) + " lines of the surface";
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
  const catalogue::ParsedSurface parsed = catalogue::ReadSurfaceFile(path, document::SurfaceFileLimits());
  if (parsed.error) {
    const std::string where = parsed.error->line > 0 ? path + ":" + std::to_string(parsed.error->line) : path;
    throw SurfaceFileRefused(where + ": " + Why(*parsed.error));
  }
  job.scene.ApplySurface(parsed.surface);
  job.openedFile = path;
  job.fieldsFromFile.fill(true);
  job.formulasFromFile.fill(true);
}

std::string FilePlace(const RenderJob& job, render::NumericField field) {
  // The record's text of each numeric field, in the order of NumericField.
  static constexpr std::string catalogue::ExampleRecord::*kFieldTexts[] = {
      &catalogue::ExampleRecord::uFrom, &catalogue::ExampleRecord::uTo,   &catalogue::ExampleRecord::vFrom,
      &catalogue::ExampleRecord::vTo,   &catalogue::ExampleRecord::tFrom, &catalogue::ExampleRecord::tTo,
      &catalogue::ExampleRecord::p,     &catalogue::ExampleRecord::q,     &catalogue::ExampleRecord::r};
  static_assert(std::size(kFieldTexts) == render::kNumericFields);
  const auto n = static_cast<std::size_t>(field);
  if (!job.fieldsFromFile[n]) return "";
  return job.openedFile + ":" + std::to_string(catalogue::RecordLine(kFieldTexts[n]) + 1);
}

std::string FilePlace(const RenderJob& job, int formula) {
  static constexpr std::string catalogue::ExampleRecord::*kFormulaTexts[] = {
      &catalogue::ExampleRecord::formulaX, &catalogue::ExampleRecord::formulaY, &catalogue::ExampleRecord::formulaZ};
  if (!job.formulasFromFile[static_cast<std::size_t>(formula)]) return "";
  return job.openedFile + ":" + std::to_string(catalogue::RecordLine(kFormulaTexts[formula]) + 1);
}

}  // namespace morvanta::cli
