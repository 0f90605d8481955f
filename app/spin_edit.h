// A numeric spin edit: whole steps of 1, a floating-point value that stays
// within the limits (values the program sets included), and valueChanged
// whenever the value changes, typed, stepped or set.
#pragma once

#include <QDoubleSpinBox>

#include "render/control_values.h"

namespace morvanta::app {

class SpinEdit : public QDoubleSpinBox {
  Q_OBJECT

 public:
  SpinEdit(render::SpinLimits limits, double value, QWidget* parent);

  // Spin buttons and arrow keys only: the text cannot be typed into.
  void DisableTyping();
  // Fractions as well as whole numbers: the value is kept exactly as set or
  // typed, shown with the decimal sign of the language, and either sign typed is taken as it.
  void AllowFractions();
  // The value's text again, after the decimal sign of the language changed.
  void ShowValueAgain();

 protected:
  // Space is the window's single-step shortcut; a number has no blank to type.
  bool event(QEvent* event) override;
  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;
  QValidator::State validate(QString& input, int& pos) const override;

 private:
  bool fractions_ = false;
};

}  // namespace morvanta::app
