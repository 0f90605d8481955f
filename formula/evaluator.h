// The formula evaluator: walks compiled prefix code for one grid point. It
// never fails: every arithmetic failure becomes a fixed value, and most
// results are clamped to plus or minus ValueLimit, so the geometry downstream
// always receives finite numbers in a known range.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formula/stop_request.h"
#include "formula/tokens.h"

namespace morvanta::formula {

// The values the named tokens P, Q, R, X, Y, U, V and T read.
struct FormulaVariables {
  double p = 0, q = 0, r = 0;
  double x = 0, y = 0;  // of the point being computed (currentX, currentY)
  double u = 0, v = 0, t = 0;
};

// Evaluates the expression starting at index and leaves index just after it.
// The walk keeps its pending operators on an explicit stack, so no depth of
// nesting can exhaust the call stack.
double EvaluateCode(const ParseArrayType& code, std::int32_t& index, const FormulaVariables& values);

// Computes one token from its operands a (the only or left one) and b (the
// right one); named values are read from values.
double ApplyOperation(std::int32_t tokenCode, double a, double b, const FormulaVariables& values);

// The per-point values of a block of lanes; a pointer may be null when the
// code does not read its token.
struct LaneInputs {
  const double* u = nullptr;
  const double* v = nullptr;
  const double* x = nullptr;
  const double* y = nullptr;
};

// The walk of one code over a block of points at once: each token is
// applied to every lane before the next, so the walk is paid once a block
// and the lanes' operations do not wait for one another. Each lane's value
// is EvaluateCode's for that lane's u, v, x and y, to the last bit.
class LaneWalk {
 public:
  static constexpr std::size_t kLanes = 32;
  // Beyond this many values held at once a block's stack would pass 8 MB;
  // such codes are left to EvaluateCode.
  static constexpr std::size_t kMaxDepth = 32768;

  explicit LaneWalk(const ParseArrayType& code);

  bool Fits() const { return depth_ <= kMaxDepth; }
  // How many steps a lane takes: the operations and values of the code.
  std::size_t Size() const { return steps_.size(); }
  // Whether the code reads a named value token (X, Y, ...).
  bool Reads(std::int32_t token) const { return reads_[static_cast<std::size_t>(token)]; }
  // out[k] for lanes k < lanes <= kLanes; shared gives P, Q, R and T. A
  // block of a code of 800 KB takes tens of milliseconds: once `stop` is
  // requested the walk gives up within a few thousand steps and returns
  // false, out untouched.
  bool Evaluate(std::size_t lanes, const LaneInputs& in, const FormulaVariables& shared, double* out,
                const StopRequest& stop = {});

 private:
  static constexpr std::int32_t kNoLeaf = -1;
  // A value to hold (code a literal or a named value), or an operator on the
  // values held; a binary operator may take its left operand from leftLeaf
  // (and literal) instead.
  struct Step {
    std::int32_t code;
    std::int32_t leftLeaf;
    double literal;
  };
  static const double* LeafValues(std::int32_t leaf, double literal, std::size_t lanes, const LaneInputs& in,
                                  const FormulaVariables& shared, double* column);
  // A sine, cosine, sinh or cosh over the lanes, each argument's value
  // computed once a walk, where they cost (a wide long double).
  void RememberedLanes(std::int32_t code, double* a, std::size_t lanes, const FormulaVariables& shared);
  struct Remembered {
    std::uint64_t argument;  // its bits, so that -0 and 0 differ
    double value;
    bool filled;
  };
  static constexpr int kRememberedBits = 10;
  static constexpr std::size_t kRememberedSlots = std::size_t{1} << kRememberedBits;

  std::vector<Step> steps_;  // operands before their operator
  std::size_t depth_ = 0;
  std::array<bool, kTokenCount + 1> reads_ = {};
  std::vector<double> stack_;           // depth_ + 1 columns of kLanes values, the last for a left leaf
  std::vector<Remembered> remembered_;  // a table for each function, by a hash of the argument
};

}  // namespace morvanta::formula
