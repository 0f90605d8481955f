// The SVG writer's path data, read as a viewer reads it: each case a few
// points and the data that stands for exactly them.
#include <gtest/gtest.h>

#include <vector>

#include "export/piece_inset.h"
#include "export/piece_merge.h"
#include "export/svg_writer.h"

namespace morvanta::exports {
namespace {

struct PathCase {
  const char* what;
  std::vector<std::array<double, 2>> points;  // a move to the first, lines to the rest
  bool close;
  const char* data;
};

const PathCase kPaths[] = {
    {"whole pixels, then relative steps", {{10, 20}, {13, 16}, {3, 16}}, true, "M10,20l3-4h-10z"},
    {"hundredths, rounded; no leading zero", {{1.004, 2.006}, {1.504, 2.256}}, false, "M1,2.01l.5.25"},
    {"negative numbers need no separator", {{0, 0}, {-1.5, -2}, {-1.5, -3.25}}, false, "M0,0l-1.5-2v-1.25"},
    {"back at the start is closed", {{5, 5}, {6, 5}, {6, 6}, {5, 5}}, false, "M5,5h1v1z"},
    {"a point before its point after one", {{0, 0}, {0.5, 0.25}, {1, 0.5}}, false, "M0,0l.5.25.5.25"},
};

TEST(SvgWriter, WritesShortPathData) {
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(c.what);
    SvgWriter svg(4, 3, "", true);
    svg.MoveTo(c.points[0][0], c.points[0][1]);
    for (std::size_t k = 1; k < c.points.size(); ++k) svg.LineTo(c.points[k][0], c.points[k][1]);
    if (c.close) svg.Close();
    svg.EndPath("");
    const std::string text = svg.Finish();
    EXPECT_NE(text.find(std::string("<path d=\"") + c.data + "\"/>"), std::string::npos) << text;
  }
}

TEST(SvgWriter, RootStatesSizeAndEscapedTitle) {
  SvgWriter svg(640, 480, "x = a<b & c", false);
  const std::string text = svg.Finish();
  EXPECT_NE(text.find(R"(width="640" height="480" viewBox="0 0 640 480">)"), std::string::npos) << text;
  EXPECT_NE(text.find("<title>x = a&lt;b &amp; c</title>"), std::string::npos);
  EXPECT_EQ(text.find("crispEdges"), std::string::npos);
  EXPECT_EQ(SvgColor(0x0080FF), "#ff8000");
}

// A facet's two triangles, each with two sides of the facet, become the
// facet with its four sides; a piece that meets them at a grid line stays apart.
TEST(JoinAlongCuts, JoinsWhereNoGridLineRuns) {
  const render::PicturePolygon first{{{0, 0}, {0, 10}, {10, 10}}, {true, true, false}, 1, 2, true, 7};
  const render::PicturePolygon second{{{0, 0}, {10, 10}, {10, 0}}, {false, true, true}, 1, 2, true, 7};
  const render::PicturePolygon across{{{10, 0}, {10, 10}, {20, 5}}, {true, false, false}, 1, 2, true, 7};
  const std::vector<render::PicturePolygon> joined = JoinAlongCuts(std::vector{first, second, across});
  ASSERT_EQ(joined.size(), 2u);
  const std::vector<render::DevicePoint>& corners = joined[0].corners;
  ASSERT_EQ(corners.size(), 4u);
  // The same square, from another corner: its area and every edge outlined.
  double twice = 0;
  for (std::size_t k = 0; k < 4; ++k)
    twice += corners[k].x * corners[(k + 1) % 4].y - corners[(k + 1) % 4].x * corners[k].y;
  EXPECT_DOUBLE_EQ(std::abs(twice) / 2, 100);
  EXPECT_EQ(joined[0].outline, std::vector<bool>(4, true));
  EXPECT_EQ(joined[1].corners.size(), 3u);
}

struct InsetCase {
  const char* what;
  render::PicturePolygon piece;
  std::vector<render::DevicePoint> inset;  // from the same corner on
};

const InsetCase kInsets[] = {
    {"a square with every side a grid line",
     {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {true, true, true, true}},
     {{0.5, 0.5}, {3.5, 0.5}, {3.5, 3.5}, {0.5, 3.5}}},
    {"the other way round",
     {{{0, 0}, {0, 4}, {4, 4}, {4, 0}}, {true, true, true, true}},
     {{0.5, 0.5}, {0.5, 3.5}, {3.5, 3.5}, {3.5, 0.5}}},
    {"a cut and a diagonal stay where they are",
     {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {true, false, false, true}},
     {{0.5, 0.5}, {4, 0.5}, {4, 4}, {0.5, 4}}},
    {"no grid line: the piece itself", {{{0, 0}, {2, 0}, {0, 2}}, {false, false, false}}, {{0, 0}, {2, 0}, {0, 2}}},
    {"thinner than two bands: nothing", {{{0, 0}, {4, 0}, {4, 0.8}, {0, 0.8}}, {true, false, true, false}}, {}},
};

TEST(PieceInset, LeavesTheGridLinesBandsToThePen) {
  for (const InsetCase& c : kInsets) {
    SCOPED_TRACE(c.what);
    const std::vector<render::DevicePoint> inset = Inset(c.piece, 0.5);
    ASSERT_EQ(inset.size(), c.inset.size());
    // The clip may start at another corner: find the first expected one.
    std::size_t first = 0;
    while (first < inset.size() &&
           (std::abs(inset[first].x - c.inset[0].x) > 1e-12 || std::abs(inset[first].y - c.inset[0].y) > 1e-12))
      ++first;
    if (!inset.empty()) {
      ASSERT_LT(first, inset.size());
    }
    for (std::size_t k = 0; k < inset.size(); ++k) {
      EXPECT_NEAR(inset[(first + k) % inset.size()].x, c.inset[k].x, 1e-12);
      EXPECT_NEAR(inset[(first + k) % inset.size()].y, c.inset[k].y, 1e-12);
    }
  }
}

}  // namespace
}  // namespace morvanta::exports
