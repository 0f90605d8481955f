// The controls read into plain values, the only way the core sees them, and
// values written back into the controls.
#include "app/controls_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/combo_items.h"
#include "app/format_number.h"
#include "app/slider_panel.h"
#include "app/spin_edit.h"
#include "app/wheel_focus.h"

namespace morvanta::app {

ControlsView::ControlsView(QWidget* inputs) : QObject(inputs) {
  BuildInputs(inputs);
  BindEvents();
  // A wheel passing over "Perspektive" changed the projection.
  TakeWheelOnlyWithFocus({v1, v2, v3, v4, v5, v6, v7, v8, CB4, r1, r2, r3, r4, r5, r6, rx2}, this);
}

void ControlsView::BindEvents() {
  for (QLineEdit* edit : {e1, e2, e3}) connect(edit, &QLineEdit::textChanged, this, &ControlsView::SurfaceChanged);
  for (int n = 1; n <= 6; ++n) connect(RangeBox(n), &QComboBox::editTextChanged, this, &ControlsView::SurfaceChanged);
  for (SpinEdit* spin : {r1, r2, r3}) connect(spin, &SpinEdit::valueChanged, this, &ControlsView::SurfaceChanged);
  for (QLineEdit* edit : {e4, e5, e6}) connect(edit, &QLineEdit::textChanged, this, &ControlsView::ConstantChanged);

  for (QComboBox* box : {v7, v8, CB4}) connect(box, &QComboBox::editTextChanged, this, &ControlsView::ViewChanged);
  for (QCheckBox* check : {CB5, CB2, CB6}) connect(check, &QCheckBox::toggled, this, &ControlsView::ViewChanged);
  for (SpinEdit* spin : {r4, r5, r6}) connect(spin, &SpinEdit::valueChanged, this, &ControlsView::AnglesChanged);
  connect(rx2, &SpinEdit::valueChanged, this, &ControlsView::SpeedChanged);
  connect(CB1, &QCheckBox::toggled, this, &ControlsView::BackgroundChanged);

  // textEdited comes only from the user: texts the program sets are not typed.
  for (int n = 1; n <= 6; ++n) {
    connect(EditField(n), &QLineEdit::textEdited, this, &ControlsView::Typed);
    connect(RangeBox(n)->lineEdit(), &QLineEdit::textEdited, this, &ControlsView::Typed);
  }
}

render::ControlValues ControlsView::Read() const {
  render::ControlValues values;
  for (int n = 1; n <= 6; ++n) {
    values.edits[n - 1] = EditField(n)->text().toStdString();
    values.ranges[n - 1] = RangeBox(n)->currentText().toStdString();
    values.spins[n - 1] = SpinField(n)->value();
  }
  values.speed = rx2->value();
  values.timeIndex = L17->text().toInt();
  values.view = ReadView();
  values.blackBackground = CB1->isChecked();
  if (sliders_) values.sliders = sliders_->Ranges();
  return values;
}

render::ViewValues ControlsView::ReadView() const {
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

// In the order a load has always set them: the record's controls, then the
// view check boxes, "Ansicht" and the time step.
void ControlsView::Write(const render::ControlValues& values) {
  for (int n = 1; n <= 6; ++n) {
    EditField(n)->setText(QString::fromStdString(values.edits[n - 1]));
    // A formula longer than its field shows from its start.
    EditField(n)->setCursorPosition(0);
    RangeBox(n)->setEditText(QString::fromStdString(values.ranges[n - 1]));
    SpinField(n)->setValue(values.spins[n - 1]);
  }
  SetItemIndex(*v7, values.view.projection);
  rx2->setValue(values.speed);
  SetItemIndex(*v8, values.view.coloring);
  SetItemIndex(*CB4, values.view.colorScheme);
  CB5->setChecked(values.view.gridOff);
  CB2->setChecked(values.view.darkUnderside);
  CB1->setChecked(values.blackBackground);
  CB6->setChecked(values.view.gridOnly);
  WriteViewMenu(values.view);
  L17->setText(QString::number(values.timeIndex));
  if (sliders_) sliders_->WriteRanges(values.sliders);
}

void ControlsView::ChooseStartItems() {
  const render::ViewValues start;
  SetItemIndex(*v7, start.projection);
  SetItemIndex(*v8, start.coloring);
  SetItemIndex(*CB4, start.colorScheme);
}

void ControlsView::ShowTimeIndex(int timeIndex) {
  L17->setText(QString::number(timeIndex));
  if (sliders_) sliders_->ShowTimeIndex(timeIndex);
}

SliderPanel& ControlsView::AddSliderPanel(QWidget* parent) {
  sliders_ = new SliderPanel({e4, e5, e6}, parent);
  return *sliders_;
}

void ControlsView::ShowTimeSteps(int count, int timeIndex, bool usable) {
  if (!sliders_) return;
  sliders_->ShowTimeSteps(count, usable);
  sliders_->ShowTimeIndex(timeIndex);
}

void ControlsView::ChooseStartRanges() {
  if (sliders_) sliders_->ChooseStartRanges();
}

void ControlsView::ShowSizeFactor(double sizeFactor, int decimals) {
  shownScale_ = sizeFactor;
  shownDecimals_ = decimals;
  L9->setText(FormatNumber(sizeFactor, decimals));
  // The caption grows with its text, as far as the row leaves room.
  L9->adjustSize();
}

std::array<QLineEdit*, 3> ControlsView::FormulaFields() const { return {e1, e2, e3}; }

std::array<QWidget*, render::kNumericFields> ControlsView::NumericFields() const {
  return {v1, v4, v2, v5, v3, v6, e4, e5, e6};
}

std::array<SpinEdit*, 3> ControlsView::Angles() const { return {r4, r5, r6}; }

QWidget* ControlsView::FirstField() const { return e1; }

QLineEdit* ControlsView::EditField(int n) const { return std::array{e1, e2, e3, e4, e5, e6}.at(n - 1); }

QComboBox* ControlsView::RangeBox(int n) const { return std::array{v1, v2, v3, v4, v5, v6}.at(n - 1); }

SpinEdit* ControlsView::SpinField(int n) const { return std::array{r1, r2, r3, r4, r5, r6}.at(n - 1); }

}  // namespace morvanta::app
