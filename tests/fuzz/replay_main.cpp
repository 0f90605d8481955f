// Runs a fuzz target's entry point over saved inputs, without libFuzzer:
//
//   TARGET_replay [--slower-than MS] FILE_OR_FOLDER...
//
// Each file is one input; a folder stands for the files in it. Prints the
// count and the slowest input. With --slower-than, lists every input that
// took longer and exits 1 when there is one.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_entry.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> InputFiles(const std::vector<fs::path>& arguments) {
  std::vector<fs::path> files;
  for (const fs::path& argument : arguments) {
    if (!fs::exists(argument)) {
      std::fprintf(stderr, "no such input: %s\n", argument.c_str());
      std::exit(2);
    }
    if (!fs::is_directory(argument)) {
      files.push_back(argument);
      continue;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(argument))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

double RunOnce(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto start = std::chrono::steady_clock::now();
  FuzzOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  double limitMs = -1;
  std::vector<fs::path> arguments;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--slower-than" && i + 1 < argc) {
      limitMs = std::stod(argv[++i]);
    } else {
      arguments.emplace_back(argv[i]);
    }
  }
  const std::vector<fs::path> files = InputFiles(arguments);
  double slowestMs = 0;
  fs::path slowest;
  int overLimit = 0;
  for (const fs::path& file : files) {
    const double ms = RunOnce(file);
    if (ms > slowestMs) {
      slowestMs = ms;
      slowest = file;
    }
    if (limitMs >= 0 && ms > limitMs) {
      std::printf("slower than %g ms: %s (%.1f ms)\n", limitMs, file.c_str(), ms);
      ++overLimit;
    }
  }
  std::printf("%zu inputs, slowest %.2f ms (%s)\n", files.size(), slowestMs, slowest.c_str());
  return overLimit > 0 ? 1 : 0;
}
