// The render outputs beside the picture: vector drawings, the animation and
// meshes, written by the export library from what the scene drew last.
#pragma once

#include "cli/output_options.h"
#include "render/scene.h"

class QIODevice;

namespace morvanta::cli {

bool WriteSvg(const render::Scene& scene, const OutputOptions& options, QIODevice& device);
bool WritePdf(const render::Scene& scene, const OutputOptions& options, QIODevice& device);
// Draws the frames one by one with a progress line on stderr, unless quiet.
bool WriteGif(const render::Scene& scene, const OutputOptions& options, QIODevice& device);
bool WriteObj(const render::Scene& scene, const OutputOptions& options, QIODevice& device);
bool WriteStl(const render::Scene& scene, const OutputOptions& options, QIODevice& device);
bool WritePly(const render::Scene& scene, const OutputOptions& options, QIODevice& device);
// The sampled grid, a row per point.
bool WriteCsv(const render::Scene& scene, const OutputOptions& options, QIODevice& device);
bool WriteJson(const render::Scene& scene, const OutputOptions& options, QIODevice& device);

}  // namespace morvanta::cli
