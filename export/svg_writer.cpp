#include "export/svg_writer.h"

#include <algorithm>
#include <cmath>

namespace morvanta::exports {

SvgWriter::SvgWriter(int width, int height, std::string_view title, bool crisp) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  text_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
          "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\"" +
          (crisp ? " shape-rendering=\"crispEdges\"" : "") + ">\n<title>" + SvgEscaped(title) + "</title>\n";
}

void SvgWriter::Style(std::string_view rules) { text_.append("<style>").append(rules).append("</style>\n"); }

void SvgWriter::OpenGroup(std::string_view attributes) { text_.append("<g").append(attributes).append(">\n"); }

void SvgWriter::CloseGroup() { text_.append("</g>\n"); }

void SvgWriter::Rect(int width, int height, std::uint32_t fill) {
  text_.append("<rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
               SvgColor(fill) + "\"/>\n");
}

void SvgWriter::Number(std::string& out, long hundredths) {
  // "12", "12.5", "-.25": no trailing zeros, no leading one.
  if (hundredths < 0) out.push_back('-');
  const unsigned long magnitude = static_cast<unsigned long>(hundredths < 0 ? -hundredths : hundredths);
  if (magnitude >= 100 || magnitude == 0) out.append(std::to_string(magnitude / 100));
  const unsigned long fraction = magnitude % 100;
  if (fraction == 0) return;
  out.push_back('.');
  out.push_back(static_cast<char>('0' + fraction / 10));
  if (fraction % 10 != 0) out.push_back(static_cast<char>('0' + fraction % 10));
}

void SvgWriter::Point(char command, long x, long y) {
  if (command != lastCommand_)
    data_.push_back(command);
  else
    Separate(x, ' ');
  Number(data_, x);
  Separate(y, ',');
  Number(data_, y);
  lastCommand_ = command;
}

void SvgWriter::Single(char command, long value) {
  if (command != lastCommand_)
    data_.push_back(command);
  else
    Separate(value, ' ');
  Number(data_, value);
  lastCommand_ = command;
}

// A number needs no separator before it when it starts with a minus, or
// with its point after a number that has one: "1.5-2", ".5.25".
void SvgWriter::Separate(long next, char separator) {
  if (next < 0) return;
  const std::size_t start = data_.find_last_of(" ,-lhvmMz");
  const bool pointBefore = data_.find('.', start == std::string::npos ? 0 : start) != std::string::npos;
  if (!(pointBefore && next < 100 && next % 100 != 0)) data_.push_back(separator);
}

namespace {

long Hundredths(double value) {
  // Beyond this a coordinate lies far outside any picture; it is held there.
  constexpr double kLimit = 1e12;
  return static_cast<long>(std::nearbyint(std::clamp(value, -kLimit, kLimit) * 100));
}

}  // namespace

// The first point of a path is absolute, every later one relative to the
// one before: shorter, and as the points are rounded before the
// differences are taken, a point shared by two paths stays the same.
void SvgWriter::MoveTo(double x, double y) {
  const long hx = Hundredths(x), hy = Hundredths(y);
  if (data_.empty())
    Point('M', hx, hy);
  else if (!(lastCommand_ == 'z' && hx == x_ && hy == y_))  // after "z" a new subpath starts where it closed
    Point('m', hx - x_, hy - y_);
  x_ = startX_ = hx;
  y_ = startY_ = hy;
}

void SvgWriter::LineTo(double x, double y) {
  const long hx = Hundredths(x), hy = Hundredths(y);
  // Back at the subpath's start: closed, so the ends join.
  if (hx == startX_ && hy == startY_ && (lastCommand_ == 'l' || lastCommand_ == 'h' || lastCommand_ == 'v'))
    return Close();
  if (hy == y_ && hx != x_)
    Single('h', hx - x_);
  else if (hx == x_ && hy != y_)
    Single('v', hy - y_);
  else
    Point('l', hx - x_, hy - y_);
  x_ = hx;
  y_ = hy;
}

void SvgWriter::Close() {
  if (lastCommand_ == 'z') return;
  data_.push_back('z');
  lastCommand_ = 'z';
  x_ = startX_;
  y_ = startY_;
}

bool SvgWriter::At(double x, double y) const { return !data_.empty() && Hundredths(x) == x_ && Hundredths(y) == y_; }

void SvgWriter::EndPath(std::string_view attributes) {
  if (data_.empty()) return;
  text_.append("<path d=\"").append(data_).append("\"").append(attributes).append("/>\n");
  data_.clear();
  lastCommand_ = 0;
}

std::string SvgWriter::Finish() { return std::move(text_.append("</svg>\n")); }

std::string SvgColor(std::uint32_t packed) {
  static const char kHex[] = "0123456789abcdef";
  std::string color = "#";
  for (int shift : {0, 8, 16})
    for (int half : {4, 0}) color.push_back(kHex[(packed >> (shift + half)) & 0xF]);
  return color;
}

std::string SvgEscaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else if (c == '"')
      escaped += "&quot;";
    else
      escaped.push_back(c);
  }
  return escaped;
}

}  // namespace morvanta::exports
