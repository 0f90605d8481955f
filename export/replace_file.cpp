#include "export/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace morvanta::exports {

namespace {

namespace fs = std::filesystem;

// Linux gives up on a chain of more links than this, too.
constexpr int kMaxLinks = 40;

std::string Failure(const std::string& path, int error) { return "cannot write " + path + ": " + std::strerror(error); }

// The path with its symbolic links followed to the file they name, which
// need not exist yet; nothing (errno set) for a chain that does not end.
std::optional<fs::path> LinkTarget(fs::path path) {
  for (int links = 0; links <= kMaxLinks; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path target = fs::read_symlink(path, error);
    if (error) {
      errno = error.value();
      return std::nullopt;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  errno = ELOOP;
  return std::nullopt;
}

// A new file beside the target, opened for writing, with a name no other
// file has; -1 with errno set when the folder does not take one.
int CreateBeside(const fs::path& target, fs::path& created) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    created = target;
    created.replace_filename("." + target.filename().string() + "." + std::to_string(random() % 1000000000) + ".tmp");
    // 0666 less the umask, as a new file the program opened itself would be.
    const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool WriteAllBytes(int fd, std::string_view bytes, WriteCall write) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes, WriteCall write) {
  // The system follows the links to a device itself, /proc's links to
  // /dev/stdout's pipe included, which name no path.
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failure(path, errno);
    const bool written = WriteAllBytes(fd, bytes, write);
    const int error = errno;
    ::close(fd);
    if (!written) return Failure(path, error);
    return std::nullopt;
  }

  const std::optional<fs::path> target = LinkTarget(path);
  if (!target) return Failure(path, errno);
  fs::path temporary;
  const int fd = CreateBeside(*target, temporary);
  if (fd < 0) return Failure(path, errno);
  // Each step that fails removes the temporary file and names its reason.
  const auto fail = [&](int error, bool open) {
    if (open) ::close(fd);
    ::unlink(temporary.c_str());
    return Failure(path, error);
  };
  if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) return fail(errno, true);
  if (!WriteAllBytes(fd, bytes, write)) return fail(errno, true);
  // A full disk may show only when the data reaches it.
  if (::fsync(fd) != 0) return fail(errno, true);
  if (::close(fd) != 0) return fail(errno, false);
  if (::rename(temporary.c_str(), target->c_str()) != 0) return fail(errno, false);
  return std::nullopt;
}

}  // namespace morvanta::exports
