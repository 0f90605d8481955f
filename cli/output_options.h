// What render's options ask of the files beyond the drawing itself.
#pragma once

#include "export/animation_export.h"
#include "export/mesh_options.h"
#include "export/picture_export.h"

namespace morvanta::cli {

struct OutputOptions {
  exports::PictureBackground background;  // the PNG's; a colour is already the drawing's
  exports::AnimationOptions animation;    // the GIF's frames and delay
  bool quiet = false;                     // no progress on stderr
  exports::MeshOptions mesh;              // the meshes' grid and thickness
};

}  // namespace morvanta::cli
