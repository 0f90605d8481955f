/*
 * Couples the three constant fields and the time step to sliders, in both directions. A field's
 * text is the value that counts: moving a slider writes text into the field, and a change of the
 * text from elsewhere places the slider again. Between the two stands the row's scale, taken from
 * the field's value or from the range fields and handed to the slider by ShowScale. Code that
 * places a slider blocks its signals, except PlayTick, whose steps run through the same handlers
 * as a drag. The time row has no field and no range: its moves leave as signals, its place comes
 * in through ShowTimeSteps and ShowTimeIndex.
 */
#include "app/slider_panel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "app/format_number.h"
#include "app/frame_pacing.h"
#include "app/glyphs.h"
#include "app/shown_texts.h"

namespace morvanta::app {

namespace {

// The time row's index, right after the constants, so a loop up to kConstants leaves it out.
constexpr int kTime = SliderPanel::kConstants;
constexpr int kRangeFieldWidth = 64;

// Fields and bounds are read the same way; nullopt means the text gives no number just now, as
// happens halfway through typing.
std::optional<double> TermValue(term::TermInterpreter& terms, const QString& text) {
  return document::SliderNumber(terms, text.toStdString());
}

}  // namespace

SliderPanel::SliderPanel(const std::array<QLineEdit*, kConstants>& fields, QWidget* parent)
    : QWidget(parent), fields_(fields) {
  setObjectName("SliderPanel");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 6, 6, 6);
  for (const auto& [k, name] : {std::pair{0, "p"}, {1, "q"}, {2, "r"}, {kTime, "t"}}) BuildRow(k, name);
  column->addStretch();
  play_ = new QTimer(this);
  play_->setObjectName("SliderPlayTimer");
  play_->setTimerType(Qt::PreciseTimer);
  connect(play_, &QTimer::timeout, this, &SliderPanel::PlayTick);
  for (int k = 0; k < kConstants; ++k) {
    connect(fields_[k], &QLineEdit::textChanged, this, [this, k] {
      // Any change but WriteField's own moves the slider; the label follows in both cases.
      if (!writingField_) FollowField(k);
      ShowValue(k);
    });
    ChooseStartRange(k);
  }
  ShowTimeSteps(0, false);
}

void SliderPanel::BuildRow(int k, const char* name) {
  Row& row = rows_[k];
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 4, 0, 8);
  static_cast<QVBoxLayout*>(layout())->addLayout(grid);
  auto* caption = new QLabel(QString("<b>%1</b>").arg(name), this);
  row.value = new QLabel(this);
  row.value->setObjectName(QString("SliderValue_%1").arg(name));
  row.play = new QToolButton(this);
  row.play->setObjectName(QString("SliderPlay_%1").arg(name));
  row.play->setCheckable(true);
  row.play->setAutoRaise(true);
  row.play->setIcon(FilmGlyph(k == kTime ? Qt::magenta : Qt::green));
  Showing(row.play, "toolTip", "SliderPanel", QT_TRANSLATE_NOOP("SliderPanel", "Hin und her laufen lassen"));
  connect(row.play, &QToolButton::toggled, this, &SliderPanel::UpdateTimer);
  row.slider = new QSlider(Qt::Horizontal, this);
  row.slider->setObjectName(QString("Slider_%1").arg(name));
  row.slider->setFocusPolicy(Qt::StrongFocus);
  grid->addWidget(caption, 0, 0);
  grid->addWidget(row.value, 0, 1, 1, 4);
  grid->addWidget(row.play, 0, 5, Qt::AlignRight);
  grid->addWidget(row.slider, 1, 0, 1, 6);
  // The time row ends here with from, to and steps still null, so code running over all four rows
  // may touch only its slider, label and play button.
  if (k == kTime) {
    connect(row.slider, &QSlider::valueChanged, this, &SliderPanel::TimeStepChosen);
    connect(row.slider, &QSlider::sliderPressed, this, &SliderPanel::TimeSliderPressed);
    connect(row.slider, &QSlider::sliderReleased, this, &SliderPanel::TimeSliderReleased);
    return;
  }
  connect(row.slider, &QSlider::valueChanged, this, [this, k](int position) { WriteField(k, position); });
  row.from = new QLineEdit(this);
  row.to = new QLineEdit(this);
  row.steps = new QSpinBox(this);
  row.steps->setRange(1, render::kMostSliderSteps);
  row.from->setObjectName(QString("SliderFrom_%1").arg(name));
  row.to->setObjectName(QString("SliderTo_%1").arg(name));
  row.steps->setObjectName(QString("SliderSteps_%1").arg(name));
  for (QLineEdit* bound : {row.from, row.to}) {
    bound->setFixedWidth(kRangeFieldWidth);
    // textEdited comes from typing only, so the setText calls that fill in a start range do not
    // mark it as the user's.
    connect(bound, &QLineEdit::textEdited, this, [this, k, bound] {
      emit StepKey(bound);
      ReadRange(k);
    });
  }
  // Connected after setRange, which lifts the spin box from its default 0 to 1; that signal would
  // otherwise count as a range the user set.
  connect(row.steps, &QSpinBox::valueChanged, this, [this, k] {
    emit StepKey(rows_[k].steps);
    ReadRange(k);
  });
  grid->addWidget(Showing(new QLabel(this), "text", "SliderPanel", QT_TRANSLATE_NOOP("SliderPanel", "von")), 2, 0);
  grid->addWidget(row.from, 2, 1);
  grid->addWidget(Showing(new QLabel(this), "text", "SliderPanel", QT_TRANSLATE_NOOP("SliderPanel", "bis")), 2, 2);
  grid->addWidget(row.to, 2, 3);
  grid->addWidget(Showing(new QLabel(this), "text", "SliderPanel", QT_TRANSLATE_NOOP("SliderPanel", "Schritte")), 3, 0,
                  1, 3);
  grid->addWidget(row.steps, 3, 3);
}

std::array<render::SliderRange, SliderPanel::kConstants> SliderPanel::Ranges() const {
  std::array<render::SliderRange, kConstants> ranges;
  // A row not set stays a default SliderRange, which WriteRanges in turn takes as "not set".
  for (int k = 0; k < kConstants; ++k)
    if (rows_[k].set)
      ranges[k] = {rows_[k].from->text().toStdString(), rows_[k].to->text().toStdString(), rows_[k].steps->value()};
  return ranges;
}

void SliderPanel::WriteRanges(const std::array<render::SliderRange, kConstants>& ranges) {
  for (int k = 0; k < kConstants; ++k) {
    const render::SliderRange& range = ranges[k];
    Row& row = rows_[k];
    row.set = range != render::SliderRange{};
    if (!row.set) continue;
    // Otherwise the next showEvent would put a start range over the one given here.
    row.stale = false;
    // What a file leaves out of a range is the start range's.
    const document::SliderScale start = StartScaleOf(k);
    {
      // Keeps setValue from emitting StepKey and reading the range an extra time; the ReadRange
      // below does it once. It takes the step count back from the spin box, so a count beyond its
      // limits arrives clamped.
      const QSignalBlocker quiet(row.steps);
      row.from->setText(range.from.empty() ? FormatExact(start.from) : QString::fromStdString(range.from));
      row.to->setText(range.to.empty() ? FormatExact(start.to) : QString::fromStdString(range.to));
      row.steps->setValue(range.steps > 0 ? range.steps : start.steps);
    }
    ReadRange(k);
  }
}

void SliderPanel::ChooseStartRanges() {
  for (int k = 0; k < kConstants; ++k) {
    if (rows_[k].set) continue;
    rows_[k].stale = true;
    if (isVisible()) ChooseStartRange(k);
  }
}

void SliderPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  for (int k = 0; k < kConstants; ++k)
    if (rows_[k].stale) ChooseStartRange(k);
}

document::SliderScale SliderPanel::StartScaleOf(int k) {
  // A field that does not read gets the start range of 0.
  return document::StartScale(TermValue(terms_, fields_[k]->text()).value_or(0));
}

void SliderPanel::ChooseStartRange(int k) {
  Row& row = rows_[k];
  row.scale = StartScaleOf(k);
  row.set = false;
  row.stale = false;
  {
    // The spin box's valueChanged would run ReadRange, which sets row.set and emits RangeChanged,
    // and the start range would pass for one the user chose.
    const QSignalBlocker quiet(row.steps);
    row.from->setText(FormatExact(row.scale.from));
    row.to->setText(FormatExact(row.scale.to));
    row.steps->setValue(row.scale.steps);
  }
  ShowScale(k);
}

void SliderPanel::ReadRange(int k) {
  Row& row = rows_[k];
  // Set even while a bound does not read: Ranges() then hands out the text as typed, and the scale
  // keeps its last good values.
  row.set = true;
  const std::optional<double> from = TermValue(terms_, row.from->text());
  const std::optional<double> to = TermValue(terms_, row.to->text());
  // A bound that does not read leaves the slider standing until it does.
  row.slider->setEnabled(from && to);
  if (from && to) {
    row.scale = {*from, *to, row.steps->value()};
    ShowScale(k);
  }
  emit RangeChanged();
}

void SliderPanel::ShowScale(int k) {
  Row& row = rows_[k];
  {
    // A smaller range clamps the slider's value; unblocked, that would reach WriteField and
    // overwrite the constant. The range must also be in place before FollowField, whose setValue
    // is clamped to it.
    const QSignalBlocker quiet(row.slider);
    row.slider->setRange(0, row.scale.steps);
    // A tenth of the range, but at least 1: 200 steps give 20, while 7 / 10 is 0 and becomes 1.
    row.slider->setPageStep(std::max(1, row.scale.steps / 10));
  }
  row.slider->setEnabled(true);
  FollowField(k);
  ShowValue(k);
}

void SliderPanel::FollowField(int k) {
  const std::optional<double> value = TermValue(terms_, fields_[k]->text());
  // While the text does not read, the slider stays where it is.
  if (!value) return;
  // Unblocked, the move would come back through WriteField and replace what the user typed,
  // perhaps a term, with the number of the nearest slider position.
  const QSignalBlocker quiet(rows_[k].slider);
  rows_[k].slider->setValue(rows_[k].scale.PositionOf(*value));
}

void SliderPanel::WriteField(int k, int position) {
  const document::SliderScale& scale = rows_[k].scale;
  const QString text = FormatNumber(scale.ValueAt(position), scale.Decimals());
  // The same text is no change, and no step to name.
  if (text == fields_[k]->text()) return;
  // A run of the play buttons is one step from start to stop, as a drag is.
  emit StepKey(play_->isActive() && rows_[k].play->isChecked() ? static_cast<const QObject*>(this) : rows_[k].slider);
  // Keeps the textChanged handler from placing the slider anew from the rounded text while it is
  // being moved.
  writingField_ = true;
  fields_[k]->setText(text);
  writingField_ = false;
}

void SliderPanel::ShowValue(int k) {
  if (k == kTime) {
    rows_[k].value->setText(QCoreApplication::translate("SliderPanel", "Schritt %1 von %2")
                                .arg(rows_[k].slider->value())
                                .arg(rows_[k].slider->maximum()));
    return;
  }
  rows_[k].value->setText(fields_[k]->text());
}

void SliderPanel::ShowTimeSteps(int count, bool usable) {
  Row& row = rows_[kTime];
  {
    // A read with fewer time steps clamps the value, which must not go out as a step the user
    // chose.
    const QSignalBlocker quiet(row.slider);
    row.slider->setRange(0, count);
    row.slider->setPageStep(std::max(1, count / 10));
  }
  row.slider->setEnabled(usable);
  row.play->setEnabled(usable);
  // Raising the button runs UpdateTimer, which stops the timer if no other row plays; disabling
  // the button alone would leave it ticking.
  if (!usable) row.play->setChecked(false);
  ShowValue(kTime);
}

void SliderPanel::ShowTimeIndex(int index) {
  {
    const QSignalBlocker quiet(rows_[kTime].slider);
    // Clamped to the range shown, so after a new read ShowTimeSteps has to come before this.
    rows_[kTime].slider->setValue(index);
  }
  ShowValue(kTime);
}

void SliderPanel::RetranslateUi() {
  for (int k = 0; k < kConstants; ++k) {
    // A range that is set keeps its text as entered; the others are written again from their
    // scale.
    if (rows_[k].set) continue;
    rows_[k].from->setText(FormatExact(rows_[k].scale.from));
    rows_[k].to->setText(FormatExact(rows_[k].scale.to));
  }
  ShowValue(kTime);
}

void SliderPanel::UpdateTimer() {
  const bool any = std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.play->isChecked(); });
  if (!any) return play_->stop();
  // A running timer is left alone, so pressing a second play button does not restart the interval
  // under the first.
  if (!play_->isActive()) play_->start(FrameTime(RefreshRateOf(*this)));
}

// One step of each slider whose play button is down, turning at the ends.
void SliderPanel::PlayTick() {
  if (drawing_ && drawing_()) return;
  for (Row& row : rows_) {
    // A disabled slider waits with its button down and goes on once its bounds read again. With a
    // maximum of 0 there is no neighbour to turn to: both 1 and -1 lie outside.
    if (!row.play->isChecked() || !row.slider->isEnabled() || row.slider->maximum() == 0) continue;
    int next = row.slider->value() + row.direction;
    // At 10 of 10 going up, next is 11, so the direction flips and next becomes 9; the end
    // position is shown for one tick only.
    if (next < 0 || next > row.slider->maximum()) {
      row.direction = -row.direction;
      next = row.slider->value() + row.direction;
    }
    // Signals stay on here: valueChanged is what writes the constant or sends TimeStepChosen.
    row.slider->setValue(next);
  }
}

}  // namespace morvanta::app
