// One example record: a surface and its view, one value a line. The built-in
// catalogue stores its examples this way; ParseRecord and FormatRecord are
// the only code that knows which line holds what.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvanta::catalogue {

inline constexpr int kRecordLines = 24;

// The texts stand as the fields show them; the numbers are the controls'
// values before the controls keep them within their limits.
struct ExampleRecord {
  std::string header;  // "[NN", the record number
  std::string formulaX, formulaY, formulaZ;
  std::string p, q, r;              // the constants as terms
  std::string uFrom, vFrom, tFrom;  // the ranges as terms
  std::string uTo, vTo, tTo;
  double uCount = 0, vCount = 0, tCount = 0;
  double angleX = 0, angleY = 0, angleZ = 0;  // degrees
  int projection = 0;                         // item of the projection list
  double scale = 0;                           // pixels per model unit
  double period = 0;                          // animation step period, ms
  int coloring = 0;                           // item of the colouring list
  int scheme = 0;                             // item of the colour scheme list

  bool operator==(const ExampleRecord&) const = default;
};

// Why a record does not read, and at which of its lines (0-based).
struct RecordError {
  enum Kind {
    kMissingLine,   // the text ends before the record does
    kNotANumber,    // a number line that ReadNumberLine does not read
    kNotAnInteger,  // a list item line that is not a whole number in int range
  };
  Kind kind;
  int line;

  bool operator==(const RecordError&) const = default;
};

struct ParsedRecord {
  ExampleRecord record;              // complete only without an error
  std::optional<RecordError> error;  // the first fault, in line order
};

// Reads the first kRecordLines lines; lines after them are the caller's.
ParsedRecord ParseRecord(std::span<const std::string> lines);

// The record's kRecordLines lines. Numbers are written in their shortest
// form that reads back to the same value (with a decimal point), so
// ParseRecord gives back the record for every finite value.
std::vector<std::string> FormatRecord(const ExampleRecord& record);

// The line (0-based) that holds a field of the record.
int RecordLine(std::string ExampleRecord::*field);
int RecordLine(double ExampleRecord::*field);
int RecordLine(int ExampleRecord::*field);

// A number line: optional sign, digits, an optional fraction after "." or
// ",", an optional exponent, within the range of a double. Nothing for
// anything else.
std::optional<double> ReadNumberLine(std::string_view line);

}  // namespace morvanta::catalogue
