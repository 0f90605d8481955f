// The window after a switch of language: the texts it keeps are translated
// again, those it puts together are made again, and every list keeps what
// was chosen in it.
#include <QComboBox>

#include "app/animation_controller.h"
#include "app/controls_view.h"
#include "app/feedback_line.h"
#include "app/field_marks.h"
#include "app/form3d.h"
#include "app/formula_reference.h"
#include "app/shown_texts.h"

namespace morvanta::app {

void Tform3d::RetranslateUi() {
  RetranslateShownTexts(*this);
  NameToolButtons();
  controls_->RetranslateUi();
  fieldMarks_->RetranslateUi();
  if (!feedbackLine_->TimeStep().isEmpty()) animation_->ShowTimeStep();
  // "-" has no example; none chosen stays so.
  const int chosen = CB3->currentIndex();
  const QVariant example = CB3->currentData();
  FillExampleNames();
  CB3->setCurrentIndex(chosen > 0 ? CB3->findData(example) : chosen);
  if (auto* reference = findChild<FormulaReference*>()) reference->RetranslateUi();
}

}  // namespace morvanta::app
