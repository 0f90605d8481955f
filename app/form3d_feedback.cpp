// What the window tells beside the picture: marks on the fields the last
// read could not take as they are, and the time step of the animation, both
// in the feedback line of the tool bar.
#include <QComboBox>
#include <QLineEdit>

#include "app/feedback_line.h"
#include "app/field_marks.h"
#include "app/form3d.h"
#include "app/input_queue.h"
#include "app/format_number.h"
#include "app/panel.h"

namespace morvanta::app {

namespace {

// Right of the speed buttons S1, S2, S10 and S4.
constexpr int kLineLeft = 120;

}  // namespace

void Tform3d::BuildFeedback() {
  feedbackLine_ = new FeedbackLine(P9, kLineLeft);
  fieldMarks_ = new FieldMarks({e1, e2, e3}, {v1, v4, v2, v5, v3, v6, e4, e5, e6}, feedbackLine_, this);
  // Only the user's edits: texts the program sets are not typed.
  const auto typed = [this] { typing_ = true; };
  inputQueue_ = new InputQueueWatch(this);
  for (int n = 1; n <= 6; ++n) {
    connect(EditField(n), &QLineEdit::textEdited, this, typed);
    connect(RangeBox(n)->lineEdit(), &QLineEdit::textEdited, this, typed);
  }
}

void Tform3d::ShowFieldMarks(std::optional<term::FaultKind> fault) {
  fieldMarks_->Show(renderer_.Formulas().Failure(), renderer_.NumericFields(), fault);
}

void Tform3d::ShowTimeStep() {
  const render::SceneSettings& settings = renderer_.Settings();
  if (!settings.valid || !settings.usesTime) return HideTimeStep();
  // The drawing left the t it drew with in the range's current value.
  feedbackLine_->SetTimeStep(QString::fromUtf8("t = %1 (Schritt %2 von %3)")
                                 .arg(FormatNumber(settings.tRange.current, 3))
                                 .arg(settings.timeIndex)
                                 .arg(settings.tRange.count));
}

void Tform3d::HideTimeStep() { feedbackLine_->SetTimeStep({}); }

}  // namespace morvanta::app
