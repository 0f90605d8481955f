// Reading and writing one record, line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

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
  lines[1] = "";         // an empty formula is the formula's business
  lines[7] = " -1,3 ";   // so is a range term with blanks
  lines[19] = "-1";      // an item outside the list is the list's business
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
