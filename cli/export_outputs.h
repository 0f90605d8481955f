// The render outputs beside the picture: vector drawings, the animation and
// meshes, written by the export library from what the scene drew last.
#pragma once

#include "render/scene.h"

class QIODevice;

namespace morvanta::cli {

bool WriteSvg(const render::Scene& scene, QIODevice& device);
bool WritePdf(const render::Scene& scene, QIODevice& device);
// Draws the frames one by one with a progress line on stderr.
bool WriteGif(const render::Scene& scene, QIODevice& device);
bool WriteObj(const render::Scene& scene, QIODevice& device);
bool WriteStl(const render::Scene& scene, QIODevice& device);
bool WritePly(const render::Scene& scene, QIODevice& device);

}  // namespace morvanta::cli
