// Command-line parsing shared by the subcommands of morvanta-cli.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvanta::cli {

// A usage error: printed on stderr with a pointer to the command's help,
// exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "--help" among a subcommand's options: its help goes to stdout, exit status 0.
struct HelpRequested {};

struct OptionRule {
  std::string_view name;  // with its dashes, "--u"
  bool takesValue;
  std::string_view shortName = {};  // "-o", or none
  // Each value counts ("-o a.png -o a.svg"); any other option that takes a
  // value may be given once, as the later value would quietly win.
  bool repeats = false;
};

// A subcommand's arguments split into options and texts. An option's value
// follows it as the next argument or after "=" ("--u 2", "--u=2"); "--" ends
// the options. A "--" argument that names no option is an error, so a
// mistyped option never becomes a text; an argument with a single dash that
// names no option is a text, so formulas such as "-u^2" need no quoting.
struct Arguments {
  std::map<std::string, std::string, std::less<>> options;  // by long name; a flag maps to ""; the last value
  std::map<std::string, std::vector<std::string>, std::less<>> values;  // every value, in order, by long name
  std::vector<std::string> texts;

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  // The option's value; "" when absent.
  const std::string& Value(std::string_view name) const;
  // Every value of an option that repeats; none when absent.
  const std::vector<std::string>& Values(std::string_view name) const;
  // The option's value read as a finite number, or fallback when absent.
  double Number(std::string_view name, double fallback) const;
};

// Throws UsageError for an unknown option, a missing value, a second value
// of an option that does not repeat or a value given to an option that takes
// none ("--help=x" too), HelpRequested for "--help".
Arguments ParseArguments(const std::vector<std::string>& args, const std::vector<OptionRule>& rules);

// A whole text read as a finite number with a decimal point or comma, as
// the catalogue's number lines are read; throws UsageError naming what.
double ParseNumber(std::string_view text, std::string_view what);

// A whole text read as an integer within [low, high]; throws UsageError naming what.
long ParseInteger(std::string_view text, std::string_view what, long low, long high);

}  // namespace morvanta::cli
