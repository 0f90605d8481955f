// Reading a named file's bytes without waiting for ever: a regular file is
// read as it is, a pipe (a named one, or the one a shell's "<(...)" names)
// until its writer closes it, but for at most a given time; devices and
// sockets are refused before they are opened, since opening or reading them
// may wait for ever or have effects of its own.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace morvanta::catalogue {

struct BoundedRead {
  enum Fault {
    kNotFound,     // no such file, or a path through something that is no folder
    kLinkLoop,     // symbolic links that lead in a circle
    kNotReadable,  // no permission, a folder, a failing read
    kNotAFile,     // a device or a socket
    kTooLarge,     // more than the bytes allowed
    kPipeStalled,  // a pipe that did not end within the time allowed
  };
  std::string bytes;  // all of them, without a fault
  std::optional<Fault> fault;
};

BoundedRead ReadBounded(const std::filesystem::path& path, std::size_t maxBytes, std::chrono::milliseconds pipeWait);

}  // namespace morvanta::catalogue
