#include "export/palette.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace morvanta::exports {

namespace {

struct Color {
  QRgb rgb;
  int count;  // pixels of that colour
};

int Channel(QRgb rgb, int channel) { return rgb >> (16 - 8 * channel) & 0xFF; }

// A box of colours[begin, end) with their extent in each channel.
struct Box {
  std::size_t begin, end;
  std::array<int, 3> low, high;

  int WidestChannel() const {
    int widest = 0;
    for (int c = 1; c < 3; ++c)
      if (high[c] - low[c] > high[widest] - low[widest]) widest = c;
    return widest;
  }
  int Width() const { return high[WidestChannel()] - low[WidestChannel()]; }
  // The middle of the box, whose colours are at most half its width away.
  QRgb Middle() const {
    return qRgb((low[0] + high[0] + 1) / 2, (low[1] + high[1] + 1) / 2, (low[2] + high[2] + 1) / 2);
  }
};

Box Bounded(const std::vector<Color>& colors, std::size_t begin, std::size_t end) {
  Box box{begin, end, {255, 255, 255}, {0, 0, 0}};
  for (std::size_t k = begin; k < end; ++k)
    for (int c = 0; c < 3; ++c) {
      box.low[c] = std::min(box.low[c], Channel(colors[k].rgb, c));
      box.high[c] = std::max(box.high[c], Channel(colors[k].rgb, c));
    }
  return box;
}

// Splits the widest box at the median pixel along its widest channel until
// there are kPaletteSize boxes. Each colour's box becomes its palette entry.
std::vector<Box> MedianCut(std::vector<Color>& colors) {
  std::vector<Box> boxes = {Bounded(colors, 0, colors.size())};
  while (boxes.size() < kPaletteSize) {
    const auto widest =
        std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.Width() < b.Width(); });
    if (widest->Width() == 0) break;
    const Box box = *widest;
    const int channel = box.WidestChannel();
    std::sort(colors.begin() + box.begin, colors.begin() + box.end,
              [channel](const Color& a, const Color& b) { return Channel(a.rgb, channel) < Channel(b.rgb, channel); });
    long total = 0;
    for (std::size_t k = box.begin; k < box.end; ++k) total += colors[k].count;
    // Both halves keep at least one colour, and equal colours stay together.
    std::size_t split = box.begin + 1;
    long below = colors[box.begin].count;
    while (split < box.end - 1 && below * 2 < total) below += colors[split++].count;
    while (split < box.end && Channel(colors[split].rgb, channel) == Channel(colors[split - 1].rgb, channel)) ++split;
    if (split == box.end) {
      split = box.end - 1;
      while (Channel(colors[split].rgb, channel) == Channel(colors[split - 1].rgb, channel)) --split;
    }
    *widest = Bounded(colors, box.begin, split);
    boxes.push_back(Bounded(colors, split, box.end));
  }
  return boxes;
}

}  // namespace

IndexedPicture ToIndexed(const QImage& picture) {
  IndexedPicture indexed;
  indexed.width = picture.width();
  indexed.height = picture.height();
  // Neighbouring pixels mostly share their colour: the last one found is
  // tried first.
  std::unordered_map<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    QRgb last = 0;
    int* count = nullptr;
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb rgb = row[x] & 0xFFFFFF;
      if (!count || rgb != last) {
        count = &counts[rgb];
        last = rgb;
      }
      ++*count;
    }
  }
  std::vector<Color> colors;
  colors.reserve(counts.size());
  for (const auto& [rgb, count] : counts) colors.push_back({rgb, count});
  std::sort(colors.begin(), colors.end(), [](const Color& a, const Color& b) { return a.rgb < b.rgb; });

  std::unordered_map<QRgb, std::uint8_t> entryOf;
  if (colors.size() <= kPaletteSize) {
    for (const Color& color : colors) {
      entryOf[color.rgb] = static_cast<std::uint8_t>(indexed.palette.size());
      indexed.palette.push_back(color.rgb);
    }
  } else {
    for (const Box& box : MedianCut(colors)) {
      for (std::size_t k = box.begin; k < box.end; ++k)
        entryOf[colors[k].rgb] = static_cast<std::uint8_t>(indexed.palette.size());
      indexed.palette.push_back(box.Middle() & 0xFFFFFF);
    }
  }

  indexed.indices.resize(static_cast<std::size_t>(indexed.width) * indexed.height);
  std::uint8_t* out = indexed.indices.data();
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    QRgb last = 0;
    std::uint8_t entry = 0;
    bool known = false;
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb rgb = row[x] & 0xFFFFFF;
      if (!known || rgb != last) {
        entry = entryOf[rgb];
        last = rgb;
        known = true;
      }
      *out++ = entry;
    }
  }
  return indexed;
}

}  // namespace morvanta::exports
