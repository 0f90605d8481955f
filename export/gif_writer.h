// An animated GIF built frame by frame in memory: each frame with a palette
// of its own, shown for its delay, the whole looping for ever.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

struct GifFileType;

namespace morvanta::exports {

class GifWriter {
 public:
  explicit GifWriter(QSize size);
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  // A picture of the writer's size, shown for `delay` hundredths of a second.
  void AddFrame(const QImage& picture, int delay);

  // The file; the writer takes no frames after it.
  QByteArray Finish();

 private:
  QByteArray bytes_;
  GifFileType* gif_ = nullptr;
  QSize size_;
};

}  // namespace morvanta::exports
