// Marks on the fields the last read could not take as they are: each formula
// that does not compile, red from the character where the trouble starts; a
// numeric field whose term failed (TermError not 0) or faulted. A marked
// field has a pale red ground and its sentence as tool tip; the feedback line
// shows the sentence of the marked field in focus, or else of the first one.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "formula/compile_failure.h"
#include "formula/compiler.h"
#include "render/renderer.h"
#include "term/errors.h"

class QLineEdit;
class QWidget;

namespace morvanta::app {

class FeedbackLine;

// The fields that can be marked: the formulas e1, e2, e3, then the numeric
// fields in the order of the renderer's report (v1..v6, e4, e5, e6).
inline constexpr int kFormulaFields = 3;
inline constexpr int kMarkedFields = kFormulaFields + render::kNumericFields;

// The UTF-16 index in text of a failure's 1-based position, which counts
// code points as the compiler does.
int FailureTextIndex(const QString& text, int position);

// The sentence of a fault that stopped a read, in the language shown.
QString FaultSentence(term::FaultKind fault);

class FieldMarks : public QObject {
 public:
  FieldMarks(const std::array<QLineEdit*, kFormulaFields>& formulas,
             const std::array<QWidget*, render::kNumericFields>& numericFields, FeedbackLine* line, QObject* parent);

  // Marks the fields as a read found them: the compiler's failure, the
  // numeric fields' report, and the fault that stopped the read, if one did.
  // The read stops at the first formula that fails; the ones after it are
  // compiled here, for their marks alone.
  void Show(const formula::CompileFailure& failure, const render::NumericFieldReport& report,
            std::optional<term::FaultKind> fault);
  // The sentences again, in the language just chosen.
  void RetranslateUi();

  // What a field's sentence says, kept so that it can be said in either language.
  struct Said {
    enum class What { kNothing, kFailure, kTermError, kFault } what = What::kNothing;
    formula::CompileFailure failure;
    std::uint8_t termError = 0;
    term::FaultKind fault = term::FaultKind::kOverflow;
  };

 private:
  void Mark(int field, const QString& sentence, int textFrom);
  void ShowLine();

  formula::FormulaCompiler check_;
  std::array<QLineEdit*, kFormulaFields> formulas_;
  std::array<QWidget*, kMarkedFields> fields_;
  FeedbackLine* line_;
  std::array<QString, kMarkedFields> sentences_;
  std::array<Said, kMarkedFields> said_;
};

}  // namespace morvanta::app
