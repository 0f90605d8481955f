// A surface file: the text a user keeps a surface in. Its core is an example
// record as the catalogue writes it, so any record is a file as it stands;
// after the record, lines of the form "key = value" hold what the window
// shows beyond the record (the display options, the time step and the
// sliders' ranges). A key that is missing keeps its start value, so a plain
// record opens unchanged.
//
// The text is UTF-8, as typed: formulas keep every character, and numbers
// are written so that they read back to the same value.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/record.h"

namespace morvanta::catalogue {

// The range of a slider for p, q or r as the user set it: "von" and "bis"
// are terms like the fields', with `steps` positions between them. Empty
// texts and 0 steps are not set: the slider chooses its start range from
// the field's value, and the file holds no key for them.
struct SliderKeys {
  std::string from;  // "von"
  std::string to;    // "bis"
  int steps = 0;     // "Schritte"

  bool operator==(const SliderKeys&) const = default;
};
inline constexpr std::size_t kSliders = 3;  // p, q and r

struct SurfaceFile {
  ExampleRecord record;
  bool gridOff = false;          // "Gitternetz ausschalten"
  bool darkUnderside = false;    // "dunkle Unterseite"
  bool blackBackground = false;  // "schwarzer Hintergrund"
  bool gridOnly = false;         // "nur Gitter"
  // The menu "Ansicht".
  bool exactOcclusion = false;  // "Exakte Verdeckung"
  bool lighting = false;        // "Beleuchtung"
  bool smoothEdges = false;     // "Kanten glätten"
  bool axes = false;            // "Achsen"
  int timeStep = 0;             // "Zeitschritt": the time step shown
  // "Regler p von", "Regler p bis", "Regler p Schritte", the same for q and r;
  // written only when set, so a surface without them is written as before.
  std::array<SliderKeys, kSliders> sliders{};

  bool operator==(const SurfaceFile&) const = default;
};

// The values the window's controls can take, which a file has to keep to:
// numbers within the ranges below, whole but for the angles (a drag turns by
// half degrees), a list item or -1 for none, and a positive scale. The
// controls own them; document::SurfaceFileLimits() gives them.
struct SurfaceLimits {
  struct Range {
    double low, high;
  };
  Range uCount, vCount, tCount;
  Range angle;   // each of the three, in degrees
  Range period;  // milliseconds
  int projectionItems, coloringItems, schemeItems;
  int lastTimeStep;
  int mostSliderSteps;
};

// Larger than any surface a person writes by far; larger files are refused
// before they are read.
inline constexpr std::size_t kMaxSurfaceFileBytes = 1 << 20;
// How long a pipe may take to deliver its file: a program that writes a
// surface is done long before; one that never ends is given up.
inline constexpr std::chrono::milliseconds kPipeWait{3000};

// Why a file does not open, and where.
struct SurfaceFileError {
  enum Kind {
    kNotFound,         // there is no file of that name
    kLinkLoop,         // the name's symbolic links lead in a circle
    kNotReadable,      // it cannot be read (no permission, a folder, ...)
    kNotAFile,         // a device or a socket: only files and pipes are read
    kPipeStalled,      // a pipe that did not end within kPipeWait
    kTooLarge,         // more than kMaxSurfaceFileBytes
    kNotText,          // not UTF-8 text: control characters or a broken sequence
    kNoHeader,         // the first line does not begin with "["
    kMissingLine,      // the text ends before the record does
    kNotANumber,       // a number line that does not read as a number
    kNotAnInteger,     // a list item line that is not a whole number
    kOutOfRange,       // a number outside [low, high], or not whole where it must be
    kAngleOutOfRange,  // an angle outside [low, high]; angles may have decimals
    kNotPositive,      // the scale is 0 or less
    kNotAnEntry,       // after the record, a line that is not "key = value"
    kUnknownKey,       // a key the format does not know
    kRepeatedKey,      // a key given a second time
    kNotYesOrNo,       // a display option that is neither "ja" nor "nein"
  };
  Kind kind;
  int line = 0;              // 1-based line of the file; 0 for the file as a whole
  double low = 0, high = 0;  // kOutOfRange, kAngleOutOfRange: the values allowed

  bool operator==(const SurfaceFileError&) const = default;
};

// A kind's name ("notFound" for kNotFound), by which front ends outside C++
// look up its sentence, so that a kind added in between shifts none of them.
std::string_view SurfaceFileErrorName(SurfaceFileError::Kind kind);

struct ParsedSurface {
  SurfaceFile surface;                    // complete only without an error
  std::optional<SurfaceFileError> error;  // the first fault, in line order
};

// Reads the text of a surface file. A UTF-8 byte order mark at the start and
// carriage returns at line ends are passed over; keys, "ja" and "nein" may
// be written in any letter case, umlauts included.
ParsedSurface ParseSurfaceText(std::string_view text, const SurfaceLimits& limits);

// Reads a file, or a pipe for at most pipeWait; a file that is too large is
// refused without being read.
ParsedSurface ReadSurfaceFile(const std::filesystem::path& path, const SurfaceLimits& limits,
                              std::chrono::milliseconds pipeWait = kPipeWait);

// The text of the file: the record's lines, then every key with its value.
std::string FormatSurfaceFile(const SurfaceFile& surface);

}  // namespace morvanta::catalogue
