// What the window tells beside the picture: marks on the fields the last
// read could not take as they are, in the feedback line of the tool bar,
// where the animation shows its time step; a note on a picture the fields no
// longer draw; and the example the surface still is.
#include "app/controls_view.h"
#include "app/example_name.h"
#include "app/feedback_line.h"
#include "app/field_marks.h"
#include "app/form3d.h"
#include "app/image_control.h"
#include "app/input_queue.h"
#include "app/panel.h"
#include "app/stale_picture_note.h"

namespace morvanta::app {

namespace {

// Right of the speed buttons S1, S2, S10 and S4.
constexpr int kLineLeft = 120;

}  // namespace

void Tform3d::BuildFeedback() {
  feedbackLine_ = new FeedbackLine(P9, kLineLeft);
  fieldMarks_ = new FieldMarks(controls_->FormulaFields(), controls_->NumericFields(), feedbackLine_, this);
  inputQueue_ = new InputQueueWatch(this);
  staleNote_ = new StalePictureNote(MalP);
  exampleName_ = new ExampleName(*CB3);
}

void Tform3d::ShowReadOutcome(std::optional<term::FaultKind> fault) {
  fieldMarks_->Show(renderer_.Formulas().Failure(), renderer_.NumericFields(), fault);
  staleNote_->Follow(renderer_);
  exampleName_->Follow(ControlsNow());
}

}  // namespace morvanta::app
