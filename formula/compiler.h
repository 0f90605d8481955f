// The formula compiler: an operator-precedence parser driven by the relation
// table, with one stack of pending tokens and one of compiled operands. Its
// result is the formula's code in prefix order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formula/compile_failure.h"
#include "formula/tokens.h"

namespace morvanta::formula {

// The only error text; callers tell success from failure by emptiness.
inline constexpr std::string_view kCompileError = "F§§§";

// The parser's entry for a token read from the text and not yet reduced.
struct TokenType {
  std::int32_t code = kEnd;
  std::int32_t value = 0;     // a literal's value
  std::int32_t position = 0;  // 1-based in the prepared text; 0 for the bottom marker
  std::int32_t depth = 0;     // brackets open around it, for the failure's place
};

class FormulaCompiler {
 public:
  // Compiles the x, y and z formulas into codeX, codeY and codeZ (cleared
  // first). Returns "" or "F§§§". Once a formula fails the later ones are not
  // compiled and stay empty. Sets usesTime when a formula refers to t; the
  // caller resets it before.
  std::string CompileFormulas(std::string_view textX, std::string_view textY, std::string_view textZ, bool& usesTime);

  // Compiles one formula on its own; false when it fails.
  bool CompileFormula(std::string_view text, ParseArrayType& code);

  // Why and where the last compile failed; kind kNone after a success. After
  // CompileFormula the formula index is 0.
  const CompileFailure& Failure() const { return failure_; }

  ParseArrayType codeX, codeY, codeZ;

 private:
  // A compiled subexpression: its node, and the place of its first
  // character, a bracket included, with the brackets open there.
  struct Operand {
    std::int32_t node;
    std::int32_t start;
    std::int32_t depth;
  };
  // One token of compiled code: a literal holds its value in first; an
  // operator its operands' nodes in first and second.
  struct CodeNode {
    std::int32_t code;
    std::int32_t first;
    std::int32_t second;
  };

  void PrepareFormula(std::string_view text);
  bool ParseFormula(ParseArrayType& code);
  TokenType& Push();
  void ReadToken(TokenType& token);
  int Relation() const;
  void Reduce();
  void ReduceOperator(const TokenType& op, int arity);
  void DropBelowTop();
  void PushOperand(std::int32_t node, std::int32_t start, std::int32_t depth);
  std::int32_t AddNode(std::int32_t code, std::int32_t first, std::int32_t second);
  void WriteCode(std::int32_t root, ParseArrayType& code);
  void Notice(FailureKind kind, std::int32_t position);
  void Fail();
  void Locate(std::string_view text);

  std::string compileError;
  bool parseStopped = false;
  std::string parseText;
  std::int32_t parsePos = 1;
  std::vector<TokenType> OperatorStack;
  std::int32_t operatorTop = 0;
  std::vector<Operand> OperandStack;  // entry 0 stands for the empty stack
  std::int32_t operandTop = 0;
  std::vector<CodeNode> nodes_;
  std::vector<std::int32_t> walk_;  // nodes still to write, for WriteCode

  // What the failure's place needs: the brackets open at the read position,
  // whether the last token read was ")", and the first sign of trouble seen
  // so far with its place in the prepared text.
  std::int32_t openBrackets_ = 0;
  bool afterClose_ = false;
  FailureKind trouble_ = FailureKind::kNone;
  std::int32_t troublePosition_ = 0;
  CompileFailure failure_;
};

// True when the token T occurs in the code; a literal 30 does not count.
bool DetectTime(const ParseArrayType& code);

}  // namespace morvanta::formula
