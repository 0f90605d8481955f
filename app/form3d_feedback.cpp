// What the window tells beside the picture: marks on the fields the last
// read could not take as they are, in the feedback line of the tool bar,
// where the animation shows its time step.
#include "app/controls_view.h"
#include "app/feedback_line.h"
#include "app/field_marks.h"
#include "app/form3d.h"
#include "app/input_queue.h"
#include "app/panel.h"

namespace morvanta::app {

namespace {

// Right of the speed buttons S1, S2, S10 and S4.
constexpr int kLineLeft = 120;

}  // namespace

void Tform3d::BuildFeedback() {
  feedbackLine_ = new FeedbackLine(P9, kLineLeft);
  fieldMarks_ = new FieldMarks(controls_->FormulaFields(), controls_->NumericFields(), feedbackLine_, this);
  inputQueue_ = new InputQueueWatch(this);
}

void Tform3d::ShowFieldMarks(std::optional<term::FaultKind> fault) {
  fieldMarks_->Show(renderer_.Formulas().Failure(), renderer_.NumericFields(), fault);
}

}  // namespace morvanta::app
