// The reference the Hilfe menu shows: its examples must say what the two
// languages really do, and every function name of the terms has its sentence.
#include <QTest>
#include <cmath>
#include <string>

#include "app/reference_texts.h"
#include "formula/compiler.h"
#include "term/functions.h"
#include "term/interpreter.h"

using namespace morvanta;
using namespace morvanta::app;

namespace {

// An example is one or more parts split by two blanks after a comma; a part
// is a text alone, or two texts that must mean the same, joined by " = " or
// " wie ".
QList<QStringList> ExampleParts(const QString& example) {
  QList<QStringList> parts;
  for (const QString& part : example.split(",  ", Qt::SkipEmptyParts)) {
    QStringList sides = part.split(" = ");
    if (sides.size() == 1) sides = part.split(" wie ");
    parts << sides;
  }
  return parts;
}

formula::ParseArrayType Compiled(const QString& text) {
  formula::FormulaCompiler compiler;
  formula::ParseArrayType code;
  if (!compiler.CompileFormula(text.toStdString(), code)) return {};
  return code;
}

struct Reading {
  double value;
  int termError;
};

// Each text in a fresh interpreter, so P starts at 0.
Reading Read(const QString& text) {
  term::TermInterpreter interpreter;
  const double value = interpreter.FieldValue(text.toStdString());
  return {value, interpreter.TermError};
}

}  // namespace

class ReferenceTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void formulaExamplesCompileAsStated() {
    for (const ReferenceSection& section : LanguageReference()) {
      if (!section.title.startsWith("Formeln")) continue;
      for (const ReferenceEntry& entry : section.entries)
        for (const QStringList& sides : ExampleParts(entry.example)) {
          const formula::ParseArrayType code = Compiled(sides.first());
          QVERIFY2(!code.empty(), qPrintable(sides.first()));
          if (sides.size() == 2) QVERIFY2(Compiled(sides.last()) == code, qPrintable(entry.example));
        }
    }
  }

  // The failures' own examples fail; every other one reads, a step function
  // allowed, and both sides of a pair give the same value.
  void termExamplesReadAsStated() {
    for (const ReferenceSection& section : LanguageReference()) {
      if (!section.title.startsWith("Terme") || section.title.endsWith("Fehler")) continue;
      for (const ReferenceEntry& entry : section.entries)
        for (const QStringList& sides : ExampleParts(entry.example)) {
          const Reading left = Read(sides.first());
          QVERIFY2(left.termError == term::kNoError || left.termError == term::kStepFunction,
                   qPrintable(entry.example));
          if (sides.size() < 2) continue;
          const Reading right = Read(sides.last());
          QVERIFY2(left.termError == term::kNoError && right.termError == term::kNoError, qPrintable(entry.example));
          QVERIFY2(std::abs(left.value - right.value) <= 1e-6 * std::max(1.0, std::abs(right.value)),
                   qPrintable(entry.example));
        }
    }
  }

  // The functions are the interpreter's names, in its order, each with a
  // sentence.
  void everyTermFunctionHasItsSentence() {
    QStringList listed;
    for (const ReferenceSection& section : LanguageReference())
      if (section.title == "Terme: Funktionen")
        for (const ReferenceEntry& entry : section.entries) listed << entry.entry;
    QCOMPARE(listed.takeFirst(), QString("Name( )"));
    QCOMPARE(listed.join(' '), QString::fromLatin1(term::FunctionNames.data(), term::FunctionNames.size()));
    QCOMPARE(listed.size(), 72);
    for (const QString& name : listed) QVERIFY2(!TermFunctionSentence(name.toStdString()).isEmpty(), qPrintable(name));
    QCOMPARE(TermFunctionSentence("FOO"), QString());
  }
};

QTEST_GUILESS_MAIN(ReferenceTextsTest)
#include "reference_texts_test.moc"
