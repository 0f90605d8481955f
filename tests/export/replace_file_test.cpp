// morvanta-cli's outputs replaced whole or not at all: a write that fails
// part way leaves the earlier file byte for byte and no temporary file, and
// names the system's reason; a replaced file keeps its permissions and its
// links.
#include "export/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace morvanta::exports {
namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("morvanta-replace-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const fs::path& path, const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder;
};

// A disk that fills after a few bytes: each write takes at most 3 bytes,
// then the fourth call finds no space.
ssize_t FillingDisk(int fd, const void* bytes, std::size_t count) {
  static int calls = 0;
  if (++calls % 4 == 0) {
    errno = ENOSPC;
    return -1;
  }
  return ::write(fd, bytes, std::min<std::size_t>(count, 3));
}

ssize_t FailingDisk(int, const void*, std::size_t) {
  errno = EIO;
  return -1;
}

TEST_F(ReplaceFileTest, AFailedWriteLeavesTheEarlierFileAndNamesTheReason) {
  const fs::path target = folder / "keep.png";
  Write(target, "the earlier picture");
  struct Case {
    WriteCall write;
    const char* reason;
  };
  for (const Case& c : {Case{FillingDisk, "No space left on device"}, Case{FailingDisk, "Input/output error"}}) {
    SCOPED_TRACE(c.reason);
    const std::optional<std::string> failure = ReplaceFile(target.string(), std::string(1000, 'x'), c.write);
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, "cannot write " + target.string() + ": " + c.reason);
    EXPECT_EQ(Read(target), "the earlier picture");
    EXPECT_EQ(Names(), std::vector<std::string>{"keep.png"});
  }
  // Nor is a new file left behind.
  EXPECT_TRUE(ReplaceFile((folder / "new.png").string(), "bytes", FailingDisk));
  EXPECT_EQ(Names(), std::vector<std::string>{"keep.png"});
}

TEST_F(ReplaceFileTest, WritesANewFileAsTheUmaskAllows) {
  const mode_t mask = ::umask(022);
  EXPECT_FALSE(ReplaceFile((folder / "new.png").string(), "bytes"));
  ::umask(mask);
  EXPECT_EQ(Read(folder / "new.png"), "bytes");
  EXPECT_EQ(fs::status(folder / "new.png").permissions(), fs::perms(0644));
  EXPECT_EQ(Names(), std::vector<std::string>{"new.png"});
  EXPECT_EQ(ReplaceFile((folder / "no folder" / "new.png").string(), "bytes"),
            "cannot write " + (folder / "no folder" / "new.png").string() + ": No such file or directory");
}

TEST_F(ReplaceFileTest, KeepsTheModeOfTheFileItReplaces) {
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
    const fs::path target = folder / "kept.png";
    Write(target, "old");
    fs::permissions(target, mode);
    EXPECT_FALSE(ReplaceFile(target.string(), "new"));
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), mode);
  }
}

// The link stays a link, through a chain of them and a relative one; the
// file at its end is replaced, beside which the temporary file was made.
TEST_F(ReplaceFileTest, WritesThroughALinkToTheFileItNames) {
  fs::create_directories(folder / "real");
  Write(folder / "real" / "torus.png", "old");
  fs::create_symlink("real/torus.png", folder / "first.png");
  fs::create_symlink(folder / "first.png", folder / "second.png");
  EXPECT_FALSE(ReplaceFile((folder / "second.png").string(), "new"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "first.png")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "second.png")));
  EXPECT_EQ(Read(folder / "real" / "torus.png"), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"first.png", "real", "second.png"}));

  // A link that points nowhere yet makes the file it names.
  fs::create_symlink("real/later.png", folder / "later.png");
  EXPECT_FALSE(ReplaceFile((folder / "later.png").string(), "made"));
  EXPECT_EQ(Read(folder / "real" / "later.png"), "made");

  fs::create_symlink(folder / "loop-b", folder / "loop-a");
  fs::create_symlink(folder / "loop-a", folder / "loop-b");
  EXPECT_EQ(ReplaceFile((folder / "loop-a").string(), "x"),
            "cannot write " + (folder / "loop-a").string() + ": Too many levels of symbolic links");
}

// A device cannot be replaced: it is written as it is, and its own failure
// is the reason. Nothing is made beside it. Root, who could replace the
// system's own devices by mistake, tries copies of them made here.
TEST_F(ReplaceFileTest, WritesADeviceDirectly) {
  fs::path full = "/dev/full", null = "/dev/null";
  if (::geteuid() == 0) {
    full = folder / "full";
    null = folder / "null";
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  }
  fs::create_symlink(full, folder / "full.png");
  EXPECT_EQ(ReplaceFile((folder / "full.png").string(), "bytes"),
            "cannot write " + (folder / "full.png").string() + ": No space left on device");
  EXPECT_FALSE(ReplaceFile(null.string(), "bytes"));
  // Through /proc's link to a descriptor, which names no path.
  const int descriptor = ::open(null.c_str(), O_WRONLY);
  fs::create_symlink("/proc/self/fd/" + std::to_string(descriptor), folder / "descriptor.png");
  EXPECT_FALSE(ReplaceFile((folder / "descriptor.png").string(), "bytes"));
  ::close(descriptor);
  EXPECT_TRUE(fs::is_character_file(full));
  EXPECT_TRUE(fs::is_character_file(null));
  std::vector<std::string> names = Names();
  std::erase(names, "full");
  std::erase(names, "null");
  EXPECT_EQ(names, (std::vector<std::string>{"descriptor.png", "full.png"}));
}

// A real full disk: a small memory file system, which only root may mount.
TEST_F(ReplaceFileTest, ARealFullDiskLeavesTheEarlierFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
  const fs::path disk = folder / "disk";
  fs::create_directories(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "tmpfs cannot be mounted here";
  const fs::path target = disk / "keep.png";
  Write(target, "the earlier picture");
  const std::optional<std::string> failure = ReplaceFile(target.string(), std::string(200'000, 'x'));
  const std::string kept = Read(target);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(disk)) names.push_back(entry.path().filename().string());
  ::umount(disk.c_str());
  ASSERT_TRUE(failure);
  EXPECT_EQ(*failure, "cannot write " + target.string() + ": No space left on device");
  EXPECT_EQ(kept, "the earlier picture");
  EXPECT_EQ(names, std::vector<std::string>{"keep.png"});
}

}  // namespace
}  // namespace morvanta::exports
