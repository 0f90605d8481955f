// What went wrong, in the words of morvanta-cli's messages (English).
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

#include "formula/compile_failure.h"

namespace morvanta::cli {

// A text echoed in a message, cut after kEchoedBytes (at a character's
// start) with "..." and its length in bytes: "'1+1+1...' (900000 bytes)".
inline constexpr std::size_t kEchoedBytes = 60;
std::string Echoed(std::string_view text);

// Why a formula did not compile and where: "unknown name 'foo' at character 3".
std::string FormulaFailureText(const formula::CompileFailure& failure);

// What a TermError code other than 0 means: "syntax: the text cannot be read".
std::string TermErrorText(std::uint8_t termError);

}  // namespace morvanta::cli
