#include "cli/output_formats.h"

#include <unistd.h>

#include <QBuffer>
#include <QImageWriter>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "cli/arguments.h"
#include "cli/export_outputs.h"
#include "export/replace_file.h"

namespace morvanta::cli {

namespace {

bool WritePng(const document::Scene& scene, const OutputOptions& options, QIODevice& device) {
  const std::optional<QImage> picture = exports::PictureOf(scene.renderer, scene.values.view, options.background);
  QImageWriter writer(&device, "png");
  return picture && writer.write(*picture);
}

const OutputFormat kOutputFormats[] = {
    {".png", "the picture, as the window shows it", WritePng},
    {".svg", "the facets as SVG shapes in paint order, on the background", WriteSvg},
    {".pdf", "the same drawing as a PDF page", WritePdf},
    {".gif",
     "the whole time animation, a frame a time step, or without t a turn about Z in 2-degree steps; "
     "the frames counted on stderr",
     WriteGif},
    {".obj", "the surface as a mesh in model units, seams welded", WriteObj},
    {".stl", "the mesh as binary STL triangles", WriteStl},
    {".ply", "the mesh as binary PLY with the facets' colours", WritePly},
    {".csv", "the sampled grid, a line per point: u, v, x, y, z and whether it is painted (1 or 0)", WriteCsv},
    {".json", "the same grid as an array of objects, null for a value that is not finite", WriteJson},
};

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  const std::string_view tail = text.substr(text.size() - ending.size());
  for (std::size_t k = 0; k < tail.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(tail[k])) != ending[k]) return false;
  return true;
}

}  // namespace

std::span<const OutputFormat> OutputFormats() { return kOutputFormats; }

const OutputFormat& FormatOf(std::string_view path) {
  if (path == "-") return kOutputFormats[0];
  std::string known;
  for (const OutputFormat& format : kOutputFormats) {
    if (EndsWithIgnoringCase(path, format.extension)) return format;
    known += (known.empty() ? "" : ", ") + std::string(format.extension);
  }
  throw UsageError("cannot tell the format of '" + std::string(path) + "' by its extension; the formats are " + known +
                   ", or '-' for PNG on standard output");
}

void WriteOutput(const document::Scene& scene, const std::string& path, const OutputOptions& options) {
  const OutputFormat& format = FormatOf(path);
  // Encoded whole in memory first: what fails there is the encoding, what
  // fails after it the file, whose earlier bytes then stay as they were.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!format.write(scene, options, buffer))
    throw std::runtime_error("cannot write " + path + ": the picture could not be encoded");
  const std::string_view bytes(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
  if (path == "-") {
    std::fflush(stdout);
    if (!exports::WriteAllBytes(STDOUT_FILENO, bytes))
      throw std::runtime_error("cannot write to standard output: " + std::string(std::strerror(errno)));
    return;
  }
  if (const auto failure = exports::ReplaceFile(path, bytes)) throw std::runtime_error(*failure);
}

}  // namespace morvanta::cli
