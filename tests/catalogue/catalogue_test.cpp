// Every record of the built-in catalogue, through the same read and redraw
// as the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "document/scene.h"
#include "formula/compiler.h"
#include "term/interpreter.h"

namespace morvanta::catalogue {
namespace {

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

TEST(Catalogue, Format) {
  ASSERT_EQ(ExampleLines().size(), static_cast<std::size_t>(kCatalogueLines));
  EXPECT_EQ(ExampleLines().back(), "[#");
  for (int n = 1; n <= kExampleCount; ++n) {
    SCOPED_TRACE(n);
    const std::string& name = ExampleNames()[n - 1];
    EXPECT_TRUE(name.ends_with(" (" + TwoDigits(n) + ")")) << name;
    const ParsedRecord parsed = ParseRecord(ExampleRecordLines(n));
    ASSERT_FALSE(parsed.error) << "line " << parsed.error->line;
    const ExampleRecord& r = parsed.record;
    EXPECT_EQ(r.header, "[" + TwoDigits(n));
    EXPECT_TRUE(r.projection >= 0 && r.projection <= 2);
    EXPECT_TRUE(r.coloring >= 0 && r.coloring <= 5);
    EXPECT_TRUE(r.scheme >= 0 && r.scheme <= 8);
    for (double count : {r.uCount, r.vCount}) EXPECT_TRUE(count >= 1 && count <= 60) << count;
    EXPECT_TRUE(r.tCount >= 1 && r.tCount <= 100);
    for (double angle : {r.angleX, r.angleY, r.angleZ}) EXPECT_TRUE(angle >= 0 && angle <= 360) << angle;
    int k = 0;
    for (const std::string& line : ExampleRecordLines(n)) {
      EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ' ||
                   line.find_first_of("\t\r") != std::string::npos)
          << "line " << k << ": '" << line << "'";
      ++k;
    }
  }
}

TEST(Catalogue, FormulasCompileAndFieldsEvaluate) {
  formula::FormulaCompiler compiler;
  for (int n = 1; n <= kExampleCount; ++n) {
    SCOPED_TRACE(n);
    const ExampleRecord r = Example(n);
    bool usesTime = false;
    EXPECT_EQ(compiler.CompileFormulas(r.formulaX, r.formulaY, r.formulaZ, usesTime), "");
    for (const std::string& field : {r.p, r.q, r.r, r.uFrom, r.vFrom, r.tFrom, r.uTo, r.vTo, r.tTo}) {
      term::TermInterpreter terms;
      terms.FieldValue(field);
      EXPECT_EQ(terms.TermError, 0) << field;
    }
  }
}

// Two records that compile to the same formulas and read the same constants
// and ranges draw the same surface, however their texts are spelt ("2cosh"
// and "2*cosh"); each surface is offered once, and a second view of it needs
// formulas or ranges of its own.
TEST(Catalogue, NoTwoRecordsDrawTheSameSurface) {
  formula::FormulaCompiler compiler;
  term::TermInterpreter terms;
  using Surface = std::pair<std::vector<formula::ParseArrayType>, std::vector<double>>;
  std::map<Surface, int> first;
  for (int n = 1; n <= kExampleCount; ++n) {
    const ExampleRecord r = Example(n);
    bool usesTime = false;
    compiler.CompileFormulas(r.formulaX, r.formulaY, r.formulaZ, usesTime);
    Surface surface{{compiler.codeX, compiler.codeY, compiler.codeZ}, {}};
    for (const std::string& field : {r.p, r.q, r.r, r.uFrom, r.vFrom, r.tFrom, r.uTo, r.vTo, r.tTo})
      surface.second.push_back(terms.FieldValue(field));
    const auto [earlier, fresh] = first.emplace(surface, n);
    EXPECT_TRUE(fresh) << ExampleNames()[n - 1] << " draws the surface of " << ExampleNames()[earlier->second - 1];
  }
}

// The figures of the whole catalogue: how many examples move, how many use
// the cavalier projection, the animation periods and the range of scales.
TEST(Catalogue, Figures) {
  formula::FormulaCompiler compiler;
  int usingTime = 0, cavalier = 0, periodOne = 0;
  double smallest = 1e9, largest = 0;
  const std::set<double> slowPeriods = {10, 16, 20, 30, 50, 100};
  for (int n = 1; n <= kExampleCount; ++n) {
    const ExampleRecord r = Example(n);
    bool usesTime = false;
    compiler.CompileFormulas(r.formulaX, r.formulaY, r.formulaZ, usesTime);
    usingTime += usesTime;
    cavalier += r.projection == 2;
    if (r.period == 1)
      ++periodOne;
    else
      EXPECT_TRUE(slowPeriods.count(r.period)) << n << ": period " << r.period;
    smallest = std::min(smallest, r.scale);
    largest = std::max(largest, r.scale);
  }
  EXPECT_EQ(usingTime, 54);
  EXPECT_EQ(cavalier, 5);
  EXPECT_EQ(periodOne, 109);
  EXPECT_NEAR(smallest, 13.6, 0.1);
  EXPECT_NEAR(largest, 276, 0.5);
}

// Drawn at the design size and its own scale, each example paints a picture
// that fills a good part of the drawing area, with its grid mostly inside.
TEST(Catalogue, EveryExampleDrawsInsideTheDrawingArea) {
  for (int n = 1; n <= kExampleCount; ++n) {
    SCOPED_TRACE(ExampleNames()[n - 1]);
    document::Scene scene;
    const render::Renderer& renderer = scene.renderer;
    scene.ApplyRecord(Example(n));
    scene.ReadAndDraw();
    ASSERT_TRUE(renderer.Settings().valid);
    const render::PixelBuffer& picture = renderer.Picture();
    int left = picture.Width(), right = -1, top = picture.Height(), bottom = -1;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if ((picture.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0) << "nothing painted";
    EXPECT_TRUE(right - left >= 0.4 * picture.Width() || bottom - top >= 0.4 * picture.Height())
        << "painted " << right - left << " x " << bottom - top;

    const render::SurfaceMesh& mesh = renderer.Mesh();
    const render::PixelPoint centre = renderer.DrawingCentre();
    int inside = 0;
    for (int i = 0; i < mesh.Rows(); ++i)
      for (int j = 0; j < mesh.Columns(); ++j) {
        const render::MeshPoint& p = mesh.At(i, j);
        // Halves round up, as the toolkit's rounding did.
        const auto rounded = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
        inside += picture.Rect().Contains(render::PixelPoint{centre.x + rounded(p.x), centre.y - rounded(p.z)});
      }
    EXPECT_GE(inside, 0.9 * mesh.Rows() * mesh.Columns()) << "grid points inside the picture";
  }
}

}  // namespace
}  // namespace morvanta::catalogue
