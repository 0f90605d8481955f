// A file replaced whole or not at all, without Qt, for morvanta-cli's
// outputs (the window saves through QSaveFile, see whole_file.h).
//
// The bytes go to a temporary file in the target's folder, which is synced
// and then renamed onto the target: a failing write (a full disk, a folder
// that cannot be written) leaves an existing target byte for byte as it was
// and removes the temporary file. The target keeps its permissions. A target
// that is a symbolic link stays one: the file it points to is replaced. A
// target that exists and is no regular file (a device such as /dev/null or
// /dev/stdout, a pipe) cannot be replaced and is written directly.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

namespace morvanta::exports {

// The call that writes to a descriptor, ::write but for the tests, which
// hand in one that fails.
using WriteCall = ssize_t (*)(int fd, const void* bytes, std::size_t count);

// Nothing once the file is in place, or why not, with the system's reason
// for the call that failed: "cannot write /x/y.png: No space left on device".
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes, WriteCall write = ::write);

// Writes all bytes to an open descriptor (standard output); false with errno
// set when a write fails.
bool WriteAllBytes(int fd, std::string_view bytes, WriteCall write = ::write);

}  // namespace morvanta::exports
