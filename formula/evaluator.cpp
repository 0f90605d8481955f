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
// extended ones. Where long double is wider still (WebAssembly's 128-bit
// type), the library's double sine and cosine are not that accurate: there
// the wide ones stand in, remembered by the lane walk.
#include "formula/evaluator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

namespace morvanta::formula {

namespace {

using Extended = long double;

constexpr Extended kLimit = ValueLimit;

// The 80-bit extended range ends just below 2^16384, so e^a leaves it for a
// above 16384·ln 2 (about 11356.5234), and the term f/h = 2f·e^-a of sinh and
// cosh for a below -16385·ln 2 (about -11357.2166). These failures are
// decided here, with the last doubles inside, rather than by the extended
// exponential: where long double is another type (128-bit on WebAssembly,
// with an exponential of double range) it would fail much earlier.
constexpr double kLastExtendedExponent = 0x1.62e42fefa39efp+13;
constexpr double kFirstHyperbolicArgument = -0x1.62e9bb80635d8p+13;
// Beyond this sinh and cosh lie past the clamp: e^22 / 2 > 2·ValueLimit.
constexpr double kHyperbolicClamped = 22;

double Clamp(Extended v) {
  if (v > kLimit) return ValueLimit;
  if (v < -kLimit) return -ValueLimit;
  return static_cast<double>(v);
}

// Whether long double carries at least 2·53 + 2 digits, as WebAssembly's
// 128-bit type does, done in software there. A sum, difference, product or
// quotient of two doubles rounded once in it and again to a double is then
// what the double operation gives: the basic operations run in double, and
// only a result beyond the double range, which the wider range may still
// hold, or a failure goes the extended way.
constexpr bool kWideExtended = std::numeric_limits<Extended>::digits >= 2 * std::numeric_limits<double>::digits + 2;

std::optional<double> InDouble(double r) {
  if (!kWideExtended || !std::isfinite(r)) return std::nullopt;
  return std::clamp(r, -static_cast<double>(ValueLimit), static_cast<double>(ValueLimit));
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
  // too large for the loop. A result beyond the double range is the clamp
  // within the extended range and a failure beyond it.
  if (a < 0) return 0;
  const double result = std::pow(a, b);
  if (std::isfinite(result)) return Clamp(result);
  return b * std::log(a) > kLastExtendedExponent ? 0 : ValueLimit;
}

// Sine and cosine rounded correctly but for rare arguments, as glibc's
// double functions give them. Beside a wide long double the double ones may
// be another library's (musl's, in WebAssembly), which misses by an ulp for
// about one argument in thirty; the wide ones rounded to a double do not,
// at some thirty times the cost, which a LaneWalk saves by remembering.
double Sine(double a) {
  if constexpr (kWideExtended) return static_cast<double>(std::sin(static_cast<Extended>(a)));
  return std::sin(a);
}
double Cosine(double a) {
  if constexpr (kWideExtended) return static_cast<double>(std::cos(static_cast<Extended>(a)));
  return std::cos(a);
}

// e^a in the extended type. A wide long double's library may compute it in
// double only (musl's does), which sinh and cosh would show in the last bit:
// there it is 2^k·e^r with a = k·ln 2 + r, |r| <= ln 2 / 2, and the Taylor
// series of e^r, for the few arguments up to the clamp of sinh and cosh.
Extended Exponential(double a) {
  if constexpr (!kWideExtended) {
    return std::exp(static_cast<Extended>(a));
  } else {
    constexpr Extended kLn2 = 0.6931471805599453094172321214581765680755L;
    const int k = static_cast<int>(std::lround(a / std::numbers::ln2));
    const Extended r = a - k * kLn2;
    Extended term = 1, sum = 1;
    for (int n = 1; n <= 30; ++n) {
      term *= r / n;
      sum += term;
    }
    return std::ldexp(sum, k);
  }
}

// sinh and cosh as h + f/h with h = e^a / 2.
double Hyperbolic(double a, Extended f) {
  if (a > kLastExtendedExponent || a < kFirstHyperbolicArgument) return 0;
  if (std::fabs(a) > kHyperbolicClamped) return a > 0 || f > 0 ? ValueLimit : -ValueLimit;
  const Extended h = Exponential(a) / 2;
  return Clamp(h + f / h);
}

// The operations, inlined into each walk, so that a walk over many points
// at once becomes a loop of one operation with nothing to dispatch.
[[gnu::always_inline]] inline double Apply(std::int32_t tokenCode, double a, double b, const FormulaVariables& values) {
  const Extended x = a;
  switch (tokenCode) {
    case kPlus: {
      if (const std::optional<double> r = InDouble(a + b)) return *r;
      const Extended r = x + b;
      if (Failed(r)) return Signed((std::fabs(a) >= std::fabs(b) ? a : b) > 0);
      return Clamp(r);
    }
    case kMinus: {
      if (const std::optional<double> r = InDouble(a - b)) return *r;
      const Extended r = x - b;
      if (Failed(r)) return std::fabs(a) >= std::fabs(b) ? Signed(a > 0) : Signed(!(b > 0));
      return Clamp(r);
    }
    case kTimes: {
      if (const std::optional<double> r = InDouble(a * b)) return *r;
      const Extended r = x * b;
      if (Failed(r)) return Signed((a >= 0) == (b >= 0));
      return Clamp(r);
    }
    case kDivide: {
      if (const std::optional<double> r = InDouble(a / b)) return *r;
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
    case kSin: return Sine(a);
    case kCos: return Cosine(a);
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

}  // namespace

double ApplyOperation(std::int32_t tokenCode, double a, double b, const FormulaVariables& values) {
  return Apply(tokenCode, a, b, values);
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

namespace {

// One operation over a block of lanes, into the left (or only) operand's
// column; a one-operand token ignores b.
template <std::int32_t Code>
void OperateLanes(double* a, const double* b, std::size_t lanes, const FormulaVariables& shared) {
  for (std::size_t k = 0; k < lanes; ++k) a[k] = Apply(Code, a[k], b[k], shared);
}

// The same into the right operand's column, for a left operand read at
// its operator.
template <std::int32_t Code>
void OperateLanesOnRight(const double* a, double* b, std::size_t lanes, const FormulaVariables& shared) {
  for (std::size_t k = 0; k < lanes; ++k) b[k] = Apply(Code, a[k], b[k], shared);
}

using LaneOperation = void (*)(double*, const double*, std::size_t, const FormulaVariables&);
using RightLaneOperation = void (*)(const double*, double*, std::size_t, const FormulaVariables&);

template <std::size_t... Codes>
constexpr std::array<LaneOperation, sizeof...(Codes)> LaneOperations(std::index_sequence<Codes...>) {
  return {&OperateLanes<static_cast<std::int32_t>(Codes)>...};
}

template <std::size_t... Codes>
constexpr std::array<RightLaneOperation, sizeof...(Codes)> RightLaneOperations(std::index_sequence<Codes...>) {
  return {&OperateLanesOnRight<static_cast<std::int32_t>(Codes)>...};
}

// The functions whose wide forms cost enough to remember their values.
constexpr std::int32_t kRemembered[] = {kSin, kCos, kSinh, kCosh};
constexpr bool Remembers(std::int32_t code) {
  return std::find(kRemembered, std::end(kRemembered), code) != std::end(kRemembered);
}

constexpr auto kLaneOperations = LaneOperations(std::make_index_sequence<kTokenCount + 1>());
constexpr auto kRightLaneOperations = RightLaneOperations(std::make_index_sequence<kTokenCount + 1>());

}  // namespace

LaneWalk::LaneWalk(const ParseArrayType& code) {
  // Operands before their operator, each operator once its last operand is
  // complete: the order in which EvaluateCode applies them. A left operand
  // that is a single value is read when its operator applies instead of
  // being held: a chain nested to the right (u+u+..., vXX...) then holds one
  // value, not one for each operator. Reading a value has no effect, so its
  // time does not matter.
  struct Open {
    std::int32_t code;
    int operandsLeft;
    std::int32_t leftLeaf;
    double literal;
  };
  const auto isLeaf = [&code](std::size_t at) {
    return at < code.size() && (code[at] == kLiteral || FormulaTokens[code[at]].arity == 0);
  };
  const auto leafLength = [&code](std::size_t at) { return code[at] == kLiteral ? std::size_t{2} : std::size_t{1}; };
  const auto literalAt = [&code](std::size_t at) {
    return code[at] == kLiteral ? static_cast<double>(code[at + 1]) : 0.0;
  };
  std::vector<Open> open;
  std::size_t held = 0;
  std::size_t index = 0;
  while (index < code.size()) {
    const std::int32_t k = code[index];
    if (isLeaf(index)) {
      steps_.push_back({k, kNoLeaf, literalAt(index)});
      reads_[static_cast<std::size_t>(k)] = true;
      index += leafLength(index);
      depth_ = std::max(depth_, ++held);
    } else if (FormulaTokens[k].arity == 2 && isLeaf(index + 1)) {
      open.push_back({k, 1, code[index + 1], literalAt(index + 1)});
      reads_[static_cast<std::size_t>(code[index + 1])] = true;
      index += 1 + leafLength(index + 1);
      continue;
    } else {
      open.push_back({k, FormulaTokens[k].arity, kNoLeaf, 0});
      ++index;
      continue;
    }
    while (!open.empty() && --open.back().operandsLeft == 0) {
      const Open done = open.back();
      steps_.push_back({done.code, done.leftLeaf, done.literal});
      if (done.leftLeaf == kNoLeaf) held -= static_cast<std::size_t>(FormulaTokens[done.code].arity) - 1;
      open.pop_back();
    }
    if (open.empty()) break;
  }
}

// The values of a leaf token for the lanes: their own u, v, x or y where
// they are, or one value for all filled into column.
const double* LaneWalk::LeafValues(std::int32_t leaf, double literal, std::size_t lanes, const LaneInputs& in,
                                   const FormulaVariables& shared, double* column) {
  const double* source = leaf == kU ? in.u : leaf == kV ? in.v : leaf == kX ? in.x : leaf == kY ? in.y : nullptr;
  if (source) return source;
  std::fill(column, column + lanes, leaf == kLiteral ? literal : Apply(leaf, 0, 0, shared));
  return column;
}

bool LaneWalk::Evaluate(std::size_t lanes, const LaneInputs& in, const FormulaVariables& shared, double* out,
                        const StopRequest& stop) {
  constexpr std::size_t kStepsBetweenStopChecks = 4096;
  stack_.resize((depth_ + 1) * kLanes);
  const auto column = [this](std::size_t n) { return stack_.data() + n * kLanes; };
  // The last column holds a left operand read at its operator.
  double* leftLeaf = column(depth_);
  std::size_t held = 0;
  std::size_t untilCheck = kStepsBetweenStopChecks;
  for (const Step& step : steps_) {
    if (--untilCheck == 0) {
      if (stop.Requested()) return false;
      untilCheck = kStepsBetweenStopChecks;
    }
    if (step.code == kLiteral || FormulaTokens[step.code].arity == 0) {
      double* top = column(held++);
      const double* values = LeafValues(step.code, step.literal, lanes, in, shared, top);
      if (values != top) std::copy(values, values + lanes, top);
    } else if (step.leftLeaf != kNoLeaf) {
      const double* left = LeafValues(step.leftLeaf, step.literal, lanes, in, shared, leftLeaf);
      kRightLaneOperations[static_cast<std::size_t>(step.code)](left, column(held - 1), lanes, shared);
    } else if (FormulaTokens[step.code].arity == 2) {
      --held;
      kLaneOperations[static_cast<std::size_t>(step.code)](column(held - 1), column(held), lanes, shared);
    } else if (kWideExtended && Remembers(step.code)) {
      RememberedLanes(step.code, column(held - 1), lanes, shared);
    } else {
      kLaneOperations[static_cast<std::size_t>(step.code)](column(held - 1), column(held - 1), lanes, shared);
    }
  }
  std::copy(column(0), column(0) + lanes, out);
  return true;
}

// Over a grid the arguments of these functions are few (sin(u) meets each
// u once a row), so each is computed once a walk.
void LaneWalk::RememberedLanes(std::int32_t code, double* a, std::size_t lanes, const FormulaVariables& shared) {
  if (remembered_.empty()) remembered_.resize(std::size(kRemembered) * kRememberedSlots);
  const std::size_t function =
      static_cast<std::size_t>(std::find(kRemembered, std::end(kRemembered), code) - kRemembered);
  Remembered* const table = remembered_.data() + function * kRememberedSlots;
  for (std::size_t k = 0; k < lanes; ++k) {
    std::uint64_t bits;
    std::memcpy(&bits, &a[k], sizeof bits);
    Remembered& slot = table[bits * 0x9E3779B97F4A7C15u >> (64 - kRememberedBits)];
    if (!slot.filled || slot.argument != bits) slot = {bits, Apply(code, a[k], 0, shared), true};
    a[k] = slot.value;
  }
}

}  // namespace morvanta::formula
