// Arithmetic is done in double, and every result an operation hands on is
// tested: an infinity or a NaN that no guard of the operation catches is a
// floating-point fault and leaves the evaluation as TermFault.
#include "term/interpreter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <system_error>

#include "numtext/number_text.h"
#include "term/encoding.h"

namespace morvanta::term {

namespace {

// K0 ... K6, stored with the digits they have always had.
constexpr double kConstantsK[7] = {2.506628274631, 0.3183098861837907, 9.869604401089358, 1.772453850906,
                                   0.367879441171, 7.38905609893,      1.6487212707};

// The level of a byte in operator position; kClosing ends the expression it
// belongs to, kUnknown is a syntax failure that ends it too.
constexpr int kClosing = 0;
constexpr int kUnknown = -1;

constexpr int OperatorLevel(unsigned char b) {
  switch (b) {
    case '+':
    case '-':
    case '#':
    case '&':
    case ';':
    case '<':
    case '>': return 1;
    case '*':
    case '/':
    case '%':
    case '~':
    case kMiddleDot: return 2;
    case '^':
    case '\\': return 3;
    case ')':
    case ']':
    case '|': return kClosing;
    default: return kUnknown;
  }
}

// The factors one evaluation may multiply step by step, over all its powers
// and binomial coefficients together. Alone in a text, an exponent or a
// binomial within it runs exactly as written; a text full of them cannot
// hold up a keystroke for longer than one such product.
constexpr std::int64_t kFactorBudget = 1'000'000;
constexpr std::int64_t kSubnormalFactorCost = 16;

constexpr std::string_view kNegativeXPower = "(-X^";

// Replaces "," by ".", removes the blanks (a text of blanks only keeps one,
// which the parse then rejects), puts "0" before a leading "-" or "+", and
// turns "(-X^" into "(0-X^", so that there the minus reads as a subtraction
// and applies after the power.
std::string PrepareText(std::string_view text) {
  std::string prepared;
  prepared.reserve(text.size() + 4);
  for (char ch : text)
    if (ch != ' ') prepared += ch == ',' ? '.' : ch;
  if (prepared.empty()) return " ";
  if (prepared[0] == '-') prepared.insert(0, 1, '0');
  if (prepared[0] == '+') prepared.insert(0, 1, '0');
  if (prepared.find(kNegativeXPower) == std::string::npos) return prepared;
  std::string rewritten;
  rewritten.reserve(prepared.size() + 8);
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    rewritten += prepared[i];
    if (prepared.compare(i, kNegativeXPower.size(), kNegativeXPower) == 0) rewritten += '0';
  }
  return rewritten;
}

bool IsNumberByte(unsigned char b) { return (b >= '0' && b <= '9') || b == '.' || b == kNumberLetter; }

}  // namespace

double TermInterpreter::EvaluateTerm(std::string_view text, double x) {
  factorsLeft_ = kFactorBudget;
  try {
    return Evaluate(text, x, 0);
  } catch (const NestingTooDeep&) {
    TermError = kSyntaxError;
    return 0;
  }
}

double TermInterpreter::FieldValue(std::string_view fieldText) {
  std::string text = ToWindows1252(fieldText);
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (ch == ',') ch = '.';
  }
  TermError = kNoError;
  const double value = EvaluateTerm(text, 1);
  return TermError == kNoError ? value : 0;
}

double TermInterpreter::Evaluate(std::string_view text, double x, int depth) {
  if (text.empty()) {
    TermError = kSyntaxError;
    return 0;
  }
  const std::string prepared = PrepareText(text);
  TermError = kNoError;
  TermContext c;
  c.text = prepared;
  c.length = prepared.size();
  c.x = x;
  c.depth = depth;
  double v = ParseExpression(c);
  if (v > TermLimit) {
    v = TermLimit;
    TermError = kRangeError;
  }
  return v;
}

void TermInterpreter::EnterNesting(TermContext& c) {
  if (++c.depth > kMaxNesting) throw NestingTooDeep{};
}

// <expression> = <operand> { <operator> <operand> }
double TermInterpreter::ParseExpression(TermContext& c) {
  double v = ParseOperand(c);
  while (c.opLevel > 0) v = CombineRight(c, v);
  return v;
}

// <operand> = ["-"] <primary>, then the operators that bind tighter than the
// one pending to its left take it as their left operand.
double TermInterpreter::ParseOperand(TermContext& c) {
  double v;
  if (c.pos < c.length && c.text[c.pos] == '-') {
    ++c.pos;
    v = -ParsePrimary(c);
  } else {
    v = ParsePrimary(c);
  }
  ReadOperator(c);
  while (c.opLevel > c.pendingLevel) v = CombineRight(c, v);
  return v;
}

// Applies the operator just read, and every following one of the same or a
// higher level, to left; an operator of a lower level returns to the caller.
double TermInterpreter::CombineRight(TermContext& c, double left) {
  const unsigned char savedChar = c.pendingChar;
  const std::uint8_t savedLevel = c.pendingLevel;
  do {
    c.pendingChar = c.opChar;
    c.pendingLevel = c.opLevel;
    const double right = ParseOperand(c);
    left = ApplyOperator(c.pendingChar, left, right);
  } while (c.opLevel >= c.pendingLevel);
  c.pendingChar = savedChar;
  c.pendingLevel = savedLevel;
  return left;
}

// The last byte of the text is never taken as an operator, so a text may end
// in one ("2+" is 2); an unknown byte there is still a syntax failure ("2X").
void TermInterpreter::ReadOperator(TermContext& c) {
  if (c.pos + 1 >= c.length) {
    c.opLevel = 0;
    if (c.pos + 1 == c.length && OperatorLevel(static_cast<unsigned char>(c.text[c.pos])) == kUnknown)
      TermError = kSyntaxError;
    return;
  }
  c.opChar = static_cast<unsigned char>(c.text[c.pos++]);
  const int level = OperatorLevel(c.opChar);
  if (level == kUnknown) {
    c.opLevel = 0;
    TermError = kSyntaxError;
    return;
  }
  c.opLevel = static_cast<std::uint8_t>(level);
}

double TermInterpreter::ApplyOperator(unsigned char op, double l, double r) {
  double result;
  switch (op) {
    case '+': result = l + r; break;
    case '-': result = l - r; break;
    case '#':
      if (l * r < 0) {
        TermError = kDomainError;
        result = 0;
      } else {
        result = std::sqrt(l * r);
      }
      break;
    case '&': result = (l + r) / 2; break;
    case ';':
      termP = r;
      result = l;
      break;
    case '<': result = l > r ? r : l; break;
    case '>': result = l > r ? l : r; break;
    case '/':
      if (r == 0) {
        TermError = kDomainError;
        result = TermLimit;
      } else {
        result = l / r;
      }
      break;
    case '%': result = Remainder(l, r); break;
    case '~': result = Binomial(l, r); break;
    case '^': result = Power(l, r); break;
    case '\\': result = Root(l, r); break;
    default:  // '*' and '·'
      if (std::fabs(l) >= TermLimit || std::fabs(r) >= TermLimit) {
        TermError = kDomainError;
        result = TermLimit;
      } else {
        result = l * r;
      }
      break;
  }
  return CheckFinite(result);
}

// The remainder of the rounded operands, with the sign of the left one. A
// right operand that only rounds to 0 ("5%0.3") fails as 0 itself does.
double TermInterpreter::Remainder(double l, double r) {
  if (r == 0) {
    TermError = kDomainError;
    return TermLimit;
  }
  const std::int64_t dividend = RoundToInt64(l);
  const std::int64_t divisor = RoundToInt64(r);
  if (divisor == 0) {
    TermError = kDomainError;
    return TermLimit;
  }
  if (divisor == -1) return 0;  // the one quotient of 64-bit integers that overflows
  return static_cast<double>(dividend % divisor);
}

// l over r as the product of (l - k)/(r - k) while r - k stays positive. A
// failure recorded earlier in the text stops it after the first factor. Once
// the product is 0 it stays 0; a product that neither reaches 0 nor TermLimit
// before the evaluation's factor budget runs out is beyond what the loop can
// finish. A factor taken while the product is subnormal costs over ten times
// as long, and a product can sit on the smallest subnormal for good
// (1000000000~1008102462 does), so such a factor counts kSubnormalFactorCost
// times.
double TermInterpreter::Binomial(double l, double r) {
  double c = 1;
  for (;;) {
    if (r == 0) {
      TermError = kDomainError;
    } else {
      // An overflow of the product or the quotient is a fault, not a value past TermLimit.
      c = CheckFinite(CheckFinite(c * l) / r);
      if (c > TermLimit) TermError = kDomainError;
    }
    l -= 1;
    r -= 1;
    if (!(r > 0 && TermError == kNoError)) break;
    if (c == 0) return 0;
    factorsLeft_ -= std::fabs(c) < std::numeric_limits<double>::min() ? kSubnormalFactorCost : 1;
    if (factorsLeft_ <= 0) {
      TermError = kRangeError;
      return TermLimit;
    }
  }
  return TermError == kNoError ? c : TermLimit;
}

// Refuses once the text has failed with a code of 2 or more.
double TermInterpreter::Power(double l, double r) {
  if (TermError >= kDomainError) {
    TermError = kDomainError;
    return 0;
  }
  return RaiseToPower(l, r, 16);
}

// l to the power 1/r, with the tighter exponent bound of 15.
double TermInterpreter::Root(double l, double r) {
  if (r == 0) {
    TermError = kDomainError;
    return 0;
  }
  const double y = CheckFinite(1 / r);
  if (TermError >= kDomainError) {
    TermError = kDomainError;
    return 0;
  }
  return RaiseToPower(l, y, 15);
}

// Small integral exponents multiply, larger ones step by step; any other
// exponent goes through e^(e·ln|l|), refused when that exponent passes bound.
double TermInterpreter::RaiseToPower(double l, double e, double bound) {
  if (e == 0) return 1;
  if (e == 1) return l;
  if (e == 2) return l * l;
  if (e == 3) return l * l * l;
  if (e == 4) {
    const double square = l * l;
    return square * square;
  }
  if (e > 4 && std::fabs(e) < 2147483647 && e == std::trunc(e)) return StepwisePower(l, e);
  if (l == 0) return 0;
  const double exponent = e * std::log(std::fabs(l));
  if (std::fabs(exponent) > bound) {
    TermError = kDomainError;
    return 0;
  }
  if (l < 0) return PowerOfNegativeBase(l, e);
  return std::exp(exponent);
}

// l^e for integral 4 < e < 2^31 as e - 1 multiplications; a partial product
// above TermLimit is a range failure, one that overflows a fault. Only
// positive products are tested against TermLimit, so (-10)^11 passes. Once the evaluation's factor budget is spent, or
// the product has sunk below the normal doubles (where each multiplication is many times slower and no test can fail
// any more), the remaining factors are taken as one extended-precision power; the result then differs from the stepwise
// one only in rounding.
double TermInterpreter::StepwisePower(double l, double e) {
  const auto n = static_cast<std::int64_t>(e);
  double p = l;
  std::int64_t taken = 1;
  while (taken < n && factorsLeft_ > 0 && std::fabs(p) >= std::numeric_limits<double>::min()) {
    p = CheckFinite(p * l);  // an overflow is a fault, not a product past TermLimit
    ++taken;
    --factorsLeft_;
    if (p > TermLimit) {
      TermError = kRangeError;
      return TermLimit;
    }
  }
  if (taken == n) return p;
  const std::int64_t rest = n - taken;
  const long double base = std::fabs(static_cast<long double>(l));
  const long double magnitude = std::fabs(static_cast<long double>(p)) * std::pow(base, static_cast<long double>(rest));
  const bool negative = (p < 0) != (l < 0 && rest % 2 == 1);
  if (base > 1) {
    // Magnitudes grow, so the largest positive partial product is the last
    // positive one: the result itself, or the one before it.
    const long double largestPositive = negative ? magnitude / base : magnitude;
    if (largestPositive > TermLimit) {
      TermError = kRangeError;
      return TermLimit;
    }
  }
  const auto result = static_cast<double>(magnitude);
  return negative ? -result : result;
}

// b^e for b < 0 needs an integral e, read as a 32-bit integer.
double TermInterpreter::PowerOfNegativeBase(double b, double e) {
  const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(TruncToInt64(e)));
  if (std::fabs(static_cast<double>(n)) < std::fabs(e)) {
    TermError = kDomainError;
    return 0;
  }
  const double exponent = e * std::log(std::fabs(b));
  if (std::fabs(exponent) > 15) {
    TermError = kDomainError;
    return 0;
  }
  const double m = std::exp(exponent);
  return n % 2 == 0 ? m : -m;
}

double TermInterpreter::ParsePrimary(TermContext& c) {
  if (c.pos >= c.length) {
    TermError = kSyntaxError;
    return 0;
  }
  const auto b = static_cast<unsigned char>(c.text[c.pos]);
  if (b == '(' || b == '[' || b == '|') {
    ++c.pos;
    EnterNesting(c);
    const double e = ParseExpression(c);
    --c.depth;
    if (b == '(') return e;
    if (b == '[') return e >= 0 ? std::trunc(e) : std::trunc(e - 1);  // "[-2]" is -3
    return std::fabs(e);
  }
  if ((b >= '0' && b <= '9') || b == '.') return ReadNumber(c);
  switch (b) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'H':
    case 'I':
    case 'J':
    case 'L':
    case 'M':
    case 'N':
    case 'O':
    case 'S':
    case 'T':
    case 'V':
    case 'W': return CallFunction(c);
    case 'K': return ReadConstantK(c);
    case 'P':
      if (c.pos + 1 < c.length && c.text[c.pos + 1] == 'I') {
        c.pos += 2;
        return std::numbers::pi;
      }
      if (c.pos + 2 < c.length && c.text[c.pos + 1] == 'H' && c.text[c.pos + 2] == 'I') {
        c.pos += 3;
        return (std::sqrt(5.0) + 1) / 2;
      }
      ++c.pos;
      return termP;
    case 'Q': ++c.pos; return termQ;
    case 'R': ++c.pos; return termR;
    case 'X': ++c.pos; return c.x;
    case kEulerLetter: ++c.pos; return std::exp(1.0);
    default:
      // Left in place, so that ReadOperator meets it too and ends the expression.
      TermError = kSyntaxError;
      return 0;
  }
}

// The longest run of digits, "." and "é". Only digits with at most one point
// make a number ("5.", ".5" and "." alone included); any other run, such as
// "1.2.3" or "2.5é3", is a syntax failure worth 0. Digits beyond the double
// range are a range failure worth TermLimit; below it they read as 0.
double TermInterpreter::ReadNumber(TermContext& c) {
  const std::size_t start = c.pos;
  int points = 0;
  bool wellFormed = true;
  while (c.pos < c.length && IsNumberByte(static_cast<unsigned char>(c.text[c.pos]))) {
    const auto b = static_cast<unsigned char>(c.text[c.pos++]);
    if (b == '.') ++points;
    if (b == kNumberLetter || points > 1) wellFormed = false;
  }
  if (!wellFormed) {
    TermError = kSyntaxError;
    return 0;
  }
  const std::string_view run = c.text.substr(start, c.pos - start);
  if (run == ".") return 0;
  double value = 0;
  if (numtext::ReadDouble(run, value, numtext::Notation::kFixed) == std::errc::result_out_of_range) {
    const std::string_view whole = run.substr(0, run.find('.'));
    if (whole.find_first_not_of('0') == std::string_view::npos) return 0;
    TermError = kRangeError;
    return TermLimit;
  }
  return value;
}

// K0 ... K6 by the digit after "K"; K7, K8 and K9 are 0. Anything else after
// the "K", the end of the text included, is a syntax failure worth 0, read on
// from the byte after the "K".
double TermInterpreter::ReadConstantK(TermContext& c) {
  ++c.pos;
  if (c.pos >= c.length || c.text[c.pos] < '0' || c.text[c.pos] > '9') {
    TermError = kSyntaxError;
    return 0;
  }
  const int digit = c.text[c.pos++] - '0';
  return digit < 7 ? kConstantsK[digit] : 0;
}

}  // namespace morvanta::term
