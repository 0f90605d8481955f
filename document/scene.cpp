/*
 * Hands the controls' values to the renderer and keeps what each step returns: the image's
 * rectangle, the changed area and the timer's state. Loading a record or a surface sets the values
 * and the scale but leaves changedArea alone, so a read and a drawing have to follow. A drawing
 * step replaces changedArea instead of adding to it, so a caller uses it before the next step.
 */
#include "document/scene.h"

#include <utility>

#include "document/apply_record.h"
#include "document/surface_values.h"

namespace morvanta::document {

Scene::Scene(render::PixelSize panel, int paintThreads) : renderer(paintThreads) {
  renderer.SetScale(render::kStartScale);
  ResizeDrawingPanel(panel);
}

void Scene::ApplyRecord(const catalogue::ExampleRecord& record) {
  double scale = 0;
  document::ApplyRecord(record, values, scale);
  renderer.SetScale(scale);
}

void Scene::ApplySurface(const catalogue::SurfaceFile& surface) {
  double scale = 0;
  document::ApplySurface(surface, values, scale);
  renderer.SetScale(scale);
}

void Scene::ResizeDrawingPanel(render::PixelSize panel) {
  imageGeometry = renderer.ResizeDrawingPanel(panel.width, panel.height);
  changedArea = render::ChangedRegion::Of(render::WholeRect({imageGeometry.Width(), imageGeometry.Height()}));
}

void Scene::ApplyRead(const render::ReadResult& result) {
  // Both callers clear timer1Active beforehand, so a read without an interval leaves the timer off
  // and its old interval in place.
  if (!result.timer1Interval) return;
  timer1Active = true;
  timer1Interval = *result.timer1Interval;
}

std::string Scene::ReadSceneSettings() {
  timer1Active = false;
  const render::ReadResult result = renderer.ReadSceneSettings(values);
  ApplyRead(result);
  return result.error;
}

render::ReadResult Scene::ReadAndDraw() {
  timer1Active = false;
  render::Redraw redraw = renderer.ReadAndDraw(values);
  ApplyRead(redraw.read);
  changedArea = std::move(redraw.changed);
  return std::move(redraw.read);
}

void Scene::RenderScene() { changedArea = renderer.RenderScene(values.view); }

void Scene::AdvanceTime() {
  const render::TimeStep step = renderer.AdvanceTime(values.view);
  values.timeIndex = step.timeIndex;
  changedArea = step.changed;
}

}  // namespace morvanta::document
