// Random bytes as a surface file. A text that reads is written out and read
// again, and must give the same surface and then the same text: what the
// window saves opens as it was. A text that does not read names a line of
// the text, the line after its end for a missing line, or none (0) for the
// text as a whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/surface_file.h"
#include "document/surface_values.h"
#include "tests/fuzz/fuzz_entry.h"

using namespace morvanta;

int FuzzOneInput(const std::uint8_t* data, std::size_t size) {
  static const catalogue::SurfaceLimits limits = document::SurfaceFileLimits();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const catalogue::ParsedSurface parsed = catalogue::ParseSurfaceText(text, limits);
  if (parsed.error) {
    const auto lastLine = std::count(text.begin(), text.end(), '\n') + 1;
    if (parsed.error->line < 0 || parsed.error->line > lastLine + 1) std::abort();
    return 0;
  }
  const std::string written = catalogue::FormatSurfaceFile(parsed.surface);
  const catalogue::ParsedSurface again = catalogue::ParseSurfaceText(written, limits);
  if (again.error || !(again.surface == parsed.surface)) std::abort();
  if (catalogue::FormatSurfaceFile(again.surface) != written) std::abort();
  return 0;
}
