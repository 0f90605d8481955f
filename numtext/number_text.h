// Numbers as text, in the C locale's form whatever the process locale:
// reading the double nearest to a decimal text and printing a double as
// std::to_chars does. Where the standard library has floating-point
// <charconv> these are its functions; elsewhere (some WebAssembly toolchains)
// the portable ones below, which give the same text and the same values.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace morvanta::numtext {

// kFixed reads no exponent.
enum class Notation { kGeneral, kFixed };

// Reads the whole of text as a decimal number: an optional "-", digits with
// at most one "." and at least one digit, and in general notation an optional
// exponent ("e" or "E", an optional sign, digits). Gives std::errc() and the
// nearest double (ties to even); std::errc::result_out_of_range when that
// double would be infinite or a nonzero number would read as 0;
// std::errc::invalid_argument for any other text. On failure value is left
// alone. Infinities, NaNs and hexadecimal texts are not numbers here.
std::errc ReadDouble(std::string_view text, double& value, Notation notation = Notation::kGeneral);

// std::to_chars(value): the shortest text that reads back to value, fixed or
// scientific ("1e+23"), fixed when not longer.
std::string WriteShortest(double value);
// std::to_chars(value, std::chars_format::fixed): the shortest fixed text
// that reads back to value; an integral value prints exactly.
std::string WriteFixed(double value);
// std::to_chars(value, std::chars_format::fixed, decimals), as printf's
// "%.*f": value rounded exactly to that many decimals (decimals >= 0).
std::string WriteFixed(double value, int decimals);
// A number as the controls show it: rounded to at most `decimals` decimals
// as WriteFixed does, without trailing zeros or a bare point, and 0 in place
// of "-0" ("52.5" for 52.50, "3" for 2.999 to two decimals).
std::string WriteAtMost(double value, int decimals);

// The portable conversions, built everywhere so that tests can hold them
// against the standard library's.
namespace portable {
std::errc ReadDouble(std::string_view text, double& value, Notation notation = Notation::kGeneral);
std::string WriteShortest(double value);
std::string WriteFixed(double value);
std::string WriteFixed(double value, int decimals);
}  // namespace portable

// Whether text is wholly a decimal number as ReadDouble takes it.
bool IsDecimalNumber(std::string_view text, Notation notation);

}  // namespace morvanta::numtext
