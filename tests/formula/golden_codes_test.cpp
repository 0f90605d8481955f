// Every text of compiled_codes.golden through the compiler, against the code
// written there. The file was written once by the compiler that built each
// operator's code by copying its operands' codes, before that compiler was
// replaced: the catalogue's formulas, a corpus of the formula fuzz target,
// its seeds, and random texts made of the language's tokens. Each line is the
// text (bytes outside printable ASCII, and the backslash, as \xHH and \\), a
// tab, and then "F" for a failure, or the code joined by "," (or, when that is
// longer than 64 characters, "#" with the code's length and the 64-bit
// FNV-1a hash of the joined text), a tab and whether the code uses t.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "tests/formula/compile_helpers.h"

namespace morvanta::formula {
namespace {

// A double's bits, for comparing results exactly (NaNs included); by memcpy,
// since the browser edition's standard library has no std::bit_cast.
std::uint64_t Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::string Unescape(const std::string& escaped) {
  std::string text;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      text += escaped[i];
    } else if (escaped[i + 1] == '\\') {
      text += '\\';
      ++i;
    } else {
      text += static_cast<char>(std::stoi(escaped.substr(i + 2, 2), nullptr, 16));
      i += 3;
    }
  }
  return text;
}

std::string Recorded(const ParseArrayType& code) {
  std::string joined;
  for (std::int32_t element : code) {
    if (!joined.empty()) joined += ',';
    joined += std::to_string(element);
  }
  const std::string usesTime = DetectTime(code) ? "\t1" : "\t0";
  if (joined.size() <= 64) return joined + usesTime;
  std::uint64_t hash = 14695981039346656037u;
  for (unsigned char c : joined) hash = (hash ^ c) * 1099511628211u;
  char digest[48];
  std::snprintf(digest, sizeof digest, "#%zu:%016llx", code.size(), static_cast<unsigned long long>(hash));
  return digest + usesTime;
}

struct GoldenLine {
  std::string escaped, text, expected;
};

std::vector<GoldenLine> ReadGoldenFile() {
  std::ifstream golden(MORVANTA_COMPILED_CODES);
  std::vector<GoldenLine> lines;
  std::string line;
  while (std::getline(golden, line)) {
    const std::size_t tab = line.find('\t');
    lines.push_back({line.substr(0, tab), Unescape(line.substr(0, tab)), line.substr(tab + 1)});
  }
  return lines;
}

TEST(CompiledCodes, MatchTheGoldenFile) {
  const std::vector<GoldenLine> lines = ReadGoldenFile();
  FormulaCompiler compiler;  // one for all texts, as the window keeps one
  for (const GoldenLine& line : lines) {
    ParseArrayType code;
    const std::string actual = compiler.CompileFormula(line.text, code) ? Recorded(code) : "F";
    EXPECT_EQ(actual, line.expected) << "text: " << line.escaped;
  }
  EXPECT_GT(lines.size(), 3000u) << MORVANTA_COMPILED_CODES;
}

// Every code of the file walked for a block of points at once and point by
// point must give the same doubles, bit for bit, on values that reach the
// operations' failures and clamps: a full block and a part of one.
TEST(LaneWalk, AgreesWithThePointWalkOnEveryCode) {
  const double kValues[] = {
      0,     1, -1, 0.5,  -2.5, 3.141592653589793, 1e9, -1e9, 1073741823, 1e-300, 25, -25, 11357, 2, -0.0,
      1e300, 7, -3, 0.25, 1e15};
  constexpr std::size_t kPoints = LaneWalk::kLanes + 5;
  std::vector<double> u(kPoints), v(kPoints), x(kPoints), y(kPoints), lanes(kPoints);
  const std::size_t n = std::size(kValues);
  for (std::size_t k = 0; k < kPoints; ++k) {
    u[k] = kValues[k % n];
    v[k] = kValues[(k * 7 + 3) % n];
    x[k] = kValues[(k * 3 + 1) % n];
    y[k] = kValues[(k * 11 + 5) % n];
  }
  FormulaVariables shared;
  shared.p = 2;
  shared.q = -0.5;
  shared.r = 1e10;
  shared.t = 0.75;
  FormulaCompiler compiler;
  int walked = 0;
  for (const GoldenLine& line : ReadGoldenFile()) {
    ParseArrayType code;
    if (!compiler.CompileFormula(line.text, code)) continue;
    LaneWalk walk(code);
    if (!walk.Fits()) continue;
    for (std::size_t first = 0; first < kPoints; first += LaneWalk::kLanes) {
      const std::size_t count = std::min(LaneWalk::kLanes, kPoints - first);
      walk.Evaluate(count, {&u[first], &v[first], &x[first], &y[first]}, shared, &lanes[first]);
    }
    for (std::size_t k = 0; k < kPoints; ++k) {
      FormulaVariables point = shared;
      point.u = u[k];
      point.v = v[k];
      point.x = x[k];
      point.y = y[k];
      std::int32_t index = 0;
      const double alone = EvaluateCode(code, index, point);
      ASSERT_EQ(Bits(lanes[k]), Bits(alone))
          << "text: " << line.escaped << ", point " << k << ": " << lanes[k] << " against " << alone;
    }
    ++walked;
  }
  EXPECT_GT(walked, 1000);
}

// Which named values a code reads, and how many values its walk holds at
// once, decide whether the grid may be walked in blocks.
TEST(LaneWalk, KnowsWhatACodeReadsAndHolds) {
  struct Case {
    const char* text;
    bool readsX, readsY;
    bool fits;
  };
  const Case kCases[] = {
      {"u*v", false, false, true},
      {"x+1", true, false, true},
      {"sin(y)", false, true, true},
      {"5", false, false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const LaneWalk walk(CompileOne(c.text));
    EXPECT_EQ(walk.Reads(kX), c.readsX);
    EXPECT_EQ(walk.Reads(kY), c.readsY);
    EXPECT_EQ(walk.Fits(), c.fits);
  }
  // Chains nested to the right hold one value whatever their length, as
  // long as each left operand is a single value; a bracketed left operand
  // is held while the rest of the chain is walked.
  std::string sum = "u";
  for (int k = 0; k < 50000; ++k) sum += "+u";
  EXPECT_TRUE(LaneWalk(CompileOne(sum)).Fits());
  EXPECT_TRUE(LaneWalk(CompileOne("v" + std::string(100000, 'X'))).Fits());
  std::string pairs = "(u*v)";
  for (int k = 0; k < 40000; ++k) pairs += "+(u*v)";
  EXPECT_FALSE(LaneWalk(CompileOne(pairs)).Fits());
}

}  // namespace
}  // namespace morvanta::formula
