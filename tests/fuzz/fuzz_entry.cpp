// libFuzzer's entry point. An input slower than 100 ms here may be slower
// than 100 ms in the release build too (the instrumented code only ever runs
// slower), so it is kept in the folder MORVANTA_FUZZ_SLOW names, and
// run_fuzz.sh replays those in the release build, which decides. Hangs are
// left to libFuzzer's -timeout.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_entry.h"

namespace {

constexpr std::chrono::milliseconds kKeepSlowerThan{100};

// Named by a hash of its bytes, so an input kept twice is one file.
void KeepSlowInput(const std::uint8_t* data, std::size_t size) {
  const char* folder = std::getenv("MORVANTA_FUZZ_SLOW");
  if (folder == nullptr) return;
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211u;
  char name[32];
  std::snprintf(name, sizeof name, "/slow-%016llx", static_cast<unsigned long long>(hash));
  if (std::FILE* file = std::fopen((std::string(folder) + name).c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto start = std::chrono::steady_clock::now();
  FuzzOneInput(data, size);
  if (std::chrono::steady_clock::now() - start > kKeepSlowerThan) KeepSlowInput(data, size);
  return 0;
}
