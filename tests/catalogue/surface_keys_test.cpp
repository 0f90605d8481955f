// Each key of a surface file on its own: read alone it sets exactly its
// field, written alone it is the only line that is not off. A round trip of
// all keys at once passes when two keys trade places; one key at a time does
// not. And the size limit as a user meets it, through the file reader the
// window and the CLI open files with: a file, and a pipe, whose size no
// status tells.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/surface_file.h"
#include "document/surface_values.h"
#include "tests/catalogue/surface_text.h"

namespace morvanta::catalogue {
namespace {

struct KeyCase {
  const char* line;                   // as a user writes it
  void (*set)(SurfaceFile& surface);  // the one field it sets
};
const KeyCase kKeys[] = {
    {"Gitternetz ausschalten = ja", [](SurfaceFile& s) { s.gridOff = true; }},
    {"dunkle Unterseite = ja", [](SurfaceFile& s) { s.darkUnderside = true; }},
    {"schwarzer Hintergrund = ja", [](SurfaceFile& s) { s.blackBackground = true; }},
    {"nur Gitter = ja", [](SurfaceFile& s) { s.gridOnly = true; }},
    {"Exakte Verdeckung = ja", [](SurfaceFile& s) { s.exactOcclusion = true; }},
    {"Beleuchtung = ja", [](SurfaceFile& s) { s.lighting = true; }},
    {"Kanten glätten = ja", [](SurfaceFile& s) { s.smoothEdges = true; }},
    {"Achsen = ja", [](SurfaceFile& s) { s.axes = true; }},
    {"Zeitschritt = 37", [](SurfaceFile& s) { s.timeStep = 37; }},
};

// What the writer gives for a surface with every option off.
const std::vector<std::string> kAllOff = {"Gitternetz ausschalten = nein",
                                          "dunkle Unterseite = nein",
                                          "schwarzer Hintergrund = nein",
                                          "nur Gitter = nein",
                                          "Exakte Verdeckung = nein",
                                          "Beleuchtung = nein",
                                          "Kanten glätten = nein",
                                          "Achsen = nein",
                                          "Zeitschritt = 0"};

TEST(SurfaceFileKeys, EachFieldAloneWritesOnlyItsKey) {
  ASSERT_EQ(std::size(kKeys), kAllOff.size());
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    SCOPED_TRACE(kKeys[k].line);
    SurfaceFile surface;
    surface.record = Example(2);
    kKeys[k].set(surface);
    const std::vector<std::string> lines = SplitLines(FormatSurfaceFile(surface));
    std::vector<std::string> expected = kAllOff;
    expected[k] = kKeys[k].line;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + kRecordLines, lines.end()), expected);
  }
}

// The sliders' ranges, beyond the options: each key is written only where
// it is set, so a surface without them is written as it always was.
const KeyCase kSliderKeys[] = {
    {"Regler p von = -1", [](SurfaceFile& s) { s.sliders[0].from = "-1"; }},
    {"Regler p bis = 2*pi", [](SurfaceFile& s) { s.sliders[0].to = "2*pi"; }},
    {"Regler p Schritte = 40", [](SurfaceFile& s) { s.sliders[0].steps = 40; }},
    {"Regler q von = 0,5", [](SurfaceFile& s) { s.sliders[1].from = "0,5"; }},
    {"Regler q bis = sqrt(2)", [](SurfaceFile& s) { s.sliders[1].to = "sqrt(2)"; }},
    {"Regler q Schritte = 1", [](SurfaceFile& s) { s.sliders[1].steps = 1; }},
    {"Regler r von = -pi/2", [](SurfaceFile& s) { s.sliders[2].from = "-pi/2"; }},
    {"Regler r bis = 10", [](SurfaceFile& s) { s.sliders[2].to = "10"; }},
    {"Regler r Schritte = 1000", [](SurfaceFile& s) { s.sliders[2].steps = 1000; }},
};

TEST(SurfaceFileKeys, EachKeyAloneSetsExactlyItsField) {
  for (const std::span<const KeyCase> keys : {std::span<const KeyCase>(kKeys), std::span<const KeyCase>(kSliderKeys)})
    for (const KeyCase& key : keys) {
      SCOPED_TRACE(key.line);
      const ParsedSurface parsed = ParseSurfaceText(RecordText(2) + key.line + "\n", kLimits);
      ASSERT_FALSE(parsed.error) << parsed.error->kind << " in line " << parsed.error->line;
      SurfaceFile expected;
      expected.record = Example(2);
      key.set(expected);
      EXPECT_EQ(parsed.surface, expected);
    }
}

TEST(SurfaceFileKeys, EachSliderFieldAloneAddsOnlyItsKey) {
  for (const KeyCase& key : kSliderKeys) {
    SCOPED_TRACE(key.line);
    SurfaceFile surface;
    surface.record = Example(2);
    key.set(surface);
    const std::vector<std::string> lines = SplitLines(FormatSurfaceFile(surface));
    std::vector<std::string> expected = kAllOff;
    expected.push_back(key.line);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + kRecordLines, lines.end()), expected);
  }
}

TEST(SurfaceFileKeys, SliderStepsKeepToTheirLimits) {
  using E = SurfaceFileError;
  const std::pair<const char*, SurfaceFileError> kCases[] = {
      {"Regler p Schritte = 0", {E::kOutOfRange, 25, 1, 1000}},
      {"Regler q Schritte = 1001", {E::kOutOfRange, 25, 1, 1000}},
      {"Regler r Schritte = 2,5", {E::kNotAnInteger, 25}},
      {"Regler p von = 1\nregler P VON = 2", {E::kRepeatedKey, 26}},
      {"Regler s von = 1", {E::kUnknownKey, 25}},
  };
  for (const auto& [line, error] : kCases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ParseSurfaceText(RecordText(2) + line + "\n", kLimits).error, error);
  }
}

class SurfaceFileSize : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("morvanta-size-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The torus's record, filled up with blank lines (which a reader passes
  // over) to exactly `size` bytes.
  static std::string TorusOfSize(std::size_t size) {
    std::string text = RecordText(2);
    text.resize(size, '\n');
    return text;
  }

  std::filesystem::path folder;
};

TEST_F(SurfaceFileSize, AFileOfTheLimitOpensAndOneByteMoreIsRefused) {
  using E = SurfaceFileError;
  for (const std::size_t size : {kMaxSurfaceFileBytes, kMaxSurfaceFileBytes + 1}) {
    SCOPED_TRACE(size);
    const std::filesystem::path path = folder / "torus.txt";
    std::ofstream(path, std::ios::binary) << TorusOfSize(size);
    const ParsedSurface parsed = ReadSurfaceFile(path, kLimits);
    if (size == kMaxSurfaceFileBytes) {
      ASSERT_FALSE(parsed.error) << parsed.error->kind;
      EXPECT_EQ(parsed.surface.record, Example(2));
    } else {
      EXPECT_EQ(parsed.error, (E{E::kTooLarge, 0}));
    }
  }
}

// A pipe has no size to look at beforehand: the reader reads one byte past
// the limit to tell.
TEST_F(SurfaceFileSize, APipeOfTheLimitOpensAndOneByteMoreIsRefused) {
#ifdef MORVANTA_NO_THREADS
  GTEST_SKIP() << "the writer at the pipe's other end needs a thread, which this build has not";
#endif
  using E = SurfaceFileError;
  for (const std::size_t size : {kMaxSurfaceFileBytes, kMaxSurfaceFileBytes + 1}) {
    SCOPED_TRACE(size);
    const std::filesystem::path path = folder / ("pipe-" + std::to_string(size));
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::thread writer([&path, size] { std::ofstream(path, std::ios::binary) << TorusOfSize(size); });
    const ParsedSurface parsed = ReadSurfaceFile(path, kLimits);
    writer.join();
    if (size == kMaxSurfaceFileBytes) {
      ASSERT_FALSE(parsed.error) << parsed.error->kind;
      EXPECT_EQ(parsed.surface.record, Example(2));
    } else {
      EXPECT_EQ(parsed.error, (E{E::kTooLarge, 0}));
    }
  }
}

}  // namespace
}  // namespace morvanta::catalogue
