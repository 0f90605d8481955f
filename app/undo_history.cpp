#include "app/undo_history.h"

#include <utility>

namespace morvanta::app {

void UndoHistory::Reset(SurfaceState start) {
  steps_.assign(1, std::move(start));
  present_ = 0;
  mergeKey_ = 0;
}

// The time step moves by itself while the animation runs: it is no change.
void UndoHistory::Record(SurfaceState state, std::uintptr_t mergeKey) {
  if (steps_.empty()) return Reset(std::move(state));
  catalogue::SurfaceFile now = state.surface;
  now.timeStep = steps_[present_].surface.timeStep;
  if (now == steps_[present_].surface) return;
  // A change after an undo starts anew from there: what was undone is gone.
  steps_.resize(present_ + 1);
  if (mergeKey != 0 && mergeKey == mergeKey_ && present_ > 0) {
    steps_[present_] = std::move(state);
  } else {
    steps_.push_back(std::move(state));
    ++present_;
    if (steps_.size() > kMaxSteps) {
      steps_.erase(steps_.begin());
      --present_;
    }
  }
  mergeKey_ = mergeKey;
}

std::optional<SurfaceState> UndoHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  mergeKey_ = 0;
  return steps_[--present_];
}

std::optional<SurfaceState> UndoHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  mergeKey_ = 0;
  return steps_[++present_];
}

}  // namespace morvanta::app
