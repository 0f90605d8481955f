// The core without a window, as morvanta-cli, the tests, the fuzz targets and
// the benchmarks drive it: the controls' values, the renderer, and what the
// window would make of the renderer's results (Timer1, the image control's
// place, the area repainted). It starts as the window does: the start-up
// values and scale on the given drawing panel.
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <string>

#include "render/control_values.h"
#include "render/renderer.h"

namespace morvanta::render {

class Scene {
 public:
  explicit Scene(QSize panel = kDesignPanel, int paintThreads = BandWorkers::Cores());

  // The renderer's steps on the values, their results applied below.
  void ResizeDrawingPanel(QSize panel);
  std::string ReadSceneSettings();  // returns the compiler's error text or ""
  void ReadAndDraw();               // a read, then a drawing when it succeeded
  void RenderScene();
  void AdvanceTime();  // the new time index goes to the caption

  ControlValues values;
  Renderer renderer;
  bool timer1Active = false;
  int timer1Interval = 10;  // the window's Timer1 is made with 10 ms
  QRect imageGeometry;      // the image control within the drawing panel
  QRegion changedArea;      // where the last step changed the picture

 private:
  void ApplyRead(const ReadResult& result);
};

}  // namespace morvanta::render
