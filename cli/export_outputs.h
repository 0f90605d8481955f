// The render outputs beside the picture: vector drawings, the animation and
// meshes, written by the export library from what the scene drew last.
#pragma once

#include "document/scene.h"

class QIODevice;

namespace morvanta::cli {

bool WriteSvg(const document::Scene& scene, QIODevice& device);
bool WritePdf(const document::Scene& scene, QIODevice& device);
// Draws the frames one by one with a progress line on stderr.
bool WriteGif(const document::Scene& scene, QIODevice& device);
bool WriteObj(const document::Scene& scene, QIODevice& device);
bool WriteStl(const document::Scene& scene, QIODevice& device);
bool WritePly(const document::Scene& scene, QIODevice& device);

}  // namespace morvanta::cli
