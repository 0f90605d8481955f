// The core without a window, as morvanta-cli, the tests, the fuzz targets and
// the benchmarks drive it: the controls' values, the renderer, and what the
// window would make of the renderer's results (Timer1, the image control's
// place, the area repainted). It starts as the window does: the start-up
// values and scale on the given drawing panel.
#pragma once

#include <string>

#include "catalogue/record.h"
#include "catalogue/surface_file.h"

#include "render/changed_region.h"
#include "render/control_values.h"
#include "render/pixel_view.h"
#include "render/renderer.h"

namespace morvanta::document {

class Scene {
 public:
  explicit Scene(render::PixelSize panel = render::kDesignPanel, int paintThreads = render::BandWorkers::Cores());

  // A record or a surface file put into the values and the scale, as the
  // window loads them (ApplyRecord, ApplySurface).
  void ApplyRecord(const catalogue::ExampleRecord& record);
  void ApplySurface(const catalogue::SurfaceFile& surface);

  // The renderer's steps on the values, their results applied below.
  void ResizeDrawingPanel(render::PixelSize panel);
  std::string ReadSceneSettings();   // returns the compiler's error text or ""
  render::ReadResult ReadAndDraw();  // a read, then a drawing when it succeeded
  void RenderScene();
  void AdvanceTime();  // the new time index goes to the values, as to the caption L17

  render::ControlValues values;
  render::Renderer renderer;
  bool timer1Active = false;
  int timer1Interval = 10;            // the window's Timer1 is made with 10 ms
  render::PixelRect imageGeometry;    // the image control within the drawing panel
  render::ChangedRegion changedArea;  // where the last step changed the picture

 private:
  void ApplyRead(const render::ReadResult& result);
};

}  // namespace morvanta::document
