// Drawings of the headless core to export, and the programs that read the
// files back: none of them shares code with the writers.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "catalogue/catalogue.h"
#include "document/scene.h"
#include "render_qt/image_view.h"

namespace morvanta::exports {

// Example n as the window shows it on a drawing panel of the given size,
// with changes to its controls made before the drawing.
inline document::Scene DrawnExample(int n, render::PixelSize panel = render::kDesignPanel,
                                    const std::function<void(render::ControlValues&)>& change = {}) {
  document::Scene scene(panel);
  scene.ApplyRecord(catalogue::Example(n));
  if (change) change(scene.values);
  scene.ReadAndDraw();
  return scene;
}

// The scene's picture, copied: the next drawing may move or overwrite the
// pixels a view shows.
inline QImage PictureOf(const document::Scene& scene) { return render_qt::ImageOf(scene.renderer.Picture()).copy(); }

// Runs a reader; its standard output, or a failed test.
inline QString RunReader(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString Save(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    ADD_FAILURE() << "cannot write " << path.toStdString();
  return path;
}

// The share of pixels of the same colour in two pictures of one size.
inline double ShareOfEqualPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 0;
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  long equal = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x) equal += (first.pixel(x, y) & 0xFFFFFF) == (second.pixel(x, y) & 0xFFFFFF);
  return static_cast<double>(equal) / (static_cast<double>(first.width()) * first.height());
}

}  // namespace morvanta::exports
