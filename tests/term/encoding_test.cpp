#include "term/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace morvanta::term {
namespace {

TEST(ToWindows1252, MapsWhatTheCodePageHolds) {
  struct Case {
    std::string_view utf8;
    std::string_view bytes;
  };
  const Case kCases[] = {
      {"2*PI+X", "2*PI+X"},
      {"\xC3\x89", "\xC9"},              // É
      {"\xC3\xA9", "\xE9"},              // é
      {"\xC2\xB7", "\xB7"},              // ·
      {"\xC3\xBF\xC2\xA0", "\xFF\xA0"},  // ÿ and the no-break space
      {"\xE2\x82\xAC", "\x80"},          // €, one of the code page's own bytes 0x80 ... 0x9F
      {"\xC5\xB8", "\x9F"},              // Ÿ
      {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ToWindows1252(c.utf8), c.bytes);
  }
}

TEST(ToWindows1252, EveryOtherCharacterAndMalformedByteBecomesOneUnknownByte) {
  struct Case {
    std::string_view utf8;
    std::string_view bytes;
  };
  const Case kCases[] = {
      {"\xCF\x80", "?"},          // π has no byte
      {"\xC2\x81", "?"},          // a C1 control where the code page has none
      {"\xF0\x9F\x98\x80", "?"},  // beyond the basic plane
      {"2\xC3", "2?"},            // truncated sequence
      {"\x80"
       "1",
       "?1"},                        // stray continuation byte
      {"\xC3\x28", "?("},            // lead byte without its continuation
      {"\xC0\xB7", "??"},            // overlong "·"
      {"\xED\xA0\x80", "???"},       // an encoded surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\xFF\xFE", "??"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ToWindows1252(c.utf8), c.bytes);
  }
}

}  // namespace
}  // namespace morvanta::term
