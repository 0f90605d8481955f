// A drawing as a one-page PDF document, one point per pixel of the picture.
#pragma once

#include <QByteArray>

#include "render/shown_scene.h"

namespace morvanta::exports {

QByteArray PdfOf(const render::FacetDrawing& drawing);

}  // namespace morvanta::exports
