// "Rückgängig" and "Wiederherstellen": one history for the whole surface,
// each step the controls' values and the scale after one change. Typing on
// in the field typed last changes that step instead of adding one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "catalogue/surface_file.h"
#include "render/control_values.h"

namespace morvanta::app {

struct SurfaceState {
  render::ControlValues values;
  catalogue::SurfaceFile surface;  // what a file would hold, the scale with it: equal surfaces are one state
};

class UndoHistory {
 public:
  // Older steps are forgotten: the history stays small however long the
  // program runs.
  static constexpr std::size_t kMaxSteps = 200;

  // The state the history starts from; nothing to undo.
  void Reset(SurfaceState start);
  // The state after a change. `mergeKey` names what makes a step of many
  // changes (the field typed into, the drag on the picture), 0 for a step
  // of its own; a state equal to the present one is no change.
  void Record(SurfaceState state, std::uintptr_t mergeKey);
  // The state to show, or nothing at either end.
  std::optional<SurfaceState> Undo();
  std::optional<SurfaceState> Redo();
  bool CanUndo() const { return present_ > 0; }
  bool CanRedo() const { return present_ + 1 < steps_.size(); }

 private:
  std::vector<SurfaceState> steps_;
  std::size_t present_ = 0;
  std::uintptr_t mergeKey_ = 0;  // of the present step
};

}  // namespace morvanta::app
