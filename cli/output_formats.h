// The files render writes, chosen by the output's extension. A new format is
// one entry of kOutputFormats and its writer.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/output_options.h"
#include "document/scene.h"

class QIODevice;

namespace morvanta::cli {

struct OutputFormat {
  std::string_view extension;    // ".png", matched ignoring case
  std::string_view description;  // for render --help
  // Writes what the scene drew last; false when the device refused.
  bool (*write)(const document::Scene& scene, const OutputOptions& options, QIODevice& device);
};

std::span<const OutputFormat> OutputFormats();

// The format of a path by its extension; the first format for "-", which
// stands for standard output. Throws UsageError for an unknown extension.
const OutputFormat& FormatOf(std::string_view path);

// Writes to the path ("-" for standard output) whole or not at all, as
// exports::ReplaceFile does; throws std::runtime_error "cannot write PATH:
// REASON", with the system's reason.
void WriteOutput(const document::Scene& scene, const std::string& path, const OutputOptions& options = {});

}  // namespace morvanta::cli
