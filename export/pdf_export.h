// A drawing as a one-page PDF document, one point per pixel of the picture.
#pragma once

#include <QByteArray>
#include <string_view>

#include "render/shown_scene.h"

namespace morvanta::exports {

// The title names the surface.
QByteArray PdfOf(const render::FacetDrawing& drawing, std::string_view title = {});

}  // namespace morvanta::exports
