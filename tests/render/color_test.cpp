#include <gtest/gtest.h>

#include "render/color_ramp.h"
#include "render/facet_painter.h"
#include "render/paint_setup.h"

namespace morvanta::render {
namespace {

ColorSource ByX(double min, double max) {
  ColorSource source;
  source.coloring = kByX;
  source.bounds.minX = min;
  source.bounds.maxX = max;
  return source;
}

TEST(RampColor, RoundsEachChannelTiesToEven) {
  struct Case {
    int scheme;
    double value;
    Rgb color;
  };
  const Case kCases[] = {
      {0, 0, {255, 0, 0}},     {0, 1, {255, 255, 0}},
      {0, 0.5, {255, 128, 0}}, {1, 0.5, {0, 64, 127}},  // 127.5 and -127.5 go to the even 128 and -128
      {2, 0.25, {48, 48, 48}}, {6, 1, {0, 0, 255}},
      {8, 0.5, {0, 128, 255}}, {-1, 0.7, {0, 0, 0}},  // no scheme chosen: black to black
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.scheme << " " << c.value);
    EXPECT_EQ(RampColor(SetupColorRamp(c.scheme), ByX(0, 1), c.value), c.color);
  }
}

// The first and the last colour of each scheme of "Gitterfarbe", in the
// order of its items.
TEST(RampColor, EachSchemeRunsFromItsStartToItsEndColour) {
  struct Case {
    const char* name;
    Rgb start, end;
  };
  const Case kSchemes[] = {
      {"Rot-Gelb", {255, 0, 0}, {255, 255, 0}},       {"Blau-Grün", {0, 0, 255}, {0, 128, 0}},
      {"Schwarz-Silber", {0, 0, 0}, {192, 192, 192}}, {"Purpur-Fuchsia", {128, 0, 128}, {255, 0, 255}},
      {"Lime-Aqua", {0, 255, 0}, {0, 255, 255}},      {"Rot-Weiß", {255, 0, 0}, {255, 255, 255}},
      {"Gelb-Blau", {255, 255, 0}, {0, 0, 255}},      {"Schwarz-Gelb", {0, 0, 0}, {255, 255, 0}},
      {"Blau-Hellblau", {0, 0, 255}, {0, 255, 255}},
  };
  for (int scheme = 0; scheme < static_cast<int>(std::size(kSchemes)); ++scheme) {
    SCOPED_TRACE(kSchemes[scheme].name);
    EXPECT_EQ(RampColor(SetupColorRamp(scheme), ByX(0, 1), 0), kSchemes[scheme].start);
    EXPECT_EQ(RampColor(SetupColorRamp(scheme), ByX(0, 1), 1), kSchemes[scheme].end);
  }
}

TEST(RampColor, NormalisesByBoundsOrCounts) {
  const ColorRamp ramp = SetupColorRamp(0);  // only green moves, 0 to 255
  auto green = [&](const ColorSource& source, double value) { return RampColor(ramp, source, value)->green; };
  EXPECT_EQ(green(ByX(-2, 2), 0), 128);
  ColorSource source;
  source.uCount = 2;
  source.vCount = 4;
  source.tCount = 30;
  source.coloring = kByU;
  EXPECT_EQ(green(source, 1), 128);  // row 1 of 2: no facet reaches the end colour
  source.coloring = kByV;
  EXPECT_EQ(green(source, 1), 64);
  source.coloring = kByT;
  EXPECT_EQ(green(source, 15), 128);
  EXPECT_EQ(green(source, 45), 255);  // a time index beyond the count stays within the channel
  source.coloring = 6;
  EXPECT_EQ(RampColor(ramp, source, 1), std::nullopt);
}

// A facet whose corners (screen space, z up) run counter-clockwise shows its front.
SurfaceMesh Square(bool front) {
  SurfaceMesh mesh;
  mesh.Resize(2, 2);
  mesh.At(0, 0) = {0, 0, 0, false, 0.5};
  mesh.At(1, 0) = {front ? 10.0 : 0.0, 0, front ? 0.0 : 10.0, false, 0};
  mesh.At(0, 1) = {front ? 0.0 : 10.0, 0, front ? 10.0 : 0.0, false, 0};
  mesh.At(1, 1) = {10, 0, 10, false, 0};
  return mesh;
}

TEST(ApplyFacetStyle, UndersideGridAndOutlineOptions) {
  const ColorRamp ramp = SetupColorRamp(0);
  const ColorSource source = ByX(0, 1);
  const std::uint32_t orange = Pack({255, 128, 0});
  struct Case {
    const char* name;
    bool front;
    FacetOptions options;
    CanvasStyle expected;
  };
  const Case kCases[] = {
      {"plain", false, {false, false, false}, {orange, true, 0}},
      {"front", true, {true, false, false}, {orange, true, 0}},
      {"underside", false, {true, false, false}, {kUndersideColor, true, 0}},
      {"grid off", true, {false, true, false}, {orange, true, orange}},
      {"grid only", true, {false, false, true}, {orange, false, 0}},
      {"grid only, off", false, {true, true, true}, {kUndersideColor, false, kUndersideColor}},
      {"grid only, light", true, {false, false, true, kGridOnBlack}, {orange, false, kGridOnBlack}},
      {"grid off, light", true, {false, true, true, kGridOnBlack}, {orange, false, orange}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CanvasStyle style{0xFFFFFF, true, 0};
    ApplyFacetStyle(Square(c.front), 0, 0, ramp, source, c.options, style);
    EXPECT_EQ(style.brushColor, c.expected.brushColor);
    EXPECT_EQ(style.brushSolid, c.expected.brushSolid);
    EXPECT_EQ(style.penColor, c.expected.penColor);
  }
}

// Black lines on black would leave "nur Gitter" an empty picture; every other
// combination keeps its black grid.
TEST(SetupPaint, TheGridAloneOnBlackHasLightLines) {
  struct Case {
    bool gridOnly, gridOff;
    std::uint32_t background, gridColor;
  };
  const Case kCases[] = {
      {false, false, kWhite, 0},      {true, false, kWhite, 0},      {false, false, 0, 0},
      {true, false, 0, kGridOnBlack}, {true, true, 0, kGridOnBlack}, {true, false, 0x010101, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.gridOnly << c.gridOff << " on " << c.background);
    ViewValues view;
    view.gridOnly = c.gridOnly;
    view.gridOff = c.gridOff;
    SceneSettings settings;
    settings.backgroundColor = c.background;
    EXPECT_EQ(SetupPaint(view, settings, {}).options.gridColor, c.gridColor);
  }
}

TEST(ApplyFacetStyle, DegenerateFacetsCountAsFront) {
  SurfaceMesh mesh = Square(false);
  mesh.At(1, 0) = mesh.At(0, 0);  // degenerate at the first corner: the opposite corner decides
  CanvasStyle style;
  const FacetOptions dark{true, false, false};
  ApplyFacetStyle(mesh, 0, 0, SetupColorRamp(0), ByX(0, 1), dark, style);
  EXPECT_EQ(style.brushColor, kUndersideColor);

  for (MeshPoint& p : mesh.Points()) p.x = p.z = 3;  // degenerate at both corners
  ApplyFacetStyle(mesh, 0, 0, SetupColorRamp(0), ByX(0, 1), dark, style);
  EXPECT_EQ(style.brushColor, Pack({255, 128, 0}));
}

TEST(ApplyFacetStyle, UnknownColoringKeepsTheBrush) {
  ColorSource source = ByX(0, 1);
  source.coloring = -1;  // no item chosen in "Gitterfärbung"
  CanvasStyle style{0x123456, true, 0};
  ApplyFacetStyle(Square(true), 0, 0, SetupColorRamp(0), source, {}, style);
  EXPECT_EQ(style.brushColor, 0x123456u);
}

}  // namespace
}  // namespace morvanta::render
