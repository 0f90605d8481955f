// The built-in example catalogue: plain text data, readable without widgets.
//
// Lines 0..118 are the example names in catalogue order ("Torus (02)");
// then 119 records of 24 lines (a header "[NN", three formulas, p, q, r, the
// from and to texts of u, v, t, the three counts, the three angles, the
// projection, the scale, the animation period, the colouring and the scheme);
// the last line is the end marker "[#".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvanta::catalogue {

inline constexpr int kExampleCount = 119;
inline constexpr int kRecordLines = 24;
inline constexpr int kCatalogueLines = kExampleCount + kExampleCount * kRecordLines + 1;

// The catalogue's lines, in order.
const std::vector<std::string>& ExampleLines();

// The lines of a text in catalogue form, without their line feeds; a final
// line feed ends the last line rather than starting an empty one.
std::vector<std::string> SplitLines(std::string_view text);

// Index of the header line of record n (1-based).
inline int RecordStart(int n) { return kExampleCount + kRecordLines * (n - 1); }

// A number line: optional sign, digits, an optional fraction after "." or
// ",", an optional exponent. Nothing for anything else.
std::optional<double> ReadNumberLine(std::string_view line);

}  // namespace morvanta::catalogue
