#include "render/scene.h"

namespace morvanta::render {

Scene::Scene(QSize panel, int paintThreads) : renderer(paintThreads) {
  renderer.settings.sizeFactor = kStartScale;
  ResizeDrawingPanel(panel);
}

void Scene::ResizeDrawingPanel(QSize panel) {
  imageGeometry = renderer.ResizeDrawingPanel(panel.width(), panel.height());
  changedArea = QRect(QPoint(0, 0), imageGeometry.size());
}

void Scene::ApplyRead(const ReadResult& result) {
  if (!result.timer1Interval) return;
  timer1Active = true;
  timer1Interval = *result.timer1Interval;
}

std::string Scene::ReadSceneSettings() {
  timer1Active = false;
  const ReadResult result = renderer.ReadSceneSettings(values);
  ApplyRead(result);
  return result.error;
}

void Scene::ReadAndDraw() {
  ReadSceneSettings();
  RenderScene();
}

void Scene::RenderScene() { changedArea = renderer.RenderScene(values.view); }

void Scene::AdvanceTime() {
  const TimeStep step = renderer.AdvanceTime(values.view);
  values.timeIndexCaption = std::to_string(step.timeIndex);
  changedArea = step.changed;
}

}  // namespace morvanta::render
