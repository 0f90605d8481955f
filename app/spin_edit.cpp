#include "app/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "app/format_number.h"
#include "app/language.h"

namespace morvanta::app {

namespace {

// The spin box rounds every value to its decimals through a decimal text;
// with this many, every double of an angle's range comes back unchanged.
constexpr int kExactDecimals = 40;

}  // namespace

SpinEdit::SpinEdit(render::SpinLimits limits, double value, QWidget* parent) : QDoubleSpinBox(parent) {
  setDecimals(0);
  setRange(limits.low, limits.high);
  setSingleStep(1);
  setValue(value);
}

void SpinEdit::DisableTyping() { lineEdit()->setReadOnly(true); }

void SpinEdit::AllowFractions() {
  fractions_ = true;
  setDecimals(kExactDecimals);
}

bool SpinEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
      event->ignore();
      return true;
    }
  }
  return QDoubleSpinBox::event(event);
}

// The shortest text that reads back as the value, so taking the shown text
// (as leaving the field does) never changes the value.
QString SpinEdit::textFromValue(double value) const {
  return fractions_ ? FormatExact(value) : QDoubleSpinBox::textFromValue(value);
}

void SpinEdit::ShowValueAgain() {
  const QSignalBlocker quiet(this);
  lineEdit()->setText(textFromValue(value()));
}

double SpinEdit::valueFromText(const QString& text) const {
  return fractions_ ? QString(text).replace(',', '.').toDouble() : QDoubleSpinBox::valueFromText(text);
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const {
  if (!fractions_) return QDoubleSpinBox::validate(input, pos);
  // Either sign typed becomes the one of the language shown.
  const bool english = EnglishShown();
  input.replace(english ? ',' : '.', english ? '.' : ',');
  static const QRegularExpression kDecimal("^[0-9]*[,.]?[0-9]*$");
  if (!kDecimal.match(input).hasMatch()) return QValidator::Invalid;
  if (input.isEmpty() || input == "," || input == ".") return QValidator::Intermediate;
  const double value = valueFromText(input);
  if (value > maximum()) return QValidator::Invalid;
  return value < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}

}  // namespace morvanta::app
