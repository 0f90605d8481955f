#include "cli/arguments.h"

#include <cmath>
#include <optional>

#include "catalogue/record.h"
#include "formula/compile_failure.h"

namespace morvanta::cli {

double ParseNumber(std::string_view text, std::string_view what) {
  const std::optional<double> value = catalogue::ReadNumberLine(text);
  if (!value || !std::isfinite(*value))
    throw UsageError("malformed number for " + std::string(what) + ": " + formula::EchoedInEnglish(text));
  return *value;
}

const std::string& Arguments::Value(std::string_view name) const {
  static const std::string kAbsent;
  const auto it = options.find(name);
  return it == options.end() ? kAbsent : it->second;
}

const std::vector<std::string>& Arguments::Values(std::string_view name) const {
  static const std::vector<std::string> kNone;
  const auto it = values.find(name);
  return it == values.end() ? kNone : it->second;
}

double Arguments::Number(std::string_view name, double fallback) const {
  return Has(name) ? ParseNumber(Value(name), name) : fallback;
}

long ParseInteger(std::string_view text, std::string_view what, long low, long high) {
  const double value = ParseNumber(text, what);
  if (value != std::trunc(value) || value < static_cast<double>(low) || value > static_cast<double>(high))
    throw UsageError(std::string(what) + " takes an integer from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not " + formula::EchoedInEnglish(text));
  return static_cast<long>(value);
}

Arguments ParseArguments(const std::vector<std::string>& args, const std::vector<OptionRule>& rules) {
  Arguments result;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      result.texts.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const bool isLong = arg.starts_with("--");
    const std::size_t equals = isLong ? arg.find('=') : std::string::npos;
    const std::string_view name = std::string_view(arg).substr(0, equals);
    if (isLong && name == "--help") {
      if (equals != std::string::npos) throw UsageError("--help takes no value");
      throw HelpRequested{};
    }
    const OptionRule* option = nullptr;
    for (const OptionRule& rule : rules)
      if (name == (isLong ? rule.name : rule.shortName)) option = &rule;
    if (!option) {
      if (!isLong) {
        result.texts.push_back(arg);
        continue;
      }
      throw UsageError("unknown option " + std::string(name) + "; use -- before a text that starts with -");
    }
    if (option->takesValue && !option->repeats && result.Has(option->name))
      throw UsageError(std::string(option->name) + " is given twice; give it once");
    std::string& value = result.options[std::string(option->name)];
    if (!option->takesValue) {
      if (equals != std::string::npos) throw UsageError(std::string(name) + " takes no value");
      value.clear();
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      value = args[++i];
    }
    if (option->takesValue) result.values[std::string(option->name)].push_back(value);
  }
  return result;
}

}  // namespace morvanta::cli
