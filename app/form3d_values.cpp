// The controls read into plain values, the only way the core sees them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/combo_items.h"
#include "app/form3d.h"
#include "app/spin_edit.h"

namespace morvanta::app {

render::ControlValues Tform3d::ControlsNow() const {
  render::ControlValues values;
  for (int n = 1; n <= 6; ++n) {
    values.edits[n - 1] = EditField(n)->text().toStdString();
    values.ranges[n - 1] = RangeBox(n)->currentText().toStdString();
    values.spins[n - 1] = SpinField(n)->value();
  }
  values.speed = rx2->value();
  values.timeIndex = L17->text().toInt();
  values.view = ViewNow();
  values.blackBackground = CB1->isChecked();
  return values;
}

render::ViewValues Tform3d::ViewNow() const {
  render::ViewValues view;
  view.projection = ItemIndex(*v7);
  view.coloring = ItemIndex(*v8);
  view.colorScheme = ItemIndex(*CB4);
  view.gridOff = CB5->isChecked();
  view.darkUnderside = CB2->isChecked();
  view.gridOnly = CB6->isChecked();
  ReadViewMenu(view);
  return view;
}

}  // namespace morvanta::app
