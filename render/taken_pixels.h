// Painting from the top down: a bit for each pixel of a band that something
// has taken already. Painting the facets from the last to the first, each
// pixel is written once, by the first one to take it, which is the one that
// painting in order would leave on top, since every later fill and outline
// covers what it falls on; a facet's outline takes its pixels before its
// fill, as it is drawn over the fill. A picture drawn so is the same, with
// each pixel written once instead of as often as facets overlap there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/pixel_view.h"

namespace morvanta::render {

class TakenPixels {
 public:
  TakenPixels(RowBand band, int width)
      : first_(band.first),
        words_((width + 63) / 64),
        bits_(static_cast<std::size_t>(words_) * static_cast<std::size_t>(band.last - band.first + 1)) {}

  // Writes the pixel to the columns from..to-1 of row y (whose pixels start
  // at `row`) not taken yet; takes them when `take`.
  void Paint(std::uint32_t* row, int y, int from, int to, std::uint32_t pixel, bool take) {
    std::uint64_t* const taken = Row(y);
    while (from < to) {
      const int word = from >> 6, bit = from & 63, count = std::min(64 - bit, to - from);
      const std::uint64_t wanted = (count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1) << bit;
      std::uint64_t open = wanted & ~taken[word];
      if (open == wanted) {
        std::fill_n(row + from, count, pixel);
      } else {
        for (; open; open &= open - 1) row[word * 64 + __builtin_ctzll(open)] = pixel;
      }
      if (take) taken[word] |= wanted;
      from += count;
    }
  }

  void PaintOne(std::uint32_t* row, int x, int y, std::uint32_t pixel) {
    std::uint64_t& word = Row(y)[x >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (x & 63);
    if (word & bit) return;
    word |= bit;
    row[x] = pixel;
  }

 private:
  std::uint64_t* Row(int y) {
    return bits_.data() + static_cast<std::size_t>(y - first_) * static_cast<std::size_t>(words_);
  }

  int first_, words_;
  std::vector<std::uint64_t> bits_;
};

}  // namespace morvanta::render
