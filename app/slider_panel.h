// "Regler", beyond the design: a slider each for the constants p, q and r
// and one for the time step, in a panel of their own beside the inputs.
//
// A constant's slider moves over a range ("von", "bis", terms like the
// fields', and a step count) and writes its value into the field, so the
// picture is the one the field gives; a field changed any other way moves
// its slider. A range the user did not set starts from the field's value
// when a surface is loaded. The time slider runs over the time steps of the
// last read. Each slider's play button runs it back and forth at the
// screen's pace; any number may run at once.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <utility>

#include "document/slider_scale.h"
#include "render/control_values.h"
#include "term/interpreter.h"

class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;

namespace morvanta::app {

class SliderPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kConstants = 3;  // p, q and r; the time slider comes after them

  // fields: e4, e5 and e6.
  SliderPanel(const std::array<QLineEdit*, kConstants>& fields, QWidget* parent);

  // The ranges the user set, for a file and the undo history; a range left
  // at its start is not set.
  std::array<render::SliderRange, kConstants> Ranges() const;
  // Ranges from a file or the history; a slider not set there keeps the
  // range it shows.
  void WriteRanges(const std::array<render::SliderRange, kConstants>& ranges);
  // A surface was loaded: the ranges not set start from the fields' values,
  // now or, while the panel is hidden, when it shows.
  void ChooseStartRanges();
  // The time slider over the steps 0..count of the last read; it is usable
  // only while the surface drawn moves in time.
  void ShowTimeSteps(int count, bool usable);
  void ShowTimeIndex(int index);
  // The numbers shown, in the notation of the language now shown.
  void RetranslateUi();
  // While `drawing` says a drawing runs, the play buttons' tick passes, as
  // the animation's does: a slow picture then shows before the next step
  // would stop it.
  void PauseTicksWhile(std::function<bool()> drawing) { drawing_ = std::move(drawing); }

  QSlider* Slider(int k) const { return rows_.at(k).slider; }  // 0..2 p, q, r, 3 the time

 signals:
  // Before a slider or a range field changes the surface: what makes one
  // undo step of many changes.
  void StepKey(const QObject* key);
  // The user set a range.
  void RangeChanged();
  // The time slider moved to a step; while it is held down, the animation
  // stands.
  void TimeStepChosen(int index);
  void TimeSliderPressed();
  void TimeSliderReleased();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Row {
    QSlider* slider = nullptr;
    QLabel* value = nullptr;
    QToolButton* play = nullptr;
    QLineEdit* from = nullptr;
    QLineEdit* to = nullptr;
    QSpinBox* steps = nullptr;
    document::SliderScale scale;
    bool set = false;    // the user or a file gave the range
    bool stale = false;  // a start range is due
    int direction = 1;   // of the play button's run
  };

  void BuildRow(int k, const char* name);
  // The range fields of row k read into its scale, when their terms read.
  void ReadRange(int k);
  // The range fields and the slider of row k from its scale.
  void ShowScale(int k);
  // Row k's start range, from its field's value.
  document::SliderScale StartScaleOf(int k);
  void ChooseStartRange(int k);
  // The slider of row k where its field's value lies.
  void FollowField(int k);
  void WriteField(int k, int position);
  void ShowValue(int k);
  void PlayTick();
  void UpdateTimer();

  std::array<QLineEdit*, kConstants> fields_;
  std::array<Row, kConstants + 1> rows_;
  QTimer* play_ = nullptr;
  bool writingField_ = false;
  std::function<bool()> drawing_;
  term::TermInterpreter terms_;  // the range fields' and the constants' values
};

}  // namespace morvanta::app
