#include "catalogue/record.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <variant>

#include "numtext/number_text.h"

namespace morvanta::catalogue {

namespace {

using Field = std::variant<std::string ExampleRecord::*, double ExampleRecord::*, int ExampleRecord::*>;

// The record's lines in order: which field each holds.
const Field kLayout[] = {
    &ExampleRecord::header, &ExampleRecord::formulaX, &ExampleRecord::formulaY, &ExampleRecord::formulaZ,
    &ExampleRecord::p,      &ExampleRecord::q,        &ExampleRecord::r,        &ExampleRecord::uFrom,
    &ExampleRecord::vFrom,  &ExampleRecord::tFrom,    &ExampleRecord::uTo,      &ExampleRecord::vTo,
    &ExampleRecord::tTo,    &ExampleRecord::uCount,   &ExampleRecord::vCount,   &ExampleRecord::tCount,
    &ExampleRecord::angleX, &ExampleRecord::angleY,   &ExampleRecord::angleZ,   &ExampleRecord::projection,
    &ExampleRecord::scale,  &ExampleRecord::period,   &ExampleRecord::coloring, &ExampleRecord::scheme,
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
  std::string operator()(double ExampleRecord::*field) const { return numtext::WriteShortest(record.*field); }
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

// <number line> = ["+" | "-"] digit {digit} [("." | ",") {digit}] [("e" | "E") ["+" | "-"] digit {digit}]
// A scan from left to right, so that no length of line can exhaust the stack.
bool IsNumberLine(std::string_view line) {
  std::size_t at = 0;
  const auto sign = [&] {
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) ++at;
  };
  const auto digits = [&] {
    const std::size_t first = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
    return at > first;
  };
  sign();
  if (!digits()) return false;
  if (at < line.size() && (line[at] == '.' || line[at] == ',')) {
    ++at;
    digits();
  }
  if (at < line.size() && (line[at] == 'e' || line[at] == 'E')) {
    ++at;
    sign();
    if (!digits()) return false;
  }
  return at == line.size();
}

}  // namespace

int RecordLine(std::string ExampleRecord::*field) { return LineOf(field); }

int RecordLine(double ExampleRecord::*field) { return LineOf(field); }

int RecordLine(int ExampleRecord::*field) { return LineOf(field); }

std::optional<double> ReadNumberLine(std::string_view line) {
  if (!IsNumberLine(line)) return std::nullopt;
  // ReadDouble takes a point and no leading "+".
  std::string text(line.substr(line[0] == '+'));
  std::replace(text.begin(), text.end(), ',', '.');
  double value = 0;
  // Beyond the range of a double ("1e999"): no number.
  if (numtext::ReadDouble(text, value) != std::errc()) return std::nullopt;
  return value;
}

}  // namespace morvanta::catalogue
