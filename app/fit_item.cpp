// "Einpassen" in "Steuerung": the scale chosen so that the current frame
// fills the drawing, shown and drawn as the zoom commands show and draw theirs.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "app/drawing_run.h"
#include "app/form3d.h"
#include "app/image_control.h"
#include "app/shown_texts.h"

namespace morvanta::app {

void Tform3d::AddFitItem() {
  QMenu* M23 = menuBar()->findChild<QMenu*>("M23");
  M15 = Showing(M23->addAction(QString()), "text", "FitItem", QT_TRANSLATE_NOOP("FitItem", "Einpassen"));
  M15->setObjectName("M15");
  connect(M15, &QAction::triggered, this, &Tform3d::Einpassen);
}

void Tform3d::Einpassen() {
  drawing_->Stop();
  const std::array<int, 1> currentFrame = {renderer_.Settings().timeIndex};
  const std::optional<double> scale = renderer_.FitScale(ViewNow(), currentFrame);
  // After a failed read there is no surface to fit, and a zoom would draw nothing.
  if (!scale) return;
  renderer_.SetScale(*scale);
  ShowSizeFactor(1);
  DrawFromLastRead();
}

}  // namespace morvanta::app
