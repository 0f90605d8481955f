// The portable side works through the C library, which every platform has
// and which converts exactly: strtod reads with correct rounding however
// long the text, and printf's "%.*e" and "%.*f" round the exact binary value.
// Both follow the locale, so they run under the "C" locale of this thread.
//
// The shortest text is found as std::to_chars defines it: the fewest
// significant digits p whose nearest p-digit decimal reads back to the value
// (p = 17 always does; fewer digits never work when more do not, so p is
// found by bisection). Where the mantissa is a power of two, the gap to the
// next smaller double is half the gap to the next larger one: the nearest
// p-digit decimal may then lie below, just out of reach, while the next one
// above still reads back, and that one is taken.
#include "numtext/number_text.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace morvanta::numtext {

namespace {

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at;
}

// Switches this thread to the "C" locale for as long as it lives.
class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  static locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
  }
  locale_t previous_;
};

std::string Printed(const char* format, int precision, double value) {
  const int length = std::snprintf(nullptr, 0, format, precision, value);
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, format, precision, value);
  return text;
}

double ReadBack(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The significant digits of a nonzero finite magnitude and the power of ten
// of the first: value = d.ddd × 10^exponent.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// From printf's "d.ddde±XX".
Digits SplitScientific(const std::string& text) {
  Digits d;
  const std::size_t e = text.find('e');
  for (std::size_t k = 0; k < e; ++k)
    if (text[k] != '.') d.digits += text[k];
  d.exponent = std::atoi(text.c_str() + e + 1);
  return d;
}

std::string JoinScientific(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  // The exponent has a sign and at least two digits, as printf writes it.
  return text + (d.exponent < 0 ? "e-" : "e+") + (std::abs(d.exponent) < 10 ? "0" : "") +
         std::to_string(std::abs(d.exponent));
}

// The p-digit decimal next above d in magnitude.
Digits NextUp(Digits d) {
  std::size_t k = d.digits.size();
  while (k > 0 && d.digits[k - 1] == '9') d.digits[--k] = '0';
  if (k == 0) {
    d.digits.insert(0, 1, '1');
    d.digits.pop_back();
    ++d.exponent;
  } else {
    ++d.digits[k - 1];
  }
  return d;
}

// The decimal with p significant digits that reads back to magnitude, if any.
bool ShortestCandidate(double magnitude, int p, Digits& found) {
  const std::string nearest = Printed("%.*e", p - 1, magnitude);
  const double back = ReadBack(nearest);
  if (back == magnitude) {
    found = SplitScientific(nearest);
    return true;
  }
  int exponent = 0;
  if (back > magnitude || std::frexp(magnitude, &exponent) != 0.5) return false;
  const Digits above = NextUp(SplitScientific(nearest));
  if (ReadBack(JoinScientific(above)) != magnitude) return false;
  found = above;
  return true;
}

Digits ShortestDigits(double magnitude) {
  int low = 1, high = 17;
  Digits best;
  // Most doubles need 16 or 17 digits, so the first try is 15.
  for (int middle = 15; low < high; middle = (low + high) / 2) {
    Digits candidate;
    if (ShortestCandidate(magnitude, middle, candidate)) {
      high = middle;
      best = candidate;
    } else {
      low = middle + 1;
    }
  }
  if (best.digits.empty()) ShortestCandidate(magnitude, 17, best);
  while (best.digits.size() > 1 && best.digits.back() == '0') best.digits.pop_back();
  return best;
}

bool IsIntegral(const Digits& d) { return d.exponent >= static_cast<int>(d.digits.size()) - 1; }

// The fixed text of the shortest digits; an integral value is printed exactly.
std::string JoinFixed(const Digits& d, double magnitude) {
  if (d.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  if (!IsIntegral(d)) {
    const auto point = static_cast<std::size_t>(d.exponent + 1);
    return d.digits.substr(0, point) + "." + d.digits.substr(point);
  }
  return Printed("%.*f", 0, magnitude);
}

std::size_t FixedLength(const Digits& d) {
  const auto length = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return static_cast<std::size_t>(length - d.exponent + 1);
  if (!IsIntegral(d)) return static_cast<std::size_t>(length + 1);
  return static_cast<std::size_t>(d.exponent + 1);
}

std::size_t ScientificLength(const Digits& d) {
  const std::size_t length = d.digits.size();
  return length + (length > 1) + 2 + (std::abs(d.exponent) >= 100 ? 3 : 2);
}

// "inf", "-nan", "0", "-0": the texts every form shares.
bool SpecialText(double value, std::string& text) {
  const char* sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value))
    text = std::string(sign) + "nan";
  else if (std::isinf(value))
    text = std::string(sign) + "inf";
  else if (value == 0)
    text = std::string(sign) + "0";
  else
    return false;
  return true;
}

enum class Form { kShortest, kFixed };

std::string WritePortable(double value, Form form) {
  std::string special;
  if (SpecialText(value, special)) return special;
  const CLocaleScope c;
  const double magnitude = std::fabs(value);
  const Digits d = ShortestDigits(magnitude);
  const bool fixed = form == Form::kFixed || FixedLength(d) <= ScientificLength(d);
  return (value < 0 ? "-" : "") + (fixed ? JoinFixed(d, magnitude) : JoinScientific(d));
}

}  // namespace

bool IsDecimalNumber(std::string_view text, Notation notation) {
  std::size_t at = !text.empty() && text[0] == '-';
  const std::size_t whole = SkipDigits(text, at);
  std::size_t end = whole;
  if (end < text.size() && text[end] == '.') end = SkipDigits(text, end + 1);
  // Digits before or after the point.
  if (end - at - (end > whole) == 0) return false;
  at = end;
  if (notation == Notation::kGeneral && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t digits = at + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    const std::size_t exponentEnd = SkipDigits(text, digits);
    if (exponentEnd == digits) return false;
    at = exponentEnd;
  }
  return at == text.size();
}

namespace portable {

std::errc ReadDouble(std::string_view text, double& value, Notation notation) {
  if (!IsDecimalNumber(text, notation)) return std::errc::invalid_argument;
  const std::string terminated(text);
  double read = 0;
  {
    const CLocaleScope c;
    read = std::strtod(terminated.c_str(), nullptr);
  }
  if (std::isinf(read)) return std::errc::result_out_of_range;
  if (read == 0) {
    const std::size_t mantissaEnd = notation == Notation::kFixed ? text.size() : text.find_first_of("eE");
    if (text.substr(0, mantissaEnd).find_first_of("123456789") != std::string_view::npos)
      return std::errc::result_out_of_range;
  }
  value = read;
  return std::errc();
}

std::string WriteShortest(double value) { return WritePortable(value, Form::kShortest); }

std::string WriteFixed(double value) { return WritePortable(value, Form::kFixed); }

std::string WriteFixed(double value, int decimals) {
  const CLocaleScope c;
  return Printed("%.*f", decimals, value);
}

}  // namespace portable

#if defined(__cpp_lib_to_chars) && !defined(MORVANTA_PORTABLE_NUMBERS)

namespace {

// Long enough for any double in fixed form: 309 integral digits, or "0."
// and 323 zeros before the last of 17 digits.
constexpr std::size_t kFixedRoom = 350;

template <typename... Format>
std::string Written(std::size_t room, double value, Format... format) {
  std::string text(room, '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value, format...);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  return text;
}

}  // namespace

std::errc ReadDouble(std::string_view text, double& value, Notation notation) {
  if (!IsDecimalNumber(text, notation)) return std::errc::invalid_argument;
  const auto format = notation == Notation::kFixed ? std::chars_format::fixed : std::chars_format::general;
  return std::from_chars(text.data(), text.data() + text.size(), value, format).ec;
}

std::string WriteShortest(double value) { return Written(kFixedRoom, value); }

std::string WriteFixed(double value) { return Written(kFixedRoom, value, std::chars_format::fixed); }

std::string WriteFixed(double value, int decimals) {
  return Written(kFixedRoom + static_cast<std::size_t>(decimals), value, std::chars_format::fixed, decimals);
}

#else

std::errc ReadDouble(std::string_view text, double& value, Notation notation) {
  return portable::ReadDouble(text, value, notation);
}

std::string WriteShortest(double value) { return portable::WriteShortest(value); }

std::string WriteFixed(double value) { return portable::WriteFixed(value); }

std::string WriteFixed(double value, int decimals) { return portable::WriteFixed(value, decimals); }

#endif

std::string WriteAtMost(double value, int decimals) {
  std::string text = WriteFixed(value, decimals);
  if (decimals > 0) {
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace morvanta::numtext
