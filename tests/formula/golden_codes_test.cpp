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

#include <cstdio>
#include <fstream>
#include <string>

#include "formula/compiler.h"

namespace morvanta::formula {
namespace {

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

TEST(CompiledCodes, MatchTheGoldenFile) {
  std::ifstream golden(MORVANTA_COMPILED_CODES);
  ASSERT_TRUE(golden) << MORVANTA_COMPILED_CODES;
  FormulaCompiler compiler;  // one for all texts, as the window keeps one
  int texts = 0;
  std::string line;
  while (std::getline(golden, line)) {
    const std::size_t tab = line.find('\t');
    const std::string text = Unescape(line.substr(0, tab));
    const std::string expected = line.substr(tab + 1);
    ParseArrayType code;
    const std::string actual = compiler.CompileFormula(text, code) ? Recorded(code) : "F";
    EXPECT_EQ(actual, expected) << "text: " << line.substr(0, tab);
    ++texts;
  }
  EXPECT_GT(texts, 3000);
}

}  // namespace
}  // namespace morvanta::formula
