#include "export/gif_writer.h"

#include <gif_lib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "export/palette.h"

namespace morvanta::exports {

namespace {

int Append(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

void Check(int status, const char* what) {
  if (status == GIF_ERROR) throw std::runtime_error(std::string("GIF: cannot write the ") + what);
}

}  // namespace

GifWriter::GifWriter(QSize size) : size_(size) {
  int error = 0;
  gif_ = EGifOpen(&bytes_, Append, &error);
  if (!gif_) throw std::runtime_error(std::string("GIF: ") + GifErrorString(error));
  // Delays and the loop are GIF89 extensions.
  EGifSetGifVersion(gif_, true);
  Check(EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, nullptr), "screen");
  // "NETSCAPE2.0" with a loop count of 0: round and round.
  static const GifByteType kLoop[] = {1, 0, 0};
  Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE), "loop");
  Check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0"), "loop");
  Check(EGifPutExtensionBlock(gif_, sizeof kLoop, kLoop), "loop");
  Check(EGifPutExtensionTrailer(gif_), "loop");
}

GifWriter::~GifWriter() {
  if (gif_) EGifCloseFile(gif_, nullptr);
}

void GifWriter::AddFrame(const QImage& picture, int delay) {
  if (!gif_ || picture.size() != size_) throw std::logic_error("GIF: a frame of another size");
  IndexedPicture indexed = ToIndexed(picture.convertToFormat(QImage::Format_RGB32));

  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension), "delay");

  // A colour table holds a power of 2 entries, at least 2.
  int entries = 2;
  while (entries < static_cast<int>(indexed.palette.size())) entries *= 2;
  std::vector<GifColorType> colors(entries, GifColorType{0, 0, 0});
  for (std::size_t k = 0; k < indexed.palette.size(); ++k)
    colors[k] = {static_cast<GifByteType>(qRed(indexed.palette[k])),
                 static_cast<GifByteType>(qGreen(indexed.palette[k])),
                 static_cast<GifByteType>(qBlue(indexed.palette[k]))};
  ColorMapObject* table = GifMakeMapObject(entries, colors.data());
  const int status = EGifPutImageDesc(gif_, 0, 0, size_.width(), size_.height(), false, table);
  GifFreeMapObject(table);
  Check(status, "frame");
  // giflib masks the indices of each line in place.
  for (int y = 0; y < size_.height(); ++y)
    Check(EGifPutLine(gif_, indexed.indices.data() + static_cast<std::size_t>(y) * size_.width(), size_.width()),
          "frame");
}

QByteArray GifWriter::Finish() {
  int error = 0;
  const int status = EGifCloseFile(gif_, &error);
  gif_ = nullptr;
  if (status == GIF_ERROR) throw std::runtime_error(std::string("GIF: ") + GifErrorString(error));
  return bytes_;
}

}  // namespace morvanta::exports
