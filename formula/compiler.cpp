// Reducing an operator makes its code: the operator's code followed by the
// codes of its operands. Copying the operands' codes into the operator's at
// each reduction costs time and memory in the square of the text's length
// wherever operands nest deeply ('vXXX…' is a product nested as deep as the
// text is long). Here a reduction only adds a node that refers to the nodes of
// its operands, so every token costs one node whatever the nesting, and the
// code of the result is written once, at the end of the parse, by a walk of
// its nodes in prefix order. The parse itself, and so which operands each
// reduction takes and every compiled code, are those of the copying form.
//
// A failure is reported where its cause lies, which is not always where the
// parse stops: a function name without its bracket takes the operand on its
// left instead, and the parse stops later at an operator that lacks one. So
// the parse notes the first sign of trouble on its way (an operator whose
// operand lies on the wrong side or in other brackets, empty brackets, a
// value right after a bracketed group, a comma between two values in
// brackets), and a failure reports that sign, or else the place it stops.
#include "formula/compiler.h"

#include <algorithm>
#include <utility>

namespace morvanta::formula {

namespace {

// A leading "-" and the "-" of every "(-" are the unary minus. A blank between
// them keeps the "-" binary, and the formula then fails for want of a left operand.
std::string MarkUnaryMinus(std::string_view raw) {
  std::string text(raw);
  if (!text.empty() && text[0] == '-') text[0] = '~';
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i] == '-' && text[i - 1] == '(') text[i] = '~';
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A name the language does not know runs over letters, including those
// outside ASCII, whose UTF-8 bytes all lie above 127.
bool InName(char c) { return IsLetter(c) || static_cast<unsigned char>(c) > 127; }

// Literals, named values, function names and "(" begin a value.
bool StartsValue(std::int32_t code) {
  return code == kLiteral || code == kOpen || (code >= kSinh && code != kPower && code != kNegate);
}

// The bytes the token at index of the prepared text spans: a run of digits,
// the token whose text matches there, or a single byte.
std::size_t TokenLength(std::string_view text, std::size_t index) {
  const std::string_view rest = text.substr(index);
  if (IsDigit(rest[0])) return std::find_if_not(rest.begin(), rest.end(), IsDigit) - rest.begin();
  for (int k = 1; k <= kTokenCount; ++k)
    if (rest.starts_with(FormulaTokens[k].text)) return FormulaTokens[k].text.size();
  return 1;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string FormulaCompiler::CompileFormulas(std::string_view textX, std::string_view textY, std::string_view textZ,
                                             bool& usesTime) {
  codeX.clear();
  codeY.clear();
  codeZ.clear();
  compileError.clear();
  const std::string_view texts[] = {textX, textY, textZ};
  ParseArrayType* codes[] = {&codeX, &codeY, &codeZ};
  for (int i = 0; i < 3; ++i) {
    if (!CompileFormula(texts[i], *codes[i])) {
      failure_.formula = i;
      return compileError;
    }
  }
  usesTime = usesTime || DetectTime(codeX) || DetectTime(codeY) || DetectTime(codeZ);
  return compileError;
}

bool FormulaCompiler::CompileFormula(std::string_view text, ParseArrayType& code) {
  compileError.clear();
  failure_ = {};
  PrepareFormula(MarkUnaryMinus(text));
  ParseArrayType result;
  if (!ParseFormula(result)) {
    Locate(text);
    return false;
  }
  code = std::move(result);
  return true;
}

void FormulaCompiler::PrepareFormula(std::string_view text) {
  parsePos = 1;
  parseStopped = false;
  // Storage for a text of this length in one step rather than by doubling:
  // a stack holds about one entry per character, and each token makes at
  // most one node and one inserted "*" another. The stacks still grow if a
  // parse needs more.
  const std::size_t tokens = text.size() + 2;
  if (OperatorStack.size() < tokens) OperatorStack.resize(tokens);
  if (OperandStack.size() < tokens) OperandStack.resize(tokens);
  nodes_.reserve(2 * tokens);
  OperatorStack[0] = TokenType{};
  OperandStack[0] = {-1, 0, 0};
  operatorTop = 0;
  operandTop = 0;
  nodes_.clear();
  openBrackets_ = 0;
  afterClose_ = false;
  trouble_ = FailureKind::kNone;
  troublePosition_ = 0;
  parseText.clear();
  for (char c : text) {
    if (c == ' ') continue;
    parseText.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  parseText.push_back('$');
}

TokenType& FormulaCompiler::Push() {
  ++operatorTop;
  if (static_cast<std::size_t>(operatorTop) == OperatorStack.size()) OperatorStack.emplace_back();
  return OperatorStack[operatorTop];
}

void FormulaCompiler::ReadToken(TokenType& token) {
  const std::string_view rest = std::string_view(parseText).substr(parsePos - 1);
  token.position = parsePos;
  token.depth = openBrackets_;
  token.value = 0;
  if (!IsDigit(rest[0])) {
    for (int k = 1; k <= kTokenCount; ++k) {
      const std::string_view name = FormulaTokens[k].text;
      if (name[0] == rest[0] && rest.starts_with(name)) {
        token.code = k;
        parsePos += static_cast<std::int32_t>(name.size());
        if (k == kOpen) ++openBrackets_;
        return;
      }
    }
    // The parse ends here, so this place wins over any earlier sign.
    trouble_ = IsLetter(rest[0]) ? FailureKind::kUnknownName : FailureKind::kUnknownCharacter;
    troublePosition_ = parsePos;
    Fail();
    return;
  }
  // Digits that would carry the literal past ValueLimit are dropped, the
  // following ones are still examined: 12345678901 reads 123456789.
  std::int64_t value = 0;
  std::size_t length = 0;
  for (; IsDigit(rest[length]); ++length) {
    const std::int64_t next = value * 10 + (rest[length] - '0');
    if (next <= ValueLimit) value = next;
  }
  token.code = kLiteral;
  token.value = static_cast<std::int32_t>(value);
  parsePos += static_cast<std::int32_t>(length);
}

int FormulaCompiler::Relation() const {
  return PrecedenceMatrix[OperatorStack[operatorTop].code][OperatorStack[operatorTop - 1].code];
}

bool FormulaCompiler::ParseFormula(ParseArrayType& code) {
  while (!parseStopped) {
    TokenType& incoming = Push();
    ReadToken(incoming);
    if (parseStopped) break;
    int r = Relation();
    // After a bracketed group only a function's call takes a "*" before a value.
    if (afterClose_ && StartsValue(incoming.code) && r != kJuxtaposition)
      Notice(FailureKind::kMissingOperator, incoming.position);
    afterClose_ = incoming.code == kClose;
    while (r > kShift) {
      if (r == kReduce) {
        Reduce();
      } else if (r == kJuxtaposition) {
        TokenType& top = OperatorStack[operatorTop];
        parsePos = top.position;
        if (top.code == kOpen) --openBrackets_;
        top.code = kTimes;
        Reduce();
      } else {
        parseStopped = true;
      }
      r = (!parseStopped && operatorTop > 0) ? Relation() : int{kShift};
    }
  }
  if (!compileError.empty()) return false;
  // After a quiet end this is whatever operand lies on top, or the
  // placeholder that evaluates to 0.
  if (operandTop == 0)
    code.assign(1, kEnd);
  else
    WriteCode(OperandStack[operandTop].node, code);
  return true;
}

void FormulaCompiler::Reduce() {
  const TokenType below = OperatorStack[operatorTop - 1];
  if (below.code == kEnd) {
    parseStopped = true;
    if (operandTop == 0) {
      Notice(FailureKind::kEmptyFormula, OperatorStack[operatorTop].position);
      Fail();
    } else if (operandTop > 1) {
      Notice(FailureKind::kMissingOperator, OperandStack[2].start);
      Fail();
    }
  } else if (below.code == kOpen) {
    // The group's value is the operand on top if it was made inside; it
    // starts at the bracket then.
    Operand& content = OperandStack[operandTop];
    if (operandTop == 0 || content.start < below.position) {
      Notice(FailureKind::kEmptyBrackets, below.position);
    } else {
      content.start = below.position;
      content.depth = below.depth;
    }
    operatorTop -= 2;
    --openBrackets_;
  } else if (below.code == kComma) {
    if (operandTop >= 2 && OperandStack[operandTop].start > below.position)
      Notice(FailureKind::kStrayComma, below.position);
    DropBelowTop();
  } else if (below.code == kLiteral || FormulaTokens[below.code].arity == 0) {
    PushOperand(AddNode(below.code, below.code == kLiteral ? below.value : -1, -1), below.position, below.depth);
    DropBelowTop();
  } else {
    ReduceOperator(below, FormulaTokens[below.code].arity);
  }
}

// The operator takes the operand on top, or the two on top. They are its own
// when they lie on its side within the same brackets; otherwise the text went
// wrong at the operator, even where the parse goes on. An inserted "*" has the
// place of the value after it, where its right operand starts.
void FormulaCompiler::ReduceOperator(const TokenType& op, int arity) {
  // Only an operator right before the end marker ends the text; one further
  // on lacks its right operand where the next operator took it ("u**2").
  const TokenType& incoming = OperatorStack[operatorTop];
  const bool atEnd = incoming.code == kEnd && incoming.position == op.position + 1;
  const auto onItsRight = [&op](const Operand& a) { return a.start >= op.position && a.depth == op.depth; };
  const auto onItsLeft = [&op](const Operand& a) { return a.start < op.position && a.depth == op.depth; };
  if (arity == 1) {
    if (operandTop < 1 || !onItsRight(OperandStack[operandTop])) {
      if (op.code == kNegate)
        Notice(atEnd ? FailureKind::kOperatorAtEnd : FailureKind::kMissingOperandAfter, op.position);
      else
        Notice(FailureKind::kFunctionWithoutArgument, op.position);
      if (operandTop < 1) return Fail();
    }
    Operand& a = OperandStack[operandTop];
    a.node = AddNode(op.code, a.node, -1);
    a.start = std::min(a.start, op.position);
    a.depth = op.depth;
    DropBelowTop();
    return;
  }
  if (operandTop < 2) {
    if (operandTop == 1 && onItsLeft(OperandStack[1]))
      Notice(atEnd ? FailureKind::kOperatorAtEnd : FailureKind::kMissingOperandAfter, op.position);
    else
      Notice(FailureKind::kMissingOperandBefore, op.position);
    return Fail();
  }
  Operand& left = OperandStack[operandTop - 1];
  if (!onItsRight(OperandStack[operandTop]))
    Notice(atEnd ? FailureKind::kOperatorAtEnd : FailureKind::kMissingOperandAfter, op.position);
  else if (!onItsLeft(left))
    Notice(FailureKind::kMissingOperandBefore, op.position);
  left.node = AddNode(op.code, left.node, OperandStack[operandTop].node);
  left.start = std::min(left.start, op.position);
  left.depth = op.depth;
  --operandTop;
  DropBelowTop();
}

void FormulaCompiler::DropBelowTop() {
  OperatorStack[operatorTop - 1] = OperatorStack[operatorTop];
  --operatorTop;
}

void FormulaCompiler::PushOperand(std::int32_t node, std::int32_t start, std::int32_t depth) {
  ++operandTop;
  if (static_cast<std::size_t>(operandTop) == OperandStack.size()) OperandStack.emplace_back();
  OperandStack[operandTop] = {node, start, depth};
}

std::int32_t FormulaCompiler::AddNode(std::int32_t code, std::int32_t first, std::int32_t second) {
  nodes_.push_back({code, first, second});
  return static_cast<std::int32_t>(nodes_.size() - 1);
}

// Prefix order: a node's code, then its first operand's code, then its second's.
void FormulaCompiler::WriteCode(std::int32_t root, ParseArrayType& code) {
  code.clear();
  walk_.assign(1, root);
  while (!walk_.empty()) {
    const CodeNode node = nodes_[walk_.back()];
    walk_.pop_back();
    code.push_back(node.code);
    if (node.code == kLiteral) {
      code.push_back(node.first);
      continue;
    }
    if (node.second >= 0) walk_.push_back(node.second);
    if (node.first >= 0) walk_.push_back(node.first);
  }
}

void FormulaCompiler::Notice(FailureKind kind, std::int32_t position) {
  if (trouble_ != FailureKind::kNone) return;
  trouble_ = kind;
  troublePosition_ = position;
}

void FormulaCompiler::Fail() {
  compileError = kCompileError;
  parseStopped = true;
}

// The prepared text is the given one without its blanks, so its n-th byte is
// the n-th byte of the text that is not a blank; its end marker lies just past
// the text. Positions count UTF-8 code points, as the user sees characters.
void FormulaCompiler::Locate(std::string_view text) {
  const auto index = static_cast<std::size_t>(troublePosition_ - 1);
  std::size_t length = TokenLength(parseText, index);
  if (trouble_ == FailureKind::kUnknownCharacter) length = 1;
  if (trouble_ == FailureKind::kUnknownName)
    length = std::find_if_not(parseText.begin() + static_cast<std::ptrdiff_t>(index), parseText.end(), InName) -
             (parseText.begin() + static_cast<std::ptrdiff_t>(index));
  std::size_t byte = 0;
  for (std::size_t seen = 0; byte < text.size(); ++byte) {
    if (text[byte] == ' ') continue;
    if (seen++ == index) break;
  }
  failure_.kind = trouble_;
  failure_.position =
      1 + static_cast<std::int32_t>(std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte),
                                                  [](char c) { return !IsContinuationByte(c); }));
  failure_.token.clear();
  for (; byte < text.size() && length > 0; ++byte) {
    if (text[byte] == ' ') continue;
    failure_.token.push_back(text[byte]);
    --length;
  }
  // An unknown character is shown whole, with the continuation bytes of its UTF-8 form.
  if (trouble_ == FailureKind::kUnknownCharacter)
    for (; byte < text.size() && IsContinuationByte(text[byte]); ++byte) failure_.token.push_back(text[byte]);
}

bool DetectTime(const ParseArrayType& code) {
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (code[i] == kLiteral)
      ++i;
    else if (code[i] == kT)
      return true;
  }
  return false;
}

}  // namespace morvanta::formula
