// Animated GIFs read back by Pillow: the frame count, the delays, the loop,
// and each frame against the picture the core draws at that step.
#include <QDir>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "export/animation_export.h"
#include "tests/export/export_fixture.h"

namespace morvanta::exports {
namespace {

constexpr render::PixelSize kPanel{241, 161};

struct ReadBack {
  int frames = 0;
  QString loop;
  QStringList delays;
  QList<QImage> pictures;
};

ReadBack ReadGif(const QByteArray& gif) {
  QTemporaryDir folder;
  const QString path = Save(folder, "animation.gif", gif);
  ReadBack read;
  for (const QString& line : RunReader(MORVANTA_PYTHON, {MORVANTA_GIF_FRAMES, path, folder.path()}).split('\n')) {
    const QString value = line.section(' ', 1);
    if (line.startsWith("frames ")) read.frames = value.toInt();
    if (line.startsWith("loop ")) read.loop = value;
    if (line.startsWith("delays ")) read.delays = value.split(' ');
  }
  for (const QString& name : QDir(folder.path()).entryList({"frame-*.png"}, QDir::Files, QDir::Name))
    read.pictures << QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32);
  return read;
}

QByteArray Export(const document::Scene& scene) {
  std::optional<AnimationExport> animation = AnimationExport::Start(scene.renderer, scene.values);
  if (!animation) return {};
  while (!animation->Done()) animation->Next();
  return animation->Finish();
}

// Exact where the picture has at most 256 colours, else within 8 a channel.
void ExpectFrame(const QImage& frame, const QImage& picture) {
  ASSERT_EQ(frame.size(), picture.size());
  std::set<QRgb> colors;
  int largest = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb a = picture.pixel(x, y), b = frame.pixel(x, y);
      colors.insert(a & 0xFFFFFF);
      largest = std::max(
          {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    }
  EXPECT_LE(largest, colors.size() <= 256 ? 0 : 8) << colors.size() << " colours";
}

TEST(AnimationExport, AFrameForEveryTimeStepShownForThePeriod) {
  const auto change = [](render::ControlValues& values) {
    values.spins[2] = 12;
    values.SetSpeed(50);
  };
  document::Scene scene = DrawnExample(1, kPanel, change);  // "Wellenfläche (01)": z = sin(x*y)*sin(t)
  const QImage shown = PictureOf(scene);
  const ReadBack gif = ReadGif(Export(scene));
  EXPECT_EQ(PictureOf(scene), shown);  // the window's picture stays

  ASSERT_EQ(gif.frames, 13);
  EXPECT_EQ(gif.loop, "0");
  EXPECT_EQ(gif.delays, QStringList(13, "50"));
  ASSERT_EQ(gif.pictures.size(), 13);
  for (int step = 0; step <= 12; ++step) {
    SCOPED_TRACE(step);
    const document::Scene at = DrawnExample(1, kPanel, [&](render::ControlValues& values) {
      change(values);
      values.timeIndex = step;
    });
    ExpectFrame(gif.pictures[step], PictureOf(at));
  }
}

// 60 x 60 facets coloured along a ramp that changes every channel, with the
// underside, grid and background colours besides: more than 256 colours.
TEST(AnimationExport, FramesOfManyColoursStayWithinTheChannelError) {
  const auto change = [](render::ControlValues& values) {
    values.edits = {"u", "v", "sin(2*u+t)*cos(v)", "0", "0", "0"};
    values.spins = {60, 60, 3, 60, 0, 30};
    values.view.coloring = render::kByZ;
    values.view.colorScheme = 1;  // "Blau-Grün"
    values.view.darkUnderside = true;
  };
  document::Scene scene = DrawnExample(1, render::PixelSize{401, 301}, change);
  scene.renderer.SetScale(40);
  scene.RenderScene();
  const ReadBack gif = ReadGif(Export(scene));
  ASSERT_EQ(gif.pictures.size(), 4);
  for (int step = 0; step <= 3; ++step) {
    SCOPED_TRACE(step);
    document::Scene at = DrawnExample(1, render::PixelSize{401, 301}, [&](render::ControlValues& values) {
      change(values);
      values.timeIndex = step;
    });
    at.renderer.SetScale(40);
    at.RenderScene();
    ExpectFrame(gif.pictures[step], PictureOf(at));
  }
}

TEST(AnimationExport, WithoutTimeOneTurnAboutZInTheRotationsSteps) {
  document::Scene scene = DrawnExample(2, kPanel, [](render::ControlValues& values) { values.spins[5] = 355; });
  const ReadBack gif = ReadGif(Export(scene));
  ASSERT_EQ(gif.frames, 180);
  EXPECT_EQ(gif.delays, QStringList(180, "20"));  // the rotation's 10 ms, but never below 2 hundredths
  ASSERT_EQ(gif.pictures.size(), 180);
  // 355, 357, 359, then 1, 3, ... as the rotation goes on past 360.
  for (const auto& [frame, degrees] : {std::pair{0, 355}, {2, 359}, {3, 1}, {179, 353}}) {
    SCOPED_TRACE(frame);
    const document::Scene at =
        DrawnExample(2, kPanel, [&](render::ControlValues& values) { values.spins[5] = degrees; });
    ExpectFrame(gif.pictures[frame], PictureOf(at));
  }
}

TEST(AnimationExport, NothingWhileTheReadFailedAndDelaysNeverBelow2) {
  document::Scene scene = DrawnExample(2, kPanel, [](render::ControlValues& values) { values.edits[0] = "u+"; });
  EXPECT_FALSE(AnimationExport::Start(scene.renderer, scene.values));
  for (const auto& [milliseconds, delay] : {std::pair{1.0, 2}, {24.0, 2}, {25.0, 2}, {26.0, 3}, {1000.0, 100}})
    EXPECT_EQ(AnimationExport::DelayOf(milliseconds), delay) << milliseconds;
}

}  // namespace
}  // namespace morvanta::exports
