// The texts a subcommand works on, from its arguments or from standard input.
#pragma once

#include <string>
#include <vector>

namespace morvanta::cli {

// The texts as given, or, for a single "-", the lines of standard input (a
// line may end in "\r\n"); texts too long for a command line come that way.
std::vector<std::string> TextsOrStdin(const std::vector<std::string>& texts);

}  // namespace morvanta::cli
