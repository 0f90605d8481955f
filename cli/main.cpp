// morvanta-cli: the engines of Morvanta from the command line, for scripts and tests.
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/commands.h"

namespace {

using morvanta::cli::Command;

const Command* const kCommands[] = {
    &morvanta::cli::kCompileCommand,  &morvanta::cli::kEvalCommand,    &morvanta::cli::kTermCommand,
    &morvanta::cli::kSpecialCommand,  &morvanta::cli::kAiryCommand,    &morvanta::cli::kJacobiCommand,
    &morvanta::cli::kExamplesCommand, &morvanta::cli::kExampleCommand, &morvanta::cli::kRenderCommand,
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: morvanta-cli COMMAND [ARGS...]\n"
               "       morvanta-cli --help | --version\n\ncommands:\n");
  for (const Command* command : kCommands)
    std::fprintf(out, "  %.*s\n      %.*s\n", static_cast<int>(command->synopsis.size()), command->synopsis.data(),
                 static_cast<int>(command->summary.size()), command->summary.data());
  std::fprintf(out,
               "\n'morvanta-cli COMMAND --help' shows a command's output and options. An option takes\n"
               "its value as '--name VALUE' or '--name=VALUE'; '--' ends the options, so a text may\n"
               "begin with '-'. Exit status: 0 done, 1 the input could not be drawn or written,\n"
               "2 a usage error.\n\n"
               "README.md, in the sections 'The formula language', 'The numeric fields',\n"
               "'What example N prints' and 'morvanta-cli', tells more.\n");
}

void PrintCommandHelp(const Command& command) {
  std::printf("usage: morvanta-cli %.*s\n\n%.*s\n\n%s", static_cast<int>(command.synopsis.size()),
              command.synopsis.data(), static_cast<int>(command.summary.size()), command.summary.data(),
              command.help().c_str());
}

const Command* Find(std::string_view name) {
  for (const Command* command : kCommands)
    if (command->name == name) return command;
  return nullptr;
}

int UnknownCommand(const std::string& name) {
  std::fprintf(stderr, "morvanta-cli: unknown command '%s'\nTry 'morvanta-cli --help' for more information.\n",
               name.c_str());
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  // As every command's options, these take no value.
  for (const char* flag : {"--help", "--version"}) {
    if (name.starts_with(std::string(flag) + "=")) {
      std::fprintf(stderr, "morvanta-cli: %s takes no value\nTry 'morvanta-cli --help' for more information.\n", flag);
      return 2;
    }
  }
  if (name == "--version") {
    std::printf("morvanta-cli %s\n", MORVANTA_VERSION);
    return 0;
  }
  // "help COMMAND" is "COMMAND --help".
  if (name == "help") {
    if (argc == 2) {
      PrintUsage(stdout);
      return 0;
    }
    const Command* command = Find(argv[2]);
    if (!command) return UnknownCommand(argv[2]);
    PrintCommandHelp(*command);
    return 0;
  }
  const Command* command = Find(name);
  if (!command) return UnknownCommand(name);
  try {
    return command->run(morvanta::cli::CommandArgs(argv + 2, argv + argc));
  } catch (const morvanta::cli::HelpRequested&) {
    PrintCommandHelp(*command);
    return 0;
  } catch (const morvanta::cli::UsageError& error) {
    std::fprintf(stderr, "morvanta-cli %s: %s\nTry 'morvanta-cli %s --help' for more information.\n", name.c_str(),
                 error.what(), name.c_str());
    return 2;
  }
}
