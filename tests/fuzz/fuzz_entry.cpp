// libFuzzer's entry point. An input slower than a user would wait for is a
// finding like a crash: abort, so libFuzzer keeps the input. The instrumented
// code runs several times slower than the release build, hence the limit
// here; replay_main checks the kept corpus against 100 ms in a release build.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_entry.h"

namespace {

constexpr std::chrono::milliseconds kInstrumentedLimit{500};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto start = std::chrono::steady_clock::now();
  FuzzOneInput(data, size);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  if (elapsed > kInstrumentedLimit) {
    std::fprintf(stderr, "slow input: %lld ms\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    std::abort();
  }
  return 0;
}
