/*
 * Holds the portable number writer and reader against std::to_chars and std::from_chars, text for
 * text and bit for bit. The Library functions give the reference, and ExpectSameText and
 * ExpectSameReading put one value or one text through both sides. The comparing tests feed them
 * edge cases and random values from fixed seeds, so a failure comes back on the next run. The
 * tests after those check refused texts, range errors, trimming and independence from the locale
 * against expectations written out by hand.
 */
#include "numtext/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/record.h"

namespace morvanta::numtext {
namespace {

// How many random values each comparison draws: a short run by default,
// millions in the soak run.
std::size_t RandomCount() {
  const char* count = std::getenv("MORVANTA_NUMTEXT_VALUES");
  // Unset gives 100000. A text that does not begin with a number makes std::stoul throw, which
  // fails the test. The loops ask again on each round, so the variable must not change during a
  // run.
  return count ? std::stoul(count) : 100000;
}

// The standard library itself, the reference for the portable side.
std::string LibraryText(double value) {
  char text[400];
  // to_chars writes no closing zero, so the string is built from the range up to the returned end.
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}
std::string LibraryFixed(double value) {
  // Plain notation can be long: the largest double has 309 digits before the point and 5e-324 has
  // 324 decimals, so a buffer sized for the shortest form would not do.
  char text[400];
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr);
}
std::string LibraryFixed(double value, int decimals) {
  // The error code is not looked at, so the result must fit: sign, 309 digits and point leave room
  // for 89 decimals. The callers here ask for 20 at most.
  char text[400];
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
}

// Value and error of reading, the value marked untouched on failure.
struct Read {
  std::errc error;
  // Bits instead of a double, so that 0 and -0 count as different and a NaN could equal itself.
  std::uint64_t bits;
  bool operator==(const Read&) const = default;
};
Read LibraryRead(const std::string& text, Notation notation) {
  // from_chars leaves the value alone on failure. Both sides start from the same -7, so a portable
  // reader that wrote to it before failing would differ in the bits.
  double value = -7;
  const auto format = notation == Notation::kFixed ? std::chars_format::fixed : std::chars_format::general;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, format);
  // from_chars stops at the first character that does not fit and still reports success, as after
  // 1.2 in "1.2.3". A text counts as a number here only when it is used up.
  if (result.ec == std::errc() && result.ptr != text.data() + text.size()) return {std::errc::invalid_argument, 0};
  return {result.ec, std::bit_cast<std::uint64_t>(value)};
}
Read PortableRead(const std::string& text, Notation notation) {
  double value = -7;
  const std::errc error = portable::ReadDouble(text, value, notation);
  return {error, std::bit_cast<std::uint64_t>(value)};
}

void ExpectSameText(double value) {
  SCOPED_TRACE(LibraryText(value));
  // Texts are compared, not values, so NaN can match and a lost sign of zero shows.
  ASSERT_EQ(portable::WriteShortest(value), LibraryText(value));
  ASSERT_EQ(portable::WriteFixed(value), LibraryFixed(value));
  ASSERT_EQ(portable::WriteFixed(value, 3), LibraryFixed(value, 3));
}

void ExpectSameReading(const std::string& text) {
  SCOPED_TRACE(text);
  ASSERT_EQ(PortableRead(text, Notation::kGeneral), LibraryRead(text, Notation::kGeneral));
  // Fixed notation knows no exponent: from_chars would read the 1 of "1e5" and stop. That case has
  // its own check in RefusesWhatIsNotWhollyADecimalNumber.
  if (text.find_first_of("eE") == std::string::npos) {
    ASSERT_EQ(PortableRead(text, Notation::kFixed), LibraryRead(text, Notation::kFixed));
  }
}

// Values where printing and reading turn: zeros, the ends of the subnormal
// and normal ranges, powers of two and ten with their neighbours (the
// uneven gaps below a power of two), integers around 2^53, and the numbers of
// every catalogue example.
std::vector<double> EdgeValues() {
  using Limits = std::numeric_limits<double>;
  // 2^53 + 1 has no double of its own; the literal 9007199254740993.0 is a tie and becomes the
  // even 9007199254740992.
  std::vector<double> values = {0.0,
                                -0.0,
                                Limits::denorm_min(),
                                Limits::min(),
                                Limits::max(),
                                Limits::epsilon(),
                                0.1,
                                0.3,
                                1e23,
                                5e-324,
                                9007199254740993.0,
                                123456789012345680000.0,
                                Limits::infinity(),
                                -Limits::infinity(),
                                Limits::quiet_NaN()};
  // From 2^-1074, the smallest subnormal, to 2^1023, the largest power of two a double holds;
  // ldexp gives each exactly.
  for (int k = -1074; k <= 1023; ++k) values.push_back(std::ldexp(1.0, k));
  // 1e-323 is the smallest power of ten that does not round to zero: 1e-324 lies below half of the
  // smallest subnormal.
  for (int k = -323; k <= 308; ++k) values.push_back(std::strtod(("1e" + std::to_string(k)).c_str(), nullptr));
  for (std::int64_t n = -3000; n <= 3000; ++n) {
    values.push_back(static_cast<double>(n));
    // Doubles above 2^53 lie 2 apart, so steps of 2 meet each neighbour there and the even
    // integers below.
    values.push_back(9007199254740992.0 + static_cast<double>(n) * 2);
    values.push_back(static_cast<double>(n) / 8);
  }
  // The size is taken before the loop, because the loop appends to the same vector. Only the
  // values gathered so far get neighbours; with values.size() as the bound it would never end.
  const std::size_t plain = values.size();
  for (std::size_t k = 0; k < plain; ++k) {
    values.push_back(std::nextafter(values[k], Limits::infinity()));
    values.push_back(std::nextafter(values[k], -Limits::infinity()));
  }
  for (int n = 1; n <= catalogue::kExampleCount; ++n) {
    const catalogue::ExampleRecord example = catalogue::Example(n);
    for (double value : {example.uCount, example.vCount, example.tCount, example.angleX, example.angleY, example.angleZ,
                         example.scale, example.period})
      values.push_back(value);
  }
  return values;
}

TEST(PortableNumbers, PrintEdgeValuesAsTheLibrary) {
  for (double value : EdgeValues()) {
    ExpectSameText(value);
    ExpectSameText(-value);
  }
}

TEST(PortableNumbers, PrintRandomBitPatternsAsTheLibrary) {
  std::mt19937_64 random(24);
  for (std::size_t k = 0; k < RandomCount(); ++k) {
    // Any 64 bits form a double, so all exponents come up equally often, and about one draw in
    // 2048 is an infinity or a NaN.
    const double value = std::bit_cast<double>(random());
    // An ASSERT inside the helper leaves only the helper. This wrapper ends the test too, instead
    // of reporting thousands of further differences.
    ASSERT_NO_FATAL_FAILURE(ExpectSameText(value));
  }
}

TEST(PortableNumbers, PrintRoundedDecimalsAsTheLibrary) {
  std::mt19937_64 random(27);
  // ExpectSameText tries three decimals only; here the place of rounding moves from the integer to
  // far beyond the 17 digits that identify a double, where the exact binary value has to be
  // written out.
  std::uniform_int_distribution<int> decimals(0, 20);
  std::uniform_real_distribution<double> moderate(-1e6, 1e6);
  for (std::size_t k = 0; k < RandomCount() / 10; ++k) {
    const double value = moderate(random);
    const int n = decimals(random);
    SCOPED_TRACE(LibraryText(value));
    ASSERT_EQ(portable::WriteFixed(value, n), LibraryFixed(value, n));
  }
}

TEST(PortableNumbers, ReadPrintedValuesAsTheLibrary) {
  std::mt19937_64 random(28);
  std::uniform_int_distribution<int> digits(1, 25);
  for (std::size_t k = 0; k < RandomCount() / 4; ++k) {
    const double value = std::bit_cast<double>(random());
    // from_chars accepts "inf" and "nan" while the portable reader refuses them, so the two would
    // differ here.
    if (!std::isfinite(value)) continue;
    // Shortest, too many digits, too few, and fixed: each reads to the
    // nearest double, ties and near-ties included.
    char text[1200];
    // Gives 2 to 26 significant digits. Few digits can round a value near the top out of range,
    // 1.79e308 to "1.8e+308", and then both sides must report the same error. snprintf follows the
    // process locale, so this needs one with a decimal point.
    std::snprintf(text, sizeof text, "%.*e", digits(random), value);
    ASSERT_NO_FATAL_FAILURE(ExpectSameReading(text));
    ASSERT_NO_FATAL_FAILURE(ExpectSameReading(LibraryText(value)));
    ASSERT_NO_FATAL_FAILURE(ExpectSameReading(LibraryFixed(value)));
  }
}

TEST(PortableNumbers, ReadEdgeTextsAsTheLibrary) {
  // Several texts sit beside a rounding boundary. 2.4703282292062327e-324 is just under half the
  // smallest subnormal and ...328e-324 just over it; 1.7976931348623158e308 still rounds to the
  // largest double and ...159e308 overflows. 9007199254740993 is a tie that goes to ...992, but
  // the 1 in its 31st decimal lifts it to ...994, so a reader may not drop late digits.
  const std::string kTexts[] = {"0",
                                "-0",
                                "0.0",
                                ".5",
                                "5.",
                                "-.5",
                                "00012",
                                "1e5",
                                "1E+5",
                                "1e-5",
                                "2.4703282292062327e-324",
                                "2.4703282292062328e-324",
                                "1e-400",
                                "1e400",
                                "1.7976931348623158e308",
                                "1.7976931348623159e308",
                                "4.9e-324",
                                "2e-324",
                                "1e-310",
                                "0.000000000000000000000000000000000000000000000000000000000001",
                                "9007199254740993",
                                "9007199254740993.0000000000000000000000000000001",
                                "0e999999",
                                "1e-999999",
                                "123456789012345678901234567890123456789",
                                "-1.5",
                                std::string(400, '9'),
                                "0." + std::string(330, '0') + "1",
                                std::string(100000, '0') + "1",
                                "1" + std::string(100000, '0'),
                                "0." + std::string(100000, '3')};
  // Without the fatal-failure wrapper the loop goes on after a difference, so one run names each
  // failing text.
  for (const std::string& text : kTexts) ExpectSameReading(text);
}

TEST(ReadDouble, RefusesWhatIsNotWhollyADecimalNumber) {
  const char* kRefused[] = {"",   "-",     ".",   "-.",  "+1",  " 1",    "1 ",   "1e", "1e+",
                            "e5", "1.2.3", "1,5", "inf", "nan", "0x1p3", "1e5x", "--1"};
  for (const char* text : kRefused) {
    SCOPED_TRACE(text);
    double value = 7;
    EXPECT_EQ(ReadDouble(text, value), std::errc::invalid_argument);
    EXPECT_EQ(portable::ReadDouble(text, value), std::errc::invalid_argument);
    EXPECT_EQ(value, 7);
  }
  double value = 7;
  // General notation reads the same text as 100000; only the notation makes it a refusal.
  EXPECT_EQ(ReadDouble("1e5", value, Notation::kFixed), std::errc::invalid_argument);
  EXPECT_EQ(portable::ReadDouble("1e5", value, Notation::kFixed), std::errc::invalid_argument);
}

TEST(ReadDouble, LeavesTheValueAloneOutOfRange) {
  // Too small is an error like too large: 1e-400 is not quietly read as 0.
  for (const char* text : {"1e400", "1e-400", "-1e400"}) {
    SCOPED_TRACE(text);
    double value = 7;
    EXPECT_EQ(ReadDouble(text, value), std::errc::result_out_of_range);
    EXPECT_EQ(portable::ReadDouble(text, value), std::errc::result_out_of_range);
    EXPECT_EQ(value, 7);
  }
}

// As the controls show a number: rounded as printf rounds (an exact tie to
// even), then without the zeros the rounding left.
TEST(WriteTrimmed, DropsTrailingZerosAndTheSignOfZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // 2.999 to two decimals is 3.00 and then 3; 0.25 is an exact tie and goes to the even 0.2; -0.04
  // becomes -0.0 and loses its sign as well. With no decimals there is nothing to trim, so 100
  // keeps its zeros.
  const Case kCases[] = {
      {52.5, 1, "52.5"}, {50, 1, "50"},   {2.999, 2, "3"},       {0.25, 1, "0.2"},
      {-0.04, 1, "0"},   {100, 0, "100"}, {3.14159, 3, "3.142"}, {-2.5, 3, "-2.5"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WriteTrimmed(c.value, c.decimals), c.text);
  }
}

// The process locale of the window writes "0,5"; the texts here never follow it.
TEST(PortableNumbers, IgnoreTheProcessLocale) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale on this machine";
  double value = 0;
  // EXPECT and not ASSERT from here on: a failed check must not skip the reset of the locale at
  // the end.
  EXPECT_EQ(portable::ReadDouble("0.5", value), std::errc());
  EXPECT_EQ(value, 0.5);
  EXPECT_EQ(portable::WriteShortest(0.5), "0.5");
  EXPECT_EQ(portable::WriteFixed(0.25, 1), "0.2");
  // The locale belongs to the whole process; left German, snprintf in
  // ReadPrintedValuesAsTheLibrary would write a comma if that test ran later.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace morvanta::numtext
