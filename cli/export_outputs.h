// The render outputs beside the picture: vector drawings, the animation and
// meshes, written by the export library from what the scene drew last.
#pragma once

#include "cli/output_options.h"
#include "document/scene.h"

class QIODevice;

namespace morvanta::cli {

bool WriteSvg(const document::Scene& scene, const OutputOptions& options, QIODevice& device);
bool WritePdf(const document::Scene& scene, const OutputOptions& options, QIODevice& device);
// Draws the frames one by one with a progress line on stderr, unless quiet.
bool WriteGif(const document::Scene& scene, const OutputOptions& options, QIODevice& device);
bool WriteObj(const document::Scene& scene, const OutputOptions& options, QIODevice& device);
bool WriteStl(const document::Scene& scene, const OutputOptions& options, QIODevice& device);
bool WritePly(const document::Scene& scene, const OutputOptions& options, QIODevice& device);
// The sampled grid, a row per point.
bool WriteCsv(const document::Scene& scene, const OutputOptions& options, QIODevice& device);
bool WriteJson(const document::Scene& scene, const OutputOptions& options, QIODevice& device);

}  // namespace morvanta::cli
