// The English example names: one for each example, by its number.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/example_names_en.h"

namespace morvanta::catalogue {
namespace {

// Each English name carries the number its German name carries, so a line
// left out or swapped shifts every name after it and shows here.
TEST(EnglishExampleNames, NameTheExampleOfTheSameNumber) {
  const auto german = ExampleNames();
  const auto english = EnglishExampleNames();
  ASSERT_EQ(english.size(), german.size());
  for (std::size_t k = 0; k < english.size(); ++k) {
    const std::string number = german[k].substr(german[k].rfind(" ("));
    SCOPED_TRACE(german[k]);
    ASSERT_GT(english[k].size(), number.size());
    EXPECT_TRUE(english[k].ends_with(number));
  }
  EXPECT_EQ(english[43 - 1], "Klein bottle (43)");
  EXPECT_EQ(english[114 - 1], "Boy's surface (114)");
}

}  // namespace
}  // namespace morvanta::catalogue
