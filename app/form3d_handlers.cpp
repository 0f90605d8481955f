// The redraw triggers: a change reads all settings and draws (StaS), makes a
// new bitmap first (NeuG), or only redraws from the last read (NeW, S1C).
#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <optional>
#include <utility>

#include "app/animation_controller.h"
#include "app/controls_view.h"
#include "app/drawing_run.h"
#include "app/field_marks.h"
#include "app/file_actions.h"
#include "app/form3d.h"
#include "app/image_control.h"
#include "app/input_queue.h"
#include "app/open_list.h"
#include "app/panel.h"
#include "render/control_steps.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::app {

void Tform3d::FormShow() {
  animation_->ForgetRotationAxis();
  FillExampleNames();
  // The bitmap exists already: laying out the drawing panel made it (NeuG).
  controls_->ChooseStartItems();
  renderer_.SetScale(render::kStartScale);
  updatingControls = false;
  // The formula fields are empty: the read fails and the area stays blank.
  StaS();
  files_->KeepSurface();
  history_.Reset(StateNow());
}

void Tform3d::StaS() {
  const bool typed = std::exchange(typing_, false);
  if (updatingControls) return;
  if (typed && inputQueue_->KeysWaiting()) return ReadAfterWaitingKeys();
  readDue_ = false;
  drawing_->Stop();
  animation_->StopTime();
  drawing_->Start([this, typed, values = ControlsNow()](const formula::StopRequest& stop) -> DrawingRun::Finished {
    try {
      // Draws nothing when the read failed.
      const render::Redraw redraw = renderer_.ReadAndDraw(values, stop);
      return {redraw.stopped, [this, redraw, typed](bool current) { ShowRead(redraw, {}, typed, current); }};
    } catch (const term::TermFault& caught) {
      // The read stopped half-way and left valid false, so nothing draws from
      // the half-read settings until a read succeeds.
      return {true, [this, typed, fault = caught.Kind()](bool current) { ShowRead({}, fault, typed, current); }};
    }
  });
}

void Tform3d::ShowRead(const render::Redraw& redraw, std::optional<term::FaultKind> fault, bool typed, bool current) {
  if (!fault) {
    if (redraw.read.timer1Interval) animation_->RunTime(*redraw.read.timer1Interval);
    if (current) MalP->ShowChanged(redraw.changed);
  }
  ShowReadOutcome(fault);
  animation_->ShowTimeStep();
  const render::SceneSettings& settings = renderer_.Settings();
  controls_->ShowTimeSteps(settings.tRange.count, settings.timeIndex, settings.valid && settings.usesTime);
  // While the user types, the field's mark says it: a message box would take
  // the next keystrokes. A read a newer change overtook has nothing to say.
  if (fault && !typed && current) QMessageBox::critical(this, windowTitle(), FaultSentence(*fault));
}

void Tform3d::DrawFromLastRead() {
  drawing_->Start([this, view = ViewNow()](const formula::StopRequest& stop) -> DrawingRun::Finished {
    const std::optional<render::ChangedRegion> changed = renderer_.RenderScene(view, stop);
    return {!changed, [this, changed](bool current) {
              if (current && changed) MalP->ShowChanged(*changed);
            }};
  });
}

// Runs once the keys read with the present one are handled: the last of
// them may have been a release or a key that changed nothing.
void Tform3d::ReadAfterWaitingKeys() {
  if (std::exchange(readDue_, true)) return;
  QTimer::singleShot(0, this, [this] {
    if (!readDue_) return;
    typing_ = true;
    inputQueue_->Settle();
    StaS();
  });
}

void Tform3d::NeuG() {
  drawing_->Stop();
  const double ratio = P1->devicePixelRatioF();
  MalP->setGeometry(render_qt::RectOf(renderer_.ResizeDrawingPanel(P1->width(), P1->height(), ratio)));
  MalP->SetPixelRatio(ratio);
  // The picture is gone: the panel shows until the read below draws.
  MalP->update();
  StaS();
}

void Tform3d::NeW() { DrawFromLastRead(); }

void Tform3d::NewAngles() {
  drawing_->Stop();
  renderer_.ReadAngles(ControlsNow());
  DrawFromLastRead();
}

void Tform3d::CB1C(bool black) {
  // The panel shows in the border around the image; the read takes the
  // picture's background from the check box.
  P1->SetColor(black ? Qt::black : Qt::white);
  StaS();
}

void Tform3d::S1C(QObject* Sender) {
  drawing_->Stop();
  double sizeFactor = renderer_.Settings().sizeFactor;
  if (Sender == S2 || Sender == M14) sizeFactor /= render::kZoomStep;
  if (Sender == S1 || Sender == M13) sizeFactor *= render::kZoomStep;
  renderer_.SetScale(sizeFactor);
  ShowSizeFactor(1);
  DrawFromLastRead();
}

void Tform3d::ShowSizeFactor(int decimals) {
  controls_->ShowSizeFactor(renderer_.Settings().sizeFactor, decimals);
  files_->ShowTitle();
  RecordStep();
}

// Esc in an open drop-down list closes only the list.
void Tform3d::S27C() {
  if (!CloseOpenList(*this)) close();
}

}  // namespace morvanta::app
