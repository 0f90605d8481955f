// What went wrong, in the words of morvanta-cli's messages (English).
#pragma once

#include <cstdint>
#include <string>

#include "formula/compile_failure.h"

namespace morvanta::cli {

// Why a formula did not compile and where: "unknown name 'foo' at character 3".
std::string FormulaFailureText(const formula::CompileFailure& failure);

// What a TermError code other than 0 means: "syntax: the text cannot be read".
std::string TermErrorText(std::uint8_t termError);

}  // namespace morvanta::cli
