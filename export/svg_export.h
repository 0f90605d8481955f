// A drawing as an SVG document of the picture's size in pixels.
#pragma once

#include <QByteArray>

#include "render/shown_scene.h"

namespace morvanta::exports {

QByteArray SvgOf(const render::FacetDrawing& drawing);

}  // namespace morvanta::exports
