#include "catalogue/record.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <system_error>
#include <variant>

namespace morvanta::catalogue {

namespace {

using Field = std::variant<std::string ExampleRecord::*, double ExampleRecord::*, int ExampleRecord::*>;

// The record's lines in order: which field each holds.
const Field kLayout[] = {
    &ExampleRecord::header,
    &ExampleRecord::formulaX, &ExampleRecord::formulaY, &ExampleRecord::formulaZ,
    &ExampleRecord::p, &ExampleRecord::q, &ExampleRecord::r,
    &ExampleRecord::uFrom, &ExampleRecord::vFrom, &ExampleRecord::tFrom,
    &ExampleRecord::uTo, &ExampleRecord::vTo, &ExampleRecord::tTo,
    &ExampleRecord::uCount, &ExampleRecord::vCount, &ExampleRecord::tCount,
    &ExampleRecord::angleX, &ExampleRecord::angleY, &ExampleRecord::angleZ,
    &ExampleRecord::projection,
    &ExampleRecord::scale,
    &ExampleRecord::period,
    &ExampleRecord::coloring,
    &ExampleRecord::scheme,
};
static_assert(std::size(kLayout) == kRecordLines);

// An item line holds a whole number as digits, with an optional minus.
std::optional<int> ReadIntegerLine(const std::string& line) {
  int value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return value;
}

// Stores one line in its field; the kind of fault when it does not read.
struct LineReader {
  ExampleRecord& record;
  const std::string& line;

  std::optional<RecordError::Kind> operator()(std::string ExampleRecord::*field) const {
    record.*field = line;
    return std::nullopt;
  }
  std::optional<RecordError::Kind> operator()(double ExampleRecord::*field) const {
    const std::optional<double> value = ReadNumberLine(line);
    if (!value) return RecordError::kNotANumber;
    record.*field = *value;
    return std::nullopt;
  }
  std::optional<RecordError::Kind> operator()(int ExampleRecord::*field) const {
    const std::optional<int> value = ReadIntegerLine(line);
    if (!value) return RecordError::kNotAnInteger;
    record.*field = *value;
    return std::nullopt;
  }
};

struct LineWriter {
  const ExampleRecord& record;

  std::string operator()(std::string ExampleRecord::*field) const { return record.*field; }
  std::string operator()(double ExampleRecord::*field) const {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, record.*field).ptr;
    return std::string(text, end);
  }
  std::string operator()(int ExampleRecord::*field) const { return std::to_string(record.*field); }
};

}  // namespace

ParsedRecord ParseRecord(std::span<const std::string> lines) {
  ParsedRecord parsed;
  for (int k = 0; k < kRecordLines; ++k) {
    if (static_cast<std::size_t>(k) >= lines.size()) {
      parsed.error = RecordError{RecordError::kMissingLine, k};
      break;
    }
    if (const auto fault = std::visit(LineReader{parsed.record, lines[k]}, kLayout[k])) {
      parsed.error = RecordError{*fault, k};
      break;
    }
  }
  return parsed;
}

std::vector<std::string> FormatRecord(const ExampleRecord& record) {
  std::vector<std::string> lines;
  for (const Field& field : kLayout) lines.push_back(std::visit(LineWriter{record}, field));
  return lines;
}

namespace {

int LineOf(const Field& field) {
  return static_cast<int>(std::find(std::begin(kLayout), std::end(kLayout), field) - std::begin(kLayout));
}

}  // namespace

int RecordLine(std::string ExampleRecord::*field) { return LineOf(field); }

int RecordLine(double ExampleRecord::*field) { return LineOf(field); }

int RecordLine(int ExampleRecord::*field) { return LineOf(field); }

std::optional<double> ReadNumberLine(std::string_view line) {
  static const std::regex kNumber(R"([+-]?[0-9]+([.,][0-9]*)?([eE][+-]?[0-9]+)?)");
  std::string text(line);
  if (!std::regex_match(text, kNumber)) return std::nullopt;
  for (char& c : text)
    if (c == ',') c = '.';
  // from_chars reads a point whatever the locale; it takes no leading "+".
  const char* begin = text.data() + (text[0] == '+');
  double value = 0;
  // Beyond the range of a double ("1e999") from_chars leaves value alone: no number.
  if (std::from_chars(begin, text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace morvanta::catalogue
