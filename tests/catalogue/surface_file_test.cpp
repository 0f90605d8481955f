// Surface files: a record with the display options after it, read back as
// written, and every kind of bad file refused with its line.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/surface_file.h"
#include "document/surface_values.h"
#include "tests/catalogue/surface_text.h"

namespace morvanta::catalogue {
namespace {

TEST(SurfaceFile, APlainRecordOpensWithTheStartOptions) {
  const ParsedSurface parsed = ParseSurfaceText(RecordText(43), kLimits);
  ASSERT_FALSE(parsed.error);
  SurfaceFile expected;
  expected.record = Example(43);
  EXPECT_EQ(parsed.surface, expected);
}

TEST(SurfaceFile, ReadsBackWhatItWrites) {
  for (int n = 1; n <= kExampleCount; ++n) {
    SCOPED_TRACE(n);
    SurfaceFile surface;
    surface.record = Example(n);
    // Each option on in some records, off in others.
    surface.gridOff = n % 2 == 0;
    surface.darkUnderside = n % 3 == 0;
    surface.blackBackground = n % 5 == 0;
    surface.gridOnly = n % 7 == 0;
    surface.exactOcclusion = n % 11 == 0;
    surface.lighting = n % 4 == 1;
    surface.smoothEdges = n % 6 == 1;
    surface.axes = n % 9 == 2;
    surface.timeStep = n % 101;
    const ParsedSurface parsed = ParseSurfaceText(FormatSurfaceFile(surface), kLimits);
    ASSERT_FALSE(parsed.error) << parsed.error->kind << " in line " << parsed.error->line;
    EXPECT_EQ(parsed.surface, surface);
  }
}

TEST(SurfaceFile, KeepsEveryCharacterAndDigit) {
  SurfaceFile surface;
  surface.record = Example(2);
  surface.record.formulaX = "É·u+é";
  surface.record.p = "2·É";
  surface.record.scale = 31.113073068234 * 1.05 * 1.05 / 1.05;
  const ParsedSurface parsed = ParseSurfaceText(FormatSurfaceFile(surface), kLimits);
  ASSERT_FALSE(parsed.error);
  EXPECT_EQ(parsed.surface.record.formulaX, "É·u+é");
  EXPECT_EQ(parsed.surface.record.p, "2·É");
  EXPECT_EQ(parsed.surface.record.scale, surface.record.scale);
}

TEST(SurfaceFile, WritesOneReadableLineForEachKey) {
  SurfaceFile surface;
  surface.record = Example(2);
  surface.darkUnderside = true;
  surface.timeStep = 12;
  surface.lighting = true;
  const std::vector<std::string> lines = SplitLines(FormatSurfaceFile(surface));
  const std::vector<std::string> keys(lines.begin() + kRecordLines, lines.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"Gitternetz ausschalten = nein", "dunkle Unterseite = ja",
                                            "schwarzer Hintergrund = nein", "nur Gitter = nein",
                                            "Exakte Verdeckung = nein", "Beleuchtung = ja", "Kanten glätten = nein",
                                            "Achsen = nein", "Zeitschritt = 12"}));
}

// A person editing the file: other line ends, a byte order mark, blanks,
// other letter case, comments, and keys left out.
TEST(SurfaceFile, ToleratesHandEditing) {
  std::string text = "\xEF\xBB\xBF";
  for (const std::string& line : ExampleRecordLines(2)) text += line + "\r\n";
  text += "\r\n# Ansicht\r\n  NUR GITTER=Ja \r\n\tZeitschritt =  7\r\n";
  const ParsedSurface parsed = ParseSurfaceText(text, kLimits);
  ASSERT_FALSE(parsed.error) << parsed.error->kind << " in line " << parsed.error->line;
  EXPECT_EQ(parsed.surface.record, Example(2));
  EXPECT_TRUE(parsed.surface.gridOnly);
  EXPECT_FALSE(parsed.surface.darkUnderside);
  EXPECT_EQ(parsed.surface.timeStep, 7);
}

// A file that went through more than one conversion to CR LF reads as the
// plain one, and writes back without a carriage return.
TEST(SurfaceFile, PassesOverEveryCarriageReturnAtALineEnd) {
  for (const char* end : {"\n", "\r\n", "\r\r\n", "\r\r\r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(end)));
    std::string text;
    for (const std::string& line : ExampleRecordLines(2)) text += line + end;
    text += std::string("Achsen = ja") + end;
    const ParsedSurface parsed = ParseSurfaceText(text, kLimits);
    ASSERT_FALSE(parsed.error) << parsed.error->kind << " in line " << parsed.error->line;
    EXPECT_EQ(parsed.surface.record, Example(2));
    EXPECT_TRUE(parsed.surface.axes);
    EXPECT_EQ(FormatSurfaceFile(parsed.surface).find('\r'), std::string::npos);
  }
  // Within a line a carriage return is the text's own.
  std::vector<std::string> lines(ExampleRecordLines(2).begin(), ExampleRecordLines(2).end());
  lines[1] = "u\r+v";
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  EXPECT_EQ(ParseSurfaceText(text, kLimits).surface.record.formulaX, "u\r+v");
}

// One key alone in capitals or mixed case sets exactly its own field; the
// umlauts fold as the ASCII letters do, but are not the same as their vowels.
TEST(SurfaceFile, KeysAndFlagsTakeAnyLetterCase) {
  struct Case {
    const char* entry;
    bool SurfaceFile::*field;
  };
  const Case kCases[] = {
      {"KANTEN GLÄTTEN = JA", &SurfaceFile::smoothEdges},     {"kanten glÄtten = Ja", &SurfaceFile::smoothEdges},
      {"Kanten GLäTTEN = jA", &SurfaceFile::smoothEdges},     {"EXAKTE VERDECKUNG = JA", &SurfaceFile::exactOcclusion},
      {"gitternetz AUSSCHALTEN = ja", &SurfaceFile::gridOff}, {"BELEUCHTUNG = JA", &SurfaceFile::lighting},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.entry);
    const ParsedSurface parsed = ParseSurfaceText(RecordText(2) + c.entry + "\n", kLimits);
    ASSERT_FALSE(parsed.error) << parsed.error->kind;
    SurfaceFile expected;
    expected.record = Example(2);
    expected.*c.field = true;
    EXPECT_EQ(parsed.surface, expected);
  }
  EXPECT_EQ(ParseSurfaceText(RecordText(2) + "Kanten glatten = ja\n", kLimits).error,
            (SurfaceFileError{SurfaceFileError::kUnknownKey, 25}));
}

TEST(SurfaceFile, RefusesABadFileWithItsLine) {
  using E = SurfaceFileError;
  struct Case {
    const char* what;
    int line;          // 1-based line of record 2 to replace, 0 to add `text` after the record
    std::string text;  // the new line(s)
    SurfaceFileError error;
  };
  const Case kCases[] = {
      {"no header", 1, "Torus", {E::kNoHeader, 1}},
      {"a count in words", 14, "zwanzig", {E::kNotANumber, 14}},
      {"a count above its range", 14, "61", {E::kOutOfRange, 14, 1, 60}},
      {"a count below its range", 15, "0", {E::kOutOfRange, 15, 1, 60}},
      {"a broken count", 14, "20.5", {E::kOutOfRange, 14, 1, 60}},
      {"too many time steps", 16, "101", {E::kOutOfRange, 16, 1, 100}},
      {"a negative angle", 17, "-1", {E::kAngleOutOfRange, 17, 0, 360}},
      {"an angle just below 0", 18, "-0.5", {E::kAngleOutOfRange, 18, 0, 360}},
      {"an angle beyond a turn", 19, "361", {E::kAngleOutOfRange, 19, 0, 360}},
      {"an angle just beyond a turn", 19, "360.5", {E::kAngleOutOfRange, 19, 0, 360}},
      {"a broken period", 22, "50.5", {E::kOutOfRange, 22, 1, 1000}},
      {"a projection not in the list", 20, "3", {E::kOutOfRange, 20, -1, 2}},
      {"a list item with a point", 20, "1.0", {E::kNotAnInteger, 20}},
      {"a scale of 0", 21, "0", {E::kNotPositive, 21}},
      {"a scale of a million digits", 21, "1" + std::string(1000000, '0'), {E::kNotANumber, 21}},
      {"a negative scale", 21, "-31", {E::kNotPositive, 21}},
      {"a period of 0", 22, "0", {E::kOutOfRange, 22, 1, 1000}},
      {"a scheme not in the list", 24, "9", {E::kOutOfRange, 24, -1, 8}},
      {"a zero byte", 3, std::string("sin(u)\0", 7), {E::kNotText, 3}},
      {"a control character", 5, "1\x1b", {E::kNotText, 5}},
      {"Latin-1 instead of UTF-8", 2, "\xC9*u", {E::kNotText, 2}},
      {"a cut sequence", 2, "u\xE2\x80", {E::kNotText, 2}},
      {"an overlong sequence", 2, "\xC0\xAF", {E::kNotText, 2}},
      {"a surrogate", 2, "\xED\xA0\x80", {E::kNotText, 2}},
      {"a line that is no entry", 0, "nur Gitter", {E::kNotAnEntry, 25}},
      {"an unknown key", 0, "Farbe = rot", {E::kUnknownKey, 25}},
      {"neither ja nor nein", 0, "dunkle Unterseite = vielleicht", {E::kNotYesOrNo, 25}},
      {"a time step beyond the last", 0, "Zeitschritt = 101", {E::kOutOfRange, 25, 0, 100}},
      {"a time step with a point", 0, "Zeitschritt = 3.5", {E::kNotAnInteger, 25}},
      {"a key given twice", 0, "nur Gitter = ja\n\nnur gitter = nein", {E::kRepeatedKey, 27}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines(ExampleRecordLines(2).begin(), ExampleRecordLines(2).end());
    if (c.line == 0)
      lines.push_back(c.text);
    else
      lines[c.line - 1] = c.text;
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    EXPECT_EQ(ParseSurfaceText(text, kLimits).error, c.error);
  }
  // In line order: a bad count comes before a bad scheme.
  std::string text = RecordText(2);
  text.replace(text.find("\n36\n"), 4, "\n0\n");
  text.replace(text.rfind("2\n"), 2, "9\n");
  EXPECT_EQ(ParseSurfaceText(text, kLimits).error, (SurfaceFileError{E::kOutOfRange, 14, 1, 60}));
}

// The angles take what a drag makes of them, half degrees, from 0 to 360;
// each line reads into its own angle.
TEST(SurfaceFile, AnglesTakeDecimals) {
  const struct {
    int line;
    const char* text;
    double value;
    double ExampleRecord::*angle;
  } kCases[] = {
      {17, "33.5", 33.5, &ExampleRecord::angleX},   {18, "0.5", 0.5, &ExampleRecord::angleY},
      {19, "359.5", 359.5, &ExampleRecord::angleZ}, {19, "0", 0, &ExampleRecord::angleZ},
      {19, "360", 360, &ExampleRecord::angleZ},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines(ExampleRecordLines(2).begin(), ExampleRecordLines(2).end());
    lines[c.line - 1] = c.text;
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    const ParsedSurface parsed = ParseSurfaceText(text, kLimits);
    ASSERT_FALSE(parsed.error) << parsed.error->kind;
    ExampleRecord expected = Example(2);
    expected.*c.angle = c.value;
    EXPECT_EQ(parsed.surface.record, expected);
  }
}

// A number line of a million digits reads as the number it is.
TEST(SurfaceFile, ReadsAMillionDigitNumberLine) {
  std::vector<std::string> lines(ExampleRecordLines(2).begin(), ExampleRecordLines(2).end());
  lines[20] = std::string(1000000, '0') + lines[20];
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  const ParsedSurface parsed = ParseSurfaceText(text, kLimits);
  ASSERT_FALSE(parsed.error);
  EXPECT_EQ(parsed.surface.record, Example(2));
}

TEST(SurfaceFile, RefusesAnEmptyOrCutText) {
  EXPECT_EQ(ParseSurfaceText("", kLimits).error, (SurfaceFileError{SurfaceFileError::kMissingLine, 1}));
  const std::string record = RecordText(2);
  const std::string cut = record.substr(0, record.find("36\n"));  // lines 1 to 13
  EXPECT_EQ(ParseSurfaceText(cut, kLimits).error, (SurfaceFileError{SurfaceFileError::kMissingLine, 14}));
}

class SurfaceFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("morvanta-surface-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path Write(const char* name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return folder / name;
  }

  std::filesystem::path folder;
};

TEST_F(SurfaceFileOnDisk, OpensAFileAndNamesWhatIsWrongWithOthers) {
  const ParsedSurface torus = ReadSurfaceFile(Write("torus.txt", RecordText(2)), kLimits);
  ASSERT_FALSE(torus.error);
  EXPECT_EQ(torus.surface.record, Example(2));
  using E = SurfaceFileError;
  EXPECT_EQ(ReadSurfaceFile(folder / "none.txt", kLimits).error, (E{E::kNotFound, 0}));
  EXPECT_EQ(ReadSurfaceFile(folder, kLimits).error, (E{E::kNotReadable, 0}));
  EXPECT_EQ(ReadSurfaceFile(Write("bad.txt", "[02\n"), kLimits).error, (E{E::kMissingLine, 2}));
}

// Only regular files and pipes are read, and a pipe for a bounded time: a
// named pipe nobody writes to would otherwise hold the window for ever.
TEST_F(SurfaceFileOnDisk, ReadsAPipeForABoundedTimeAndRefusesDevices) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "Node's view of the host's files shows no pipes, devices or sockets, and this build has no threads";
#endif
  using E = SurfaceFileError;
  const std::filesystem::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ReadSurfaceFile(pipe, kLimits, std::chrono::milliseconds(200)).error, (E{E::kPipeStalled, 0}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  // As a shell's "<(...)" gives it: written, then closed.
  std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << RecordText(2) << "Achsen = ja\n"; });
  const ParsedSurface piped = ReadSurfaceFile(pipe, kLimits, std::chrono::seconds(10));
  writer.join();
  ASSERT_FALSE(piped.error) << piped.error->kind;
  EXPECT_EQ(piped.surface.record, Example(2));
  EXPECT_TRUE(piped.surface.axes);

  // A pipe that goes on is cut one byte past the limit; its writer then
  // finds the pipe closed.
  const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
  std::thread flood([&] {
    std::ofstream out(pipe, std::ios::binary);
    out << RecordText(2) << std::string(kMaxSurfaceFileBytes, '\n');
  });
  EXPECT_EQ(ReadSurfaceFile(pipe, kLimits, std::chrono::seconds(10)).error, (E{E::kTooLarge, 0}));
  flood.join();
  std::signal(SIGPIPE, oldHandler);

  EXPECT_EQ(ReadSurfaceFile("/dev/null", kLimits).error, (E{E::kNotAFile, 0}));
  const std::filesystem::path socketPath = folder / "socket";
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(ReadSurfaceFile(socketPath, kLimits).error, (E{E::kNotAFile, 0}));
  ::close(socket);
}

TEST_F(SurfaceFileOnDisk, TellsALinkLoopFromAMissingFile) {
  using E = SurfaceFileError;
  std::filesystem::create_symlink(folder / "b", folder / "a");
  std::filesystem::create_symlink(folder / "a", folder / "b");
  EXPECT_EQ(ReadSurfaceFile(folder / "a", kLimits).error, (E{E::kLinkLoop, 0}));
  std::filesystem::create_symlink(folder / "none.txt", folder / "dangling");
  EXPECT_EQ(ReadSurfaceFile(folder / "dangling", kLimits).error, (E{E::kNotFound, 0}));
  std::filesystem::create_symlink(Write("torus.txt", RecordText(2)), folder / "link");
  EXPECT_FALSE(ReadSurfaceFile(folder / "link", kLimits).error);
}

// A file of 100 MB is refused by its size; one byte above the limit is too
// much, the limit itself is not.
TEST_F(SurfaceFileOnDisk, RefusesALargeFileUnread) {
  const std::filesystem::path large = Write("large.txt", RecordText(2));
  std::filesystem::resize_file(large, 100'000'000);
  EXPECT_EQ(ReadSurfaceFile(large, kLimits).error, (SurfaceFileError{SurfaceFileError::kTooLarge, 0}));
  std::string justTooLarge = RecordText(2);
  justTooLarge.resize(kMaxSurfaceFileBytes + 1, '\n');
  EXPECT_EQ(ParseSurfaceText(justTooLarge, kLimits).error, (SurfaceFileError{SurfaceFileError::kTooLarge, 0}));
  justTooLarge.pop_back();
  EXPECT_FALSE(ParseSurfaceText(justTooLarge, kLimits).error);
}

}  // namespace
}  // namespace morvanta::catalogue
