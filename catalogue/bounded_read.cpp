#include "catalogue/bounded_read.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace morvanta::catalogue {

namespace {

using Clock = std::chrono::steady_clock;

BoundedRead Refused(BoundedRead::Fault fault) { return {{}, fault}; }

BoundedRead::Fault FaultOfPath(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return BoundedRead::kNotFound;
    case ELOOP: return BoundedRead::kLinkLoop;
    default: return BoundedRead::kNotReadable;
  }
}

// The kind of file, or a fault for one that is not read at all.
std::optional<BoundedRead::Fault> FaultOfType(mode_t mode) {
  if (S_ISDIR(mode)) return BoundedRead::kNotReadable;
  if (!S_ISREG(mode) && !S_ISFIFO(mode)) return BoundedRead::kNotAFile;
  return std::nullopt;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Waits until the pipe has bytes or its writer has gone, up to the deadline.
// A pipe that nobody has opened for writing yet reports neither.
bool PipeReady(int fd, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd poll{fd, POLLIN, 0};
    const int ready = ::poll(&poll, 1, static_cast<int>(std::min<long long>(left, 1 << 30)));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return true;  // the read that follows names the fault
  }
}

}  // namespace

BoundedRead ReadBounded(const std::filesystem::path& path, std::size_t maxBytes, std::chrono::milliseconds pipeWait) {
  const Clock::time_point deadline = Clock::now() + pipeWait;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Refused(FaultOfPath(errno));
  if (const auto fault = FaultOfType(info.st_mode)) return Refused(*fault);
  if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > maxBytes)
    return Refused(BoundedRead::kTooLarge);
  // Without O_NONBLOCK opening a pipe waits for a writer.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return Refused(FaultOfPath(errno));
  // The name may have come to mean another file since the look above.
  if (::fstat(file.get(), &info) != 0) return Refused(BoundedRead::kNotReadable);
  if (const auto fault = FaultOfType(info.st_mode)) return Refused(*fault);
  const bool pipe = S_ISFIFO(info.st_mode);

  BoundedRead read;
  // One byte more than allowed tells a file that grows from one that fits.
  char buffer[1 << 16];
  for (;;) {
    if (pipe && !PipeReady(file.get(), deadline)) return Refused(BoundedRead::kPipeStalled);
    const std::size_t want = std::min(sizeof buffer, maxBytes + 1 - read.bytes.size());
    const ssize_t got = ::read(file.get(), buffer, want);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return Refused(BoundedRead::kNotReadable);
    }
    read.bytes.append(buffer, static_cast<std::size_t>(got));
    if (read.bytes.size() > maxBytes) return Refused(BoundedRead::kTooLarge);
  }
  return read;
}

}  // namespace morvanta::catalogue
