#include "render/sampling.h"

#include <algorithm>
#include <array>
#include <thread>

#include "render/threads.h"
#include "render/vector_state.h"

namespace morvanta::render {

namespace {

using formula::LaneWalk;

double Evaluate(const formula::ParseArrayType& code, const formula::FormulaVariables& current) {
  std::int32_t index = 0;
  return formula::EvaluateCode(code, index, current);
}

double RowValue(const SceneSettings& settings, int i) {
  // From the index, never accumulated, so the last row lands on the range end.
  return i * settings.uRange.step + settings.uRange.from;
}

double ColumnValue(const SceneSettings& settings, int j) { return j * settings.vRange.step + settings.vRange.from; }

bool SamplePointByPoint(SceneSettings& settings, const formula::FormulaCompiler& formulas,
                        formula::FormulaVariables& current, SurfaceMesh& mesh, const formula::StopRequest& stop) {
  for (int i = 0; i < mesh.Rows(); ++i) {
    settings.uRange.current = RowValue(settings, i);
    current.u = settings.uRange.current;
    for (int j = 0; j < mesh.Columns(); ++j) {
      // A long formula takes milliseconds a point.
      if (stop.Requested()) return false;
      settings.vRange.current = ColumnValue(settings, j);
      current.v = settings.vRange.current;
      MeshPoint& point = mesh.At(i, j);
      point.x = current.x = Evaluate(formulas.codeX, current);
      point.y = current.y = Evaluate(formulas.codeY, current);
      point.z = Evaluate(formulas.codeZ, current);
      point.painted = false;
      point.colorValue = -1;
    }
  }
  return true;
}

// Points first to end of the grid in blocks taken in the order of the
// point-by-point walk, each formula walked once a block.
void SampleBlocks(const SceneSettings& settings, std::array<LaneWalk, 3>& walks,
                  const formula::FormulaVariables& shared, SurfaceMesh& mesh, std::size_t first, std::size_t end,
                  const formula::StopRequest& stop) {
  constexpr std::size_t kLanes = LaneWalk::kLanes;
  std::array<double, kLanes> u, v, x, y, z;
  const formula::LaneInputs in{u.data(), v.data(), x.data(), y.data()};
  const std::size_t columns = static_cast<std::size_t>(mesh.Columns());
  std::vector<MeshPoint>& points = mesh.Points();
  for (; first < end && !stop.Requested(); first += kLanes) {
    const std::size_t lanes = std::min(kLanes, end - first);
    for (std::size_t k = 0; k < lanes; ++k) {
      u[k] = RowValue(settings, static_cast<int>((first + k) / columns));
      v[k] = ColumnValue(settings, static_cast<int>((first + k) % columns));
    }
    if (!walks[0].Evaluate(lanes, in, shared, x.data(), stop) ||
        !walks[1].Evaluate(lanes, in, shared, y.data(), stop) || !walks[2].Evaluate(lanes, in, shared, z.data(), stop))
      return;
    for (std::size_t k = 0; k < lanes; ++k) points[first + k] = {x[k], y[k], z[k], false, -1};
  }
}

// Walked in blocks, the grid may be split: a long formula takes the second
// half of the points to a thread of its own. Below this many operations
// (steps of the three codes times points) starting the thread costs more
// than it saves.
constexpr std::size_t kWorkForTwoThreads = 200000;

// Only where no point reads a value of the point before it: X and Y in
// formula x, Y in formula y.
bool SampleInBlocks(SceneSettings& settings, std::array<LaneWalk, 3>& walks, formula::FormulaVariables& current,
                    SurfaceMesh& mesh, const formula::StopRequest& stop) {
  const std::size_t count = mesh.Points().size();
  const std::size_t work = (walks[0].Size() + walks[1].Size() + walks[2].Size()) * count;
  if (!kThreads || work < kWorkForTwoThreads || count < 2 * LaneWalk::kLanes) {
    SampleBlocks(settings, walks, current, mesh, 0, count, stop);
  } else {
    const std::size_t half = count / 2 / LaneWalk::kLanes * LaneWalk::kLanes;
    std::array<LaneWalk, 3> own = walks;  // each thread its own stacks
    std::thread second([&] { SampleBlocks(settings, own, current, mesh, half, count, stop); });
    SampleBlocks(settings, walks, current, mesh, 0, half, stop);
    second.join();
  }
  if (stop.Requested()) return false;
  // What the last point leaves for the next drawing.
  const MeshPoint& last = mesh.Points().back();
  settings.uRange.current = current.u = RowValue(settings, mesh.Rows() - 1);
  settings.vRange.current = current.v = ColumnValue(settings, mesh.Columns() - 1);
  current.x = last.x;
  current.y = last.y;
  return true;
}

}  // namespace

bool SampleSurface(SceneSettings& settings, const formula::FormulaCompiler& formulas,
                   formula::FormulaVariables& current, SurfaceMesh& mesh, const formula::StopRequest& stop) {
  ClearUpperVectorState();
  if (settings.usesTime) settings.tRange.current = settings.timeIndex * settings.tRange.step + settings.tRange.from;
  current.t = settings.tRange.current;
  current.p = settings.p;
  current.q = settings.q;
  current.r = settings.r;
  mesh.Resize(settings.uRange.count + 1, settings.vRange.count + 1);
  std::array<LaneWalk, 3> walks = {LaneWalk(formulas.codeX), LaneWalk(formulas.codeY), LaneWalk(formulas.codeZ)};
  const bool independent = !walks[0].Reads(formula::kX) && !walks[0].Reads(formula::kY) && !walks[1].Reads(formula::kY);
  if (independent && walks[0].Fits() && walks[1].Fits() && walks[2].Fits())
    return SampleInBlocks(settings, walks, current, mesh, stop);
  return SamplePointByPoint(settings, formulas, current, mesh, stop);
}

}  // namespace morvanta::render
