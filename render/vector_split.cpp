#include "render/vector_split.h"

#include <cmath>
#include <memory>

#include "render/geometry.h"

namespace morvanta::render {

namespace {

// Points closer to a plane than this many pixels (or depth pixels) lie in it.
constexpr double kOnPlane = 1e-6;

struct Point {
  double x, y, d;  // pixels, and the depth key in pixels, larger farther
};

struct Plane {
  double a = 0, b = 0, c = 0, e = 0;  // a x + b y + c d + e, (a, b, c) of length 1
  double At(const Point& p) const { return a * p.x + b * p.y + c * p.d + e; }
};

struct Piece {
  std::vector<Point> corners;
  std::vector<int> side;  // the facet side the edge from corner k runs along, or -1
  Plane plane;
  int facet;
};

// The plane through a piece's corners (Newell's normal); none, of length 0,
// when they lie on one line.
Plane PlaneOf(const std::vector<Point>& corners) {
  Plane plane;
  Point centre{0, 0, 0};
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const Point &p = corners[k], &q = corners[(k + 1) % corners.size()];
    plane.a += (p.y - q.y) * (p.d + q.d);
    plane.b += (p.d - q.d) * (p.x + q.x);
    plane.c += (p.x - q.x) * (p.y + q.y);
    centre = {centre.x + p.x, centre.y + p.y, centre.d + p.d};
  }
  const double length = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
  if (!(length > 1e-12)) return {};
  plane = {plane.a / length, plane.b / length, plane.c / length, 0};
  const double n = static_cast<double>(corners.size());
  plane.e = -plane.At({centre.x / n, centre.y / n, centre.d / n});
  return plane;
}

// The parts of a piece on the far and near side of a plane. An edge cut in
// two keeps its side for both halves; the cut is no side.
void SplitPiece(const Piece& piece, const Plane& plane, Piece& positive, Piece& negative) {
  positive = negative = Piece{{}, {}, piece.plane, piece.facet};
  const std::size_t n = piece.corners.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Point &p = piece.corners[k], &q = piece.corners[(k + 1) % n];
    const double dp = plane.At(p), dq = plane.At(q);
    const int side = piece.side[k];
    const bool crosses = (dp > kOnPlane && dq < -kOnPlane) || (dp < -kOnPlane && dq > kOnPlane);
    if (dp >= -kOnPlane) {
      positive.corners.push_back(p);
      positive.side.push_back(dq >= -kOnPlane || crosses ? side : -1);
    }
    if (dp <= kOnPlane) {
      negative.corners.push_back(p);
      negative.side.push_back(dq <= kOnPlane || crosses ? side : -1);
    }
    if (crosses) {
      const double t = dp / (dp - dq);
      const Point cut{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.d + t * (q.d - p.d)};
      positive.corners.push_back(cut);
      positive.side.push_back(dq > kOnPlane ? side : -1);
      negative.corners.push_back(cut);
      negative.side.push_back(dq < -kOnPlane ? side : -1);
    }
  }
}

// A piece of a line beside the facets.
struct Segment {
  Point a, b;
  std::uint32_t pixel;
};

struct Node {
  Plane plane;
  std::vector<Piece> inPlane;
  // The lines in the plane show over the facets in it, as a line shows
  // where nothing is nearer than it. In a leaf, which has no plane, all of
  // its lines.
  std::vector<Segment> lines;
  std::unique_ptr<Node> positive, negative;
};

// The lines on either side of a plane, cut where they pass through it.
void SortLines(std::vector<Segment>& lines, Node& node, std::vector<Segment>& positive,
               std::vector<Segment>& negative) {
  for (const Segment& line : lines) {
    const double da = node.plane.At(line.a), db = node.plane.At(line.b);
    if (std::fabs(da) <= kOnPlane && std::fabs(db) <= kOnPlane) {
      node.lines.push_back(line);
    } else if (da >= -kOnPlane && db >= -kOnPlane) {
      positive.push_back(line);
    } else if (da <= kOnPlane && db <= kOnPlane) {
      negative.push_back(line);
    } else {
      const double t = da / (da - db);
      const Point cut{line.a.x + t * (line.b.x - line.a.x), line.a.y + t * (line.b.y - line.a.y),
                      line.a.d + t * (line.b.d - line.a.d)};
      (da > 0 ? positive : negative).push_back({line.a, cut, line.pixel});
      (db > 0 ? positive : negative).push_back({cut, line.b, line.pixel});
    }
  }
  lines.clear();
}

// The tree over the pieces and lines; the first piece's plane splits the rest.
std::unique_ptr<Node> Build(std::vector<Piece> pieces, std::vector<Segment> lines) {
  if (pieces.empty() && lines.empty()) return nullptr;
  auto node = std::make_unique<Node>();
  if (pieces.empty()) {
    node->lines = std::move(lines);
    return node;
  }
  node->plane = pieces.front().plane;
  std::vector<Segment> positiveLines, negativeLines;
  SortLines(lines, *node, positiveLines, negativeLines);
  std::vector<Piece> positive, negative;
  for (Piece& piece : pieces) {
    double low = 0, high = 0;
    for (const Point& p : piece.corners) {
      const double d = node->plane.At(p);
      low = std::min(low, d);
      high = std::max(high, d);
    }
    if (high <= kOnPlane && low >= -kOnPlane) {
      node->inPlane.push_back(std::move(piece));
    } else if (low >= -kOnPlane) {
      positive.push_back(std::move(piece));
    } else if (high <= kOnPlane) {
      negative.push_back(std::move(piece));
    } else {
      Piece front, back;
      SplitPiece(piece, node->plane, front, back);
      if (front.corners.size() >= 3) positive.push_back(std::move(front));
      if (back.corners.size() >= 3) negative.push_back(std::move(back));
    }
  }
  pieces.clear();
  node->positive = Build(std::move(positive), std::move(positiveLines));
  node->negative = Build(std::move(negative), std::move(negativeLines));
  return node;
}

// Far side, the plane, near side: the eye looks along +d, so the side with
// the larger d is farther.
void Collect(const Node* node, const std::vector<PaintedFacet>& facets, std::vector<PicturePolygon>& out) {
  if (!node) return;
  const bool positiveFar = node->plane.c >= 0;
  Collect(positiveFar ? node->positive.get() : node->negative.get(), facets, out);
  for (const Piece& piece : node->inPlane) {
    const PaintedFacet& facet = facets[static_cast<std::size_t>(piece.facet)];
    PicturePolygon polygon;
    polygon.brush = facet.brush;
    polygon.pen = facet.pen;
    polygon.filled = facet.filled;
    polygon.facet = piece.facet;
    for (std::size_t k = 0; k < piece.corners.size(); ++k) {
      polygon.corners.push_back({piece.corners[k].x, piece.corners[k].y});
      // A side two facets share is drawn with both: the one painted last
      // may be either.
      polygon.outline.push_back(piece.side[k] >= 0);
      polygon.border.push_back(piece.side[k] >= 0 && facet.across[piece.side[k]] < 0);
    }
    out.push_back(std::move(polygon));
  }
  for (const Segment& line : node->lines)
    out.push_back({{{line.a.x, line.a.y}, {line.b.x, line.b.y}}, {true, false}, line.pixel, line.pixel, false});
  Collect(positiveFar ? node->negative.get() : node->positive.get(), facets, out);
}

}  // namespace

std::vector<PicturePolygon> SplitCrossingFacets(const std::vector<PaintedFacet>& facets, const DepthScene& scene,
                                                const std::vector<SceneLine>& lines) {
  // The key in pixels: near the origin a step in depth moves it as much as
  // the same step across the picture, so the tolerances mean the same.
  const double keyScale =
      scene.scale * (scene.projection == kCentral ? double(EyeDistance) * double(EyeDistance) : 1.0);
  std::vector<Piece> pieces;
  for (std::size_t f = 0; f < facets.size(); ++f) {
    FacetPart triangles[2];
    const int count = FacetParts(facets[f], scene, true).Triangles(triangles);
    for (int t = 0; t < count; ++t) {
      Piece piece{{}, {}, {}, static_cast<int>(f)};
      for (int k = 0; k < triangles[t].count; ++k) {
        const DepthVertex& v = triangles[t].v[k];
        piece.corners.push_back({v.x, v.y, v.key * keyScale});
        piece.side.push_back(triangles[t].side[k]);
      }
      piece.plane = PlaneOf(piece.corners);
      if (piece.plane.a != 0 || piece.plane.b != 0 || piece.plane.c != 0) pieces.push_back(std::move(piece));
    }
  }
  std::vector<Segment> segments;
  for (const SceneLine& line : lines)
    segments.push_back(
        {{line.a.x, line.a.y, line.depthA * keyScale}, {line.b.x, line.b.y, line.depthB * keyScale}, line.pixel});
  std::vector<PicturePolygon> polygons;
  Collect(Build(std::move(pieces), std::move(segments)).get(), facets, polygons);
  return polygons;
}

}  // namespace morvanta::render
