#include "app/field_marks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCharFormat>
#include <algorithm>
#include <string>

#include "app/feedback_line.h"
#include "app/language.h"

namespace morvanta::app {

namespace {

const QColor kMarkedGround(0xFF, 0xE0, 0xE0);
const QColor kMarkedText(0xC0, 0x00, 0x00);

// How the feedback line names each field.
const char* const kFieldNames[kMarkedFields] = {QT_TRANSLATE_NOOP("FieldMarks", "Formel x"),
                                                QT_TRANSLATE_NOOP("FieldMarks", "Formel y"),
                                                QT_TRANSLATE_NOOP("FieldMarks", "Formel z"),
                                                QT_TRANSLATE_NOOP("FieldMarks", "u von"),
                                                QT_TRANSLATE_NOOP("FieldMarks", "u bis"),
                                                QT_TRANSLATE_NOOP("FieldMarks", "v von"),
                                                QT_TRANSLATE_NOOP("FieldMarks", "v bis"),
                                                QT_TRANSLATE_NOOP("FieldMarks", "t von"),
                                                QT_TRANSLATE_NOOP("FieldMarks", "t bis"),
                                                "p",
                                                "q",
                                                "r"};

// The sentences of the TermError codes as term has them in German, for
// lupdate; the window shows them translated.
[[maybe_unused]] const char* const kTermErrorSentences[] = {
    QT_TRANSLATE_NOOP("TermErrors", "Syntaxfehler – das Feld zählt als 0"),
    QT_TRANSLATE_NOOP("TermErrors", "Außerhalb des Definitionsbereichs, etwa Division durch 0 – das Feld zählt als 0"),
    QT_TRANSLATE_NOOP("TermErrors", "Sprungfunktion INT oder HEAVISIDE – das Feld zählt als 0"),
    QT_TRANSLATE_NOOP("TermErrors", "Wert zu groß – das Feld zählt als 0"),
};

// The other English sentences are morvanta-cli's, begun with a capital as the German ones are.
QString Sentence(const std::string& english) {
  QString text = QString::fromStdString(english);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString Sentence(const FieldMarks::Said& said) {
  using What = FieldMarks::Said::What;
  const bool english = EnglishShown();
  switch (said.what) {
    case What::kNothing: return {};
    case What::kFailure:
      return english ? Sentence(formula::DescribeFailureInEnglish(said.failure))
                     : QString::fromStdString(formula::DescribeFailure(said.failure));
    case What::kTermError: {
      const std::string german = term::GermanTermErrorText(said.termError);
      // Code 0 is no error and has no text.
      if (!english || german.empty()) return QString::fromStdString(german);
      const QString translated = QCoreApplication::translate("TermErrors", german.c_str());
      if (translated != QString::fromStdString(german)) return translated;
      // A code without a sentence of its own: "TermError 7".
      return Sentence(term::TermErrorText(said.termError)) +
             QCoreApplication::translate("FieldMarks", " – das Feld zählt als 0");
    }
    case What::kFault:
      return english ? Sentence(term::FaultText(said.fault)) : QString::fromUtf8(term::GermanFaultText(said.fault));
  }
  return {};
}

// Colours a field's text red from `from` to its end, or nothing for -1. An
// input method event is the one public way to format part of a line edit's text; it
// leaves the text, the caret, the selection and the undo steps alone.
void ColorText(QLineEdit& edit, int from) {
  QList<QInputMethodEvent::Attribute> formats;
  if (from >= 0) {
    QTextCharFormat red;
    red.setForeground(kMarkedText);
    red.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    red.setUnderlineColor(kMarkedText);
    // Counted from the caret.
    formats << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, from - edit.cursorPosition(),
                                            static_cast<int>(edit.text().size()) - from, red);
  }
  QInputMethodEvent event(QString(), formats);
  QCoreApplication::sendEvent(&edit, &event);
}

}  // namespace

QString FaultSentence(term::FaultKind fault) { return Sentence({FieldMarks::Said::What::kFault, {}, 0, fault}); }

int FailureTextIndex(const QString& text, int position) {
  int index = 0;
  for (int place = 1; place < position && index < text.size(); ++place)
    index += text.at(index).isHighSurrogate() ? 2 : 1;
  return index;
}

FieldMarks::FieldMarks(const std::array<QLineEdit*, kFormulaFields>& formulas,
                       const std::array<QWidget*, render::kNumericFields>& numericFields, FeedbackLine* line,
                       QObject* parent)
    : QObject(parent), formulas_(formulas), line_(line) {
  std::copy(formulas.begin(), formulas.end(), fields_.begin());
  std::copy(numericFields.begin(), numericFields.end(), fields_.begin() + kFormulaFields);
  // Tied to the line, which goes before the fields when the window closes:
  // the focus moves as they go, and the marks must not look at them then.
  connect(qApp, &QApplication::focusChanged, line, [this] { ShowLine(); });
}

void FieldMarks::Show(const formula::CompileFailure& failure, const render::NumericFieldReport& report,
                      std::optional<term::FaultKind> fault) {
  std::array<Said, kMarkedFields> said;
  // Three empty formulas are the start, not a mistake.
  bool nothingTyped = true;
  for (const QLineEdit* formula : formulas_) nothingTyped = nothingTyped && formula->text().isEmpty();
  if (failure.kind != formula::FailureKind::kNone && !nothingTyped) {
    said.at(failure.formula) = {Said::What::kFailure, failure};
    formula::ParseArrayType code;
    for (int f = failure.formula + 1; f < kFormulaFields; ++f)
      if (!check_.CompileFormula(formulas_[f]->text().toStdString(), code)) {
        said[f] = {Said::What::kFailure, check_.Failure()};
        said[f].failure.formula = f;
      }
  }
  // A field the read did not reach keeps its mark.
  for (int n = 0; n < render::kNumericFields; ++n)
    said[kFormulaFields + n] =
        report.termErrors[n] ? Said{Said::What::kTermError, {}, *report.termErrors[n]} : said_[kFormulaFields + n];
  if (fault && report.faultedField)
    said.at(kFormulaFields + static_cast<int>(*report.faultedField)) = {Said::What::kFault, {}, 0, *fault};
  said_ = said;

  for (int f = 0; f < kMarkedFields; ++f) {
    int textFrom = -1;
    if (f < kFormulaFields && said[f].what == Said::What::kFailure)
      textFrom = FailureTextIndex(formulas_[f]->text(), said[f].failure.position);
    Mark(f, Sentence(said[f]), textFrom);
  }
  ShowLine();
}

void FieldMarks::RetranslateUi() {
  for (int f = 0; f < kMarkedFields; ++f) {
    sentences_[f] = Sentence(said_[f]);
    fields_[f]->setToolTip(sentences_[f]);
  }
  ShowLine();
}

void FieldMarks::Mark(int field, const QString& sentence, int textFrom) {
  QWidget* widget = fields_.at(field);
  QString& shown = sentences_.at(field);
  const bool wasMarked = !shown.isEmpty();
  if (sentence != shown) {
    shown = sentence;
    widget->setToolTip(sentence);
    QPalette ground;
    if (!sentence.isEmpty()) {
      ground = widget->palette();
      ground.setColor(QPalette::Base, kMarkedGround);
    }
    // A default palette gives the field back the one it inherits.
    widget->setPalette(ground);
  }
  // The red part follows the text, which may have changed since the last read.
  if (field < kFormulaFields && (textFrom >= 0 || wasMarked)) ColorText(*formulas_[field], textFrom);
}

void FieldMarks::ShowLine() {
  int shown = -1;
  const QWidget* focus = QApplication::focusWidget();
  for (int f = 0; f < kMarkedFields; ++f) {
    if (sentences_[f].isEmpty()) continue;
    if (fields_[f] == focus || fields_[f]->isAncestorOf(focus)) {
      shown = f;
      break;
    }
    if (shown < 0) shown = f;
  }
  line_->SetMessage(shown < 0 ? QString()
                              : QString::fromUtf8("%1: %2").arg(
                                    QCoreApplication::translate("FieldMarks", kFieldNames[shown]), sentences_[shown]));
}

}  // namespace morvanta::app
