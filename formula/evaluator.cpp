// Arithmetic is carried out in 80-bit extended precision and each result is
// rounded to a double when it is returned. A failure is an invalid operation,
// a division by zero or an overflow of the extended range; with finite
// operands every such failure shows as an infinite or NaN extended result, so
// the result is tested instead of the floating-point status flags.
//
// The extended type matters where the double range would end too early
// (powers, sinh, cosh) and for the rounding of the basic operations. The
// transcendental functions whose results stay small (sin, cos, tan, arctan,
// sqrt, ln, and exp below the clamp) take their double forms, which are
// accurate to the last bit and an order of magnitude faster than the
// extended ones.
#include "formula/evaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

namespace morvanta::formula {

namespace {

using Extended = long double;

constexpr Extended kLimit = ValueLimit;

double Clamp(Extended v) {
  if (v > kLimit) return ValueLimit;
  if (v < -kLimit) return -ValueLimit;
  return static_cast<double>(v);
}

bool Failed(Extended v) { return !std::isfinite(v); }

double Signed(bool positive) { return positive ? ValueLimit : -ValueLimit; }

// Base to an integral power by repeated squaring; the base is squared only
// while exponent bits remain, so no squaring overflows that the result does
// not need. A negative exponent takes the reciprocal at the end.
Extended IntegerPower(Extended base, std::int64_t exponent) {
  std::uint64_t n = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
  Extended result = 1;
  while (true) {
    if (n & 1) result *= base;
    n >>= 1;
    if (n == 0) break;
    base *= base;
  }
  return exponent < 0 ? 1 / result : result;
}

double Power(double a, double b) {
  if (b == 0) return 1;
  if (a == 0 && b > 0) return 0;
  if (std::trunc(b) == b && std::fabs(b) <= 2147483647.0) {
    const Extended result = IntegerPower(a, static_cast<std::int64_t>(b));
    return Failed(result) ? 0 : Clamp(result);
  }
  // e^(b ln a), so a negative base fails here even with an integral exponent
  // too large for the loop. Only a result beyond the double range needs the
  // extended computation to tell the clamp from a failure.
  if (a < 0) return 0;
  const double result = std::pow(a, b);
  if (std::isfinite(result)) return Clamp(result);
  const Extended extended = std::exp(static_cast<Extended>(b) * std::log(static_cast<Extended>(a)));
  return Failed(extended) ? 0 : Clamp(extended);
}

// sinh and cosh as h + f/h with h = e^a / 2; beyond the extended range of
// the exponential (|a| above about 11356) the computation fails.
double Hyperbolic(double a, Extended f) {
  const Extended h = std::exp(static_cast<Extended>(a)) / 2;
  const Extended result = h + f / h;
  return Failed(h) || Failed(result) ? 0 : Clamp(result);
}

}  // namespace

double ApplyOperation(std::int32_t tokenCode, double a, double b, const FormulaVariables& values) {
  const Extended x = a;
  switch (tokenCode) {
    case kPlus: {
      const Extended r = x + b;
      if (Failed(r)) return Signed((std::fabs(a) >= std::fabs(b) ? a : b) > 0);
      return Clamp(r);
    }
    case kMinus: {
      const Extended r = x - b;
      if (Failed(r)) return std::fabs(a) >= std::fabs(b) ? Signed(a > 0) : Signed(!(b > 0));
      return Clamp(r);
    }
    case kTimes: {
      const Extended r = x * b;
      if (Failed(r)) return Signed((a >= 0) == (b >= 0));
      return Clamp(r);
    }
    case kDivide: {
      const Extended r = x / b;
      if (Failed(r)) return a > 0 ? ValueLimit : (a < 0 ? -ValueLimit : 0);
      return Clamp(r);
    }
    case kSinh: return Hyperbolic(a, -0.25L);
    case kCosh: return Hyperbolic(a, 0.25L);
    case kExp:
      // Beyond ln(ValueLimit), about 20.8, the result is the limit whether
      // or not the exponential overflows.
      if (a > 21) return ValueLimit;
      return std::min(std::exp(a), static_cast<double>(ValueLimit));
    case kLn: {
      const double r = std::log(a);
      if (!std::isfinite(r)) return Signed(a > 0);
      return r;
    }
    case kPower: return Power(a, b);
    case kSqrt: return Clamp(std::sqrt(std::fabs(a)));
    case kNegate: return Clamp(-x);
    case kSin: return std::sin(a);
    case kCos: return std::cos(a);
    case kArctan: return std::atan(a);
    case kTan: return Clamp(std::tan(a));
    case kAbs: return std::fabs(a);
    case kPi: return std::numbers::pi;
    case kR: return values.r;
    case kQ: return values.q;
    case kP: return values.p;
    case kX: return values.x;
    case kY: return values.y;
    case kU: return values.u;
    case kV: return values.v;
    case kT: return values.t;
    default: return 0;  // K, and the punctuation codes that may stand as a placeholder
  }
}

namespace {

// An operator whose operands are still being evaluated.
struct PendingOperator {
  std::int32_t code;
  bool hasLeft;
  double left;
};

// Pending operators live in a small fixed buffer. Code nested deeper than
// that moves them to the heap, in one block large enough for the rest of the
// code (no expression has more pending operators than elements), so a deep
// formula costs one allocation per walk, without copies or zeroing on the way.
class PendingStack {
 public:
  explicit PendingStack(std::size_t bound) : bound_(bound) {}
  void Push(std::int32_t code) {
    if (size_ == capacity_) MoveToHeap();
    data_[size_++] = {code, false, 0};
  }
  bool Empty() const { return size_ == 0; }
  PendingOperator& Top() { return data_[size_ - 1]; }
  void Pop() { --size_; }

 private:
  void MoveToHeap() {
    heap_.reset(new PendingOperator[bound_]);
    std::copy(local_, local_ + size_, heap_.get());
    data_ = heap_.get();
    capacity_ = bound_;
  }

  static constexpr std::size_t kLocal = 64;
  PendingOperator local_[kLocal];
  std::unique_ptr<PendingOperator[]> heap_;
  std::size_t bound_;
  PendingOperator* data_ = local_;
  std::size_t size_ = 0;
  std::size_t capacity_ = kLocal;
};

}  // namespace

double EvaluateCode(const ParseArrayType& code, std::int32_t& index, const FormulaVariables& values) {
  PendingStack pending(code.size() - static_cast<std::size_t>(index));
  while (true) {
    const std::int32_t k = code[index];
    double value;
    if (k == kLiteral) {
      value = code[index + 1];
      index += 2;
    } else if (FormulaTokens[k].arity == 0) {
      value = ApplyOperation(k, 0, 0, values);
      ++index;
    } else {
      pending.Push(k);
      ++index;
      continue;
    }
    // Hand the finished value to the operators waiting for it.
    while (true) {
      if (pending.Empty()) return value;
      PendingOperator& top = pending.Top();
      if (FormulaTokens[top.code].arity == 2 && !top.hasLeft) {
        top.hasLeft = true;
        top.left = value;
        break;
      }
      value = FormulaTokens[top.code].arity == 1 ? ApplyOperation(top.code, value, 0, values)
                                                 : ApplyOperation(top.code, top.left, value, values);
      pending.Pop();
    }
  }
}

}  // namespace morvanta::formula
