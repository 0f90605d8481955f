// A small writer of SVG documents as plain text: the root with the picture's
// size, a title, groups that state shared attributes once, and paths whose
// coordinates are written to a hundredth of a unit, as short as they go.
//
// Standard library only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvanta::exports {

class SvgWriter {
 public:
  // The root, width x height units of one pixel each, and its title.
  // `crisp` asks viewers for hard edges, pixel for pixel.
  SvgWriter(int width, int height, std::string_view title, bool crisp);

  // A style sheet, before the shapes.
  void Style(std::string_view rules);

  // Attributes are written as given: `attributes` is "" or starts with a space.
  void OpenGroup(std::string_view attributes);
  void CloseGroup();
  void Rect(int width, int height, std::uint32_t fill);

  // The path data of the next path.
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void Close();
  // Whether the path's current point is (x, y), as written.
  bool At(double x, double y) const;
  // Writes the path with the data given since the last one and these
  // attributes; nothing when no data was given.
  void EndPath(std::string_view attributes);

  // The finished document.
  std::string Finish();

 private:
  static void Number(std::string& out, long hundredths);
  void Point(char command, long x, long y);
  void Single(char command, long value);
  void Separate(long next, char separator);

  std::string text_;
  std::string data_;
  char lastCommand_ = 0;
  long x_ = 0, y_ = 0, startX_ = 0, startY_ = 0;  // the current point and its subpath's start, in hundredths
};

// "#rrggbb" of a packed colour (red in the low byte).
std::string SvgColor(std::uint32_t packed);

// The text with &, < and > escaped, for an element's content or an attribute.
std::string SvgEscaped(std::string_view text);

}  // namespace morvanta::exports
