// The format a file name asks for, and files written whole or not at all.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "export/export_format.h"
#include "export/whole_file.h"

namespace morvanta::exports {
namespace {

TEST(FormatOfName, GoesByTheExtensionInAnyCase) {
  const std::pair<const char*, std::optional<Format>> kNames[] = {
      {"torus.png", Format::kPng},   {"Torus.SVG", Format::kSvg},  {"a/b.c/torus.pdf", Format::kPdf},
      {"turn.gif", Format::kGif},    {"mesh.obj", Format::kObj},   {"mesh.Stl", Format::kStl},
      {"mesh.ply", Format::kPly},    {"torus.jpg", std::nullopt},  {"torus", std::nullopt},
      {"a.png/torus", std::nullopt}, {"torus.png.", std::nullopt},
  };
  for (const auto& [name, format] : kNames) EXPECT_EQ(FormatOfName(name), format) << name;
  EXPECT_EQ(ExtensionOf(Format::kPly), "ply");
}

TEST(WriteWholeFile, WritesAllOrLeavesWhatWasThere) {
  QTemporaryDir folder;
  const QString path = folder.filePath("torus.svg");
  ASSERT_TRUE(WriteWholeFile(path, "first"));
  ASSERT_TRUE(WriteWholeFile(path, "second"));
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "second");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"torus.svg"});

  EXPECT_FALSE(WriteWholeFile(folder.filePath("no folder/torus.svg"), "bytes"));
  EXPECT_FALSE(WriteWholeFile(folder.path(), "bytes"));  // a folder
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"torus.svg"});
}

}  // namespace
}  // namespace morvanta::exports
