// Long formula texts of three shapes, about length characters each: a
// product nested as deep as the text is long, a long sum, and nested
// function calls.
#pragma once

#include <cstddef>
#include <string>

namespace morvanta::bench {

enum class Shape { kProduct, kSum, kNested };

constexpr const char* kShapeNames[] = {"vXXX", "u+u", "sin(sin"};

inline std::string LongText(Shape shape, std::size_t length) {
  switch (shape) {
    case Shape::kProduct: {
      std::string text(length, 'X');
      text[0] = 'v';
      return text;
    }
    case Shape::kSum: {
      std::string text = "u";
      while (text.size() + 2 <= length) text += "+u";
      return text;
    }
    case Shape::kNested: {
      const std::size_t depth = (length - 1) / 5;
      std::string text;
      for (std::size_t i = 0; i < depth; ++i) text += "sin(";
      return text + "u" + std::string(depth, ')');
    }
  }
  return "";
}

}  // namespace morvanta::bench
