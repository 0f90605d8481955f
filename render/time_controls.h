// The rules of the time animation's two controls, for every front end that
// runs it on a timer of its own: "Simulation" (F2) starts or stops it,
// "Einzelschritt" (Space) stops it and shows one step more. The front end
// keeps its timer and its picture; the rules set the renderer's time index
// and say what the front end does next.
#pragma once

namespace morvanta::render {

class Renderer;

// What a press of "Simulation" asks of the front end.
enum class TimeToggle {
  kNone,     // the surface does not move in time: nothing runs
  kStop,     // the timer stops; the picture stays, the next start goes on from step 0
  kStart,    // the timer starts
  kRestart,  // from the last step: show step 0 (the time index is 0 now), then start the timer
};

// running: whether the front end's timer runs now.
TimeToggle ToggleTime(Renderer& renderer, bool running);

// "Einzelschritt": the front end stops its timer, then shows one step more
// (Renderer::AdvanceTime) when this says so.
bool SingleStepAdvances(const Renderer& renderer);

}  // namespace morvanta::render
