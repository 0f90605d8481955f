// The subcommands of morvanta-cli. Each takes the arguments after its name,
// prints its answers on stdout and returns the exit status; a usage error is
// thrown as UsageError, "--help" as HelpRequested.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvanta::cli {

using CommandArgs = std::vector<std::string>;

struct Command {
  std::string_view name;
  std::string_view synopsis;  // the arguments, as the usage line shows them
  std::string_view summary;   // what it does, in a line or two of the overview
  std::string (*help)();      // the rest of "morvanta-cli NAME --help": its output and options
  int (*run)(const CommandArgs& args);
};

extern const Command kCompileCommand;
extern const Command kEvalCommand;
extern const Command kTermCommand;
extern const Command kSpecialCommand;
extern const Command kAiryCommand;
extern const Command kJacobiCommand;
extern const Command kExamplesCommand;
extern const Command kExampleCommand;
extern const Command kRenderCommand;

}  // namespace morvanta::cli
