// The English names of the examples, which the window shows in
// „Beispiele“ when it speaks English. A surface file names no example, so
// files stay the same whatever the language.
#pragma once

#include <span>
#include <string_view>

namespace morvanta::catalogue {

// In the order of the examples' numbers, each with its number as the German
// name has it: "Klein bottle (43)".
std::span<const std::string_view> EnglishExampleNames();

}  // namespace morvanta::catalogue
