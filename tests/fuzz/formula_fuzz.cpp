// Random text as a surface formula: compiled, then walked at a few points.
// Whatever the text, it compiles or fails with the one error text, a failure
// names a kind and a place within the text, and the walk of compiled code
// consumes exactly the code.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "tests/fuzz/fuzz_entry.h"

using namespace morvanta::formula;

namespace {

constexpr FormulaVariables kPoints[] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 3, -4, 5, 0.5, -0.25, 2},
    {-1e-6, 1e6, 3.14159, 1e300, -1e300, -3.14159, 3.14159, 1e-300},
};

}  // namespace

int FuzzOneInput(const std::uint8_t* data, std::size_t size) {
  static FormulaCompiler compiler;  // reused, as the window reuses its compiler
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ParseArrayType code;
  if (!compiler.CompileFormula(text, code)) {
    const CompileFailure& failure = compiler.Failure();
    // Places count UTF-8 code points and may lie just past the text.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (failure.kind == FailureKind::kNone || failure.position < 1 || failure.position > characters + 1 ||
        DescribeFailure(failure).empty())
      std::abort();
    return 0;
  }
  if (compiler.Failure().kind != FailureKind::kNone) std::abort();
  for (const FormulaVariables& point : kPoints) {
    std::int32_t index = 0;
    EvaluateCode(code, index, point);
    if (index != static_cast<std::int32_t>(code.size())) std::abort();
  }
  return 0;
}
