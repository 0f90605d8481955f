#include "catalogue/surface_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>
#include <vector>

#include "catalogue/bounded_read.h"
#include "catalogue/catalogue.h"
#include "catalogue/view_options.h"

namespace morvanta::catalogue {

namespace {

// The keys after the record, one line each. A flag reads "ja" or "nein"; a
// whole number runs from 0 to the limit named beside it; a slider's bound is
// any text, a term as in the fields, and its steps run from 1 to their limit.
struct WholeNumber {
  int SurfaceFile::*field;
  int SurfaceLimits::*last;
};
struct SliderBound {
  std::size_t slider;
  std::string SliderKeys::*field;
};
struct SliderSteps {
  std::size_t slider;
};
using Entry = std::variant<bool SurfaceFile::*, WholeNumber, SliderBound, SliderSteps>;
struct Key {
  std::string_view name;
  Entry entry;
};
const Key kKeys[] = {
    {"Gitternetz ausschalten", &SurfaceFile::gridOff},
    {"dunkle Unterseite", &SurfaceFile::darkUnderside},
    {"schwarzer Hintergrund", &SurfaceFile::blackBackground},
    {"nur Gitter", &SurfaceFile::gridOnly},
    {ViewOptionName(ViewOption::kExactOcclusion), &SurfaceFile::exactOcclusion},
    {ViewOptionName(ViewOption::kLighting), &SurfaceFile::lighting},
    {ViewOptionName(ViewOption::kSmoothEdges), &SurfaceFile::smoothEdges},
    {ViewOptionName(ViewOption::kAxes), &SurfaceFile::axes},
    {"Zeitschritt", WholeNumber{&SurfaceFile::timeStep, &SurfaceLimits::lastTimeStep}},
    {"Regler p von", SliderBound{0, &SliderKeys::from}},
    {"Regler p bis", SliderBound{0, &SliderKeys::to}},
    {"Regler p Schritte", SliderSteps{0}},
    {"Regler q von", SliderBound{1, &SliderKeys::from}},
    {"Regler q bis", SliderBound{1, &SliderKeys::to}},
    {"Regler q Schritte", SliderSteps{1}},
    {"Regler r von", SliderBound{2, &SliderKeys::from}},
    {"Regler r bis", SliderBound{2, &SliderKeys::to}},
    {"Regler r Schritte", SliderSteps{2}},
};

// The record's numbers and the limits they keep to.
// Only the angles take decimals: the window turns them by half degrees.
struct NumberCheck {
  double ExampleRecord::*field;
  SurfaceLimits::Range SurfaceLimits::*range;
  bool whole;
};
const NumberCheck kNumberChecks[] = {
    {&ExampleRecord::uCount, &SurfaceLimits::uCount, true}, {&ExampleRecord::vCount, &SurfaceLimits::vCount, true},
    {&ExampleRecord::tCount, &SurfaceLimits::tCount, true}, {&ExampleRecord::angleX, &SurfaceLimits::angle, false},
    {&ExampleRecord::angleY, &SurfaceLimits::angle, false}, {&ExampleRecord::angleZ, &SurfaceLimits::angle, false},
    {&ExampleRecord::period, &SurfaceLimits::period, true},
};
struct ItemCheck {
  int ExampleRecord::*field;
  int SurfaceLimits::*items;
};
const ItemCheck kItemChecks[] = {
    {&ExampleRecord::projection, &SurfaceLimits::projectionItems},
    {&ExampleRecord::coloring, &SurfaceLimits::coloringItems},
    {&ExampleRecord::scheme, &SurfaceLimits::schemeItems},
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

SurfaceFileError Fault(SurfaceFileError::Kind kind, int line) { return {kind, line}; }

// The line of the first byte that is no text: a control character other
// than tab, line feed and carriage return, or a broken UTF-8 sequence
// (overlong forms and surrogates included).
std::optional<int> FirstLineThatIsNoText(std::string_view text) {
  int line = 1;
  for (std::size_t k = 0; k < text.size();) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (c == '\n') ++line;
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return line;
      ++k;
      continue;
    }
    int length = 0;
    unsigned min = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
      min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      min = 0x10000;
    } else {
      return line;
    }
    if (k + length > text.size()) return line;
    unsigned code = c & (0x7F >> length);
    for (int m = 1; m < length; ++m) {
      const auto next = static_cast<unsigned char>(text[k + m]);
      if ((next & 0xC0) != 0x80) return line;
      code = code << 6 | (next & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return line;
    k += length;
  }
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The text in lower case, for comparing keys and values: ASCII letters and
// the umlauts the keys use. In UTF-8 Ä, Ö and Ü are C3 84, C3 96 and C3 9C;
// their small letters lie 0x20 above them in the second byte.
std::string Folded(std::string_view text) {
  std::string folded(text);
  for (std::size_t k = 0; k < folded.size(); ++k) {
    char& c = folded[k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '\xC3' && k + 1 < folded.size()) {
      char& next = folded[k + 1];
      if (next == '\x84' || next == '\x96' || next == '\x9C') next = static_cast<char>(next + 0x20);
    }
  }
  return folded;
}

bool SameLetters(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

bool Whole(double value) { return value == std::trunc(value); }

// The first number of the record outside its limits, in line order.
std::optional<SurfaceFileError> CheckLimits(const ExampleRecord& record, const SurfaceLimits& limits) {
  std::optional<SurfaceFileError> first;
  const auto keep = [&first](SurfaceFileError fault) {
    if (!first || fault.line < first->line) first = fault;
  };
  for (const NumberCheck& check : kNumberChecks) {
    const double value = record.*check.field;
    const SurfaceLimits::Range range = limits.*check.range;
    if ((check.whole && !Whole(value)) || !(value >= range.low && value <= range.high))
      keep({check.whole ? SurfaceFileError::kOutOfRange : SurfaceFileError::kAngleOutOfRange,
            RecordLine(check.field) + 1, range.low, range.high});
  }
  for (const ItemCheck& check : kItemChecks) {
    const int value = record.*check.field;
    const int items = limits.*check.items;
    if (value < -1 || value >= items)
      keep({SurfaceFileError::kOutOfRange, RecordLine(check.field) + 1, -1, static_cast<double>(items - 1)});
  }
  if (!(record.scale > 0)) keep(Fault(SurfaceFileError::kNotPositive, RecordLine(&ExampleRecord::scale) + 1));
  return first;
}

// Stores the value of one key, or says why it does not read.
struct EntryReader {
  SurfaceFile& surface;
  const SurfaceLimits& limits;
  std::string_view value;
  int line;

  std::optional<SurfaceFileError> operator()(bool SurfaceFile::*field) const {
    if (SameLetters(value, "ja"))
      surface.*field = true;
    else if (SameLetters(value, "nein"))
      surface.*field = false;
    else
      return Fault(SurfaceFileError::kNotYesOrNo, line);
    return std::nullopt;
  }
  std::optional<SurfaceFileError> operator()(const WholeNumber& number) const {
    return ReadWhole(0, limits.*number.last, surface.*number.field);
  }
  std::optional<SurfaceFileError> operator()(const SliderBound& bound) const {
    surface.sliders[bound.slider].*bound.field = std::string(value);
    return std::nullopt;
  }
  std::optional<SurfaceFileError> operator()(const SliderSteps& steps) const {
    return ReadWhole(1, limits.mostSliderSteps, surface.sliders[steps.slider].steps);
  }

  std::optional<SurfaceFileError> ReadWhole(int first, int last, int& field) const {
    int result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    if (error != std::errc() || end != value.data() + value.size()) return Fault(SurfaceFileError::kNotAnInteger, line);
    if (result < first || result > last)
      return SurfaceFileError{SurfaceFileError::kOutOfRange, line, static_cast<double>(first),
                              static_cast<double>(last)};
    field = result;
    return std::nullopt;
  }
};

// The "key = value" lines after the record; blank lines and lines that
// begin with "#" are passed over.
std::optional<SurfaceFileError> ReadEntries(const std::vector<std::string>& lines, const SurfaceLimits& limits,
                                            SurfaceFile& surface) {
  bool seen[std::size(kKeys)] = {};
  for (std::size_t k = kRecordLines; k < lines.size(); ++k) {
    const int line = static_cast<int>(k) + 1;
    const std::string_view text = Trimmed(lines[k]);
    if (text.empty() || text.front() == '#') continue;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return Fault(SurfaceFileError::kNotAnEntry, line);
    const std::string_view name = Trimmed(text.substr(0, equals));
    const auto key = std::find_if(std::begin(kKeys), std::end(kKeys),
                                  [name](const Key& candidate) { return SameLetters(candidate.name, name); });
    if (key == std::end(kKeys)) return Fault(SurfaceFileError::kUnknownKey, line);
    bool& given = seen[key - std::begin(kKeys)];
    if (given) return Fault(SurfaceFileError::kRepeatedKey, line);
    given = true;
    const EntryReader reader{surface, limits, Trimmed(text.substr(equals + 1)), line};
    if (const auto fault = std::visit(reader, key->entry)) return fault;
  }
  return std::nullopt;
}

SurfaceFileError::Kind KindOf(RecordError::Kind kind) {
  switch (kind) {
    case RecordError::kMissingLine: return SurfaceFileError::kMissingLine;
    case RecordError::kNotANumber: return SurfaceFileError::kNotANumber;
    case RecordError::kNotAnInteger: return SurfaceFileError::kNotAnInteger;
  }
  return SurfaceFileError::kNotANumber;
}

SurfaceFileError::Kind KindOf(BoundedRead::Fault fault) {
  switch (fault) {
    case BoundedRead::kNotFound: return SurfaceFileError::kNotFound;
    case BoundedRead::kLinkLoop: return SurfaceFileError::kLinkLoop;
    case BoundedRead::kNotReadable: return SurfaceFileError::kNotReadable;
    case BoundedRead::kNotAFile: return SurfaceFileError::kNotAFile;
    case BoundedRead::kTooLarge: return SurfaceFileError::kTooLarge;
    case BoundedRead::kPipeStalled: return SurfaceFileError::kPipeStalled;
  }
  return SurfaceFileError::kNotReadable;
}

}  // namespace

ParsedSurface ParseSurfaceText(std::string_view text, const SurfaceLimits& limits) {
  ParsedSurface parsed;
  if (text.size() > kMaxSurfaceFileBytes) {
    parsed.error = Fault(SurfaceFileError::kTooLarge, 0);
    return parsed;
  }
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (const auto line = FirstLineThatIsNoText(text)) {
    parsed.error = Fault(SurfaceFileError::kNotText, *line);
    return parsed;
  }
  std::vector<std::string> lines = SplitLines(text);
  // A line that went through two conversions to CR LF ends in "\r\r".
  for (std::string& line : lines)
    while (line.ends_with('\r')) line.pop_back();
  if (!lines.empty() && !lines.front().starts_with('[')) {
    parsed.error = Fault(SurfaceFileError::kNoHeader, 1);
    return parsed;
  }
  const ParsedRecord record = ParseRecord(lines);
  if (record.error) {
    parsed.error = Fault(KindOf(record.error->kind), record.error->line + 1);
    return parsed;
  }
  parsed.surface.record = record.record;
  parsed.error = CheckLimits(record.record, limits);
  if (!parsed.error) parsed.error = ReadEntries(lines, limits, parsed.surface);
  return parsed;
}

ParsedSurface ReadSurfaceFile(const std::filesystem::path& path, const SurfaceLimits& limits,
                              std::chrono::milliseconds pipeWait) {
  const BoundedRead read = ReadBounded(path, kMaxSurfaceFileBytes, pipeWait);
  if (!read.fault) return ParseSurfaceText(read.bytes, limits);
  ParsedSurface refused;
  refused.error = Fault(KindOf(*read.fault), 0);
  return refused;
}

std::string FormatSurfaceFile(const SurfaceFile& surface) {
  std::string text;
  for (const std::string& line : FormatRecord(surface.record)) text += line + '\n';
  for (const Key& key : kKeys) {
    std::string value;
    if (const auto* flag = std::get_if<bool SurfaceFile::*>(&key.entry))
      value = surface.**flag ? "ja" : "nein";
    else if (const auto* number = std::get_if<WholeNumber>(&key.entry))
      value = std::to_string(surface.*number->field);
    else if (const auto* bound = std::get_if<SliderBound>(&key.entry))
      value = surface.sliders[bound->slider].*bound->field;
    else if (const int steps = surface.sliders[std::get<SliderSteps>(key.entry).slider].steps; steps > 0)
      value = std::to_string(steps);
    // A slider's range is written only where it was set.
    if (!value.empty()) text += std::string(key.name) + " = " + value + '\n';
  }
  return text;
}

}  // namespace morvanta::catalogue
