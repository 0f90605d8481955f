// Reading and writing one record, line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <regex>
#include <string>

#include "catalogue/catalogue.h"

namespace morvanta::catalogue {
namespace {

TEST(ReadNumberLine, ReadsWithPointOrComma) {
  EXPECT_EQ(ReadNumberLine("59.662783394726"), 59.662783394726);
  EXPECT_EQ(ReadNumberLine("21,814834380543"), 21.814834380543);
  EXPECT_EQ(ReadNumberLine("-3"), -3);
  EXPECT_EQ(ReadNumberLine("1e2"), 100);
  for (const char* text : {"", "pi", "1.2.3", "1,5x", " 4", "1e999"}) EXPECT_FALSE(ReadNumberLine(text)) << text;
}

TEST(ReadNumberLine, AcceptsExactlyTheNumberSyntax) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case kCases[] = {
      {"+5", 5},     {"-5", -5},     {"5.", 5},    {"5,", 5},    {"5,25", 5.25}, {"+0,5e1", 5},
      {"1E+2", 100}, {"1e-2", 0.01}, {"5,e1", 50}, {"007", 7},   {"-0", -0.0},   {"1e-320", 1e-320},
      {".5", {}},    {",5", {}},     {"+", {}},    {"-", {}},    {"+-1", {}},    {"1e", {}},
      {"1e+", {}},   {"1ee2", {}},   {"1.5.", {}}, {"1,5,", {}}, {"1.,5", {}},   {"1e2.5", {}},
      {"5 ", {}},    {"5\r", {}},    {"0x10", {}}, {"inf", {}},  {"1e-400", {}}, {"-1e400", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadNumberLine(c.text), c.value);
  }
}

// Every text of up to five characters from the bytes that matter, held
// against the regular expression the syntax was once written as; the value
// against strtod.
TEST(ReadNumberLine, AcceptsWhatTheRegularExpressionAccepts) {
  const std::regex number(R"([+-]?[0-9]+([.,][0-9]*)?([eE][+-]?[0-9]+)?)");
  const std::string alphabet = "07+-.,eE x";
  std::vector<std::string> texts = {""};
  for (std::size_t from = 0; texts.back().size() < 5;) {
    const std::size_t to = texts.size();
    for (std::size_t k = from; k < to; ++k)
      for (char c : alphabet) texts.push_back(texts[k] + c);
    from = to;
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::optional<double> expected;
    if (std::regex_match(text, number)) {
      std::string pointed = text;
      std::replace(pointed.begin(), pointed.end(), ',', '.');
      const double value = std::strtod(pointed.c_str(), nullptr);
      // Beyond the double range either way ("7e777", "7e-777") is no number.
      const bool zeroDigits = pointed.substr(0, pointed.find_first_of("eE")).find('7') == std::string::npos;
      if (std::isfinite(value) && (value != 0 || zeroDigits)) expected = value;
    }
    ASSERT_EQ(ReadNumberLine(text), expected);
  }
}

// The regular expression recursed once a character: some 30,000 digits
// overflowed the stack.
TEST(ReadNumberLine, ReadsAMillionDigits) {
  const std::string zeros(1000000, '0');
  EXPECT_EQ(ReadNumberLine(zeros + "1"), 1);
  EXPECT_EQ(ReadNumberLine("0," + zeros + "5e1000000"), 0.5);
  EXPECT_FALSE(ReadNumberLine("1" + zeros));
  EXPECT_FALSE(ReadNumberLine(zeros + "x"));
}

// Ellipsoid (08) as the catalogue holds it.
std::vector<std::string> Ellipsoid() {
  const auto lines = ExampleRecordLines(8);
  return {lines.begin(), lines.end()};
}

TEST(ParseRecord, NamesEachField) {
  const ParsedRecord parsed = ParseRecord(Ellipsoid());
  ASSERT_FALSE(parsed.error);
  const ExampleRecord& r = parsed.record;
  EXPECT_EQ(r.header, "[08");
  EXPECT_EQ(r.formulaX, "p*cos(u)*sin(v)");
  EXPECT_EQ(r.formulaZ, "r*cos(v)");
  EXPECT_EQ(r.p, "2");
  EXPECT_EQ(r.q, "3");
  EXPECT_EQ(r.r, "4");
  EXPECT_EQ(r.projection, 2);
  EXPECT_EQ(r.scale, 73.872772189453);
  EXPECT_EQ(r.coloring, 0);
  EXPECT_EQ(r.scheme, 5);
}

TEST(ParseRecord, ReportsTheFirstFaultyLine) {
  struct Case {
    int line;
    const char* text;  // put in place of the line; nullptr cuts the record before it
    RecordError error;
  };
  const Case kCases[] = {
      {0, nullptr, {RecordError::kMissingLine, 0}},
      {23, nullptr, {RecordError::kMissingLine, 23}},
      {13, "", {RecordError::kNotANumber, 13}},
      {18, "pi", {RecordError::kNotANumber, 18}},
      {20, "1.2.3", {RecordError::kNotANumber, 20}},
      {19, "1.5", {RecordError::kNotAnInteger, 19}},
      {22, "x", {RecordError::kNotAnInteger, 22}},
      {23, "+1", {RecordError::kNotAnInteger, 23}},
      {23, "99999999999", {RecordError::kNotAnInteger, 23}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << (c.text ? c.text : "(cut)"));
    std::vector<std::string> lines = Ellipsoid();
    if (c.text)
      lines[c.line] = c.text;
    else
      lines.resize(c.line);
    EXPECT_EQ(ParseRecord(lines).error, c.error);
  }
  // In line order: a bad count comes before a bad scheme.
  std::vector<std::string> lines = Ellipsoid();
  lines[23] = "-";
  lines[14] = "-";
  EXPECT_EQ(ParseRecord(lines).error, (RecordError{RecordError::kNotANumber, 14}));
}

TEST(ParseRecord, TakesTextsAsTheyStandAndIgnoresLaterLines) {
  std::vector<std::string> lines = Ellipsoid();
  lines[1] = "";        // an empty formula is the formula's business
  lines[7] = " -1,3 ";  // so is a range term with blanks
  lines[19] = "-1";     // an item outside the list is the list's business
  lines.push_back("whatever follows");
  const ParsedRecord parsed = ParseRecord(lines);
  ASSERT_FALSE(parsed.error);
  EXPECT_EQ(parsed.record.formulaX, "");
  EXPECT_EQ(parsed.record.uFrom, " -1,3 ");
  EXPECT_EQ(parsed.record.projection, -1);
}

TEST(FormatRecord, ReadsBackToTheSameRecord) {
  for (int n = 1; n <= kExampleCount; ++n) {
    SCOPED_TRACE(n);
    const ExampleRecord record = Example(n);
    const std::vector<std::string> lines = FormatRecord(record);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kRecordLines));
    const ParsedRecord parsed = ParseRecord(lines);
    EXPECT_FALSE(parsed.error);
    EXPECT_EQ(parsed.record, record);
  }
}

TEST(FormatRecord, WritesNumbersInTheirShortestExactForm) {
  const std::pair<double, const char*> kNumbers[] = {
      {20, "20"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {-2.5, "-2.5"},
      {21.814834380543, "21.814834380543"},
      {1e300, "1e+300"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  ExampleRecord record = Example(8);
  for (const auto& [value, text] : kNumbers) {
    SCOPED_TRACE(text);
    record.scale = value;
    const std::vector<std::string> lines = FormatRecord(record);
    const ParsedRecord parsed = ParseRecord(lines);
    ASSERT_FALSE(parsed.error);
    EXPECT_EQ(parsed.record.scale, value);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(text)), 1);
  }
}

}  // namespace
}  // namespace morvanta::catalogue
