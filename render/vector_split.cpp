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

struct Node {
  Plane plane;
  std::vector<Piece> inPlane;
  std::unique_ptr<Node> positive, negative;
};

// The tree over the pieces; the first piece's plane splits the rest.
std::unique_ptr<Node> Build(std::vector<Piece> pieces) {
  if (pieces.empty()) return nullptr;
  auto node = std::make_unique<Node>();
  node->plane = pieces.front().plane;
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
  node->positive = Build(std::move(positive));
  node->negative = Build(std::move(negative));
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
    for (std::size_t k = 0; k < piece.corners.size(); ++k) {
      polygon.corners.push_back({piece.corners[k].x, piece.corners[k].y});
      // A side two facets share is drawn with both: the one painted last
      // may be either.
      polygon.outline.push_back(piece.side[k] >= 0);
    }
    out.push_back(std::move(polygon));
  }
  Collect(positiveFar ? node->negative.get() : node->positive.get(), facets, out);
}

}  // namespace

std::vector<PicturePolygon> SplitCrossingFacets(const std::vector<PaintedFacet>& facets, const DepthScene& scene) {
  // The key in pixels: near the origin a step in depth moves it as much as
  // the same step across the picture, so the tolerances mean the same.
  const double keyScale =
      scene.scale * (scene.projection == kCentral ? double(EyeDistance) * double(EyeDistance) : 1.0);
  std::vector<Piece> pieces;
  for (std::size_t f = 0; f < facets.size(); ++f) {
    FacetPart triangles[2];
    const int count = FacetParts(facets[f], scene, false).Triangles(triangles);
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
  std::vector<PicturePolygon> polygons;
  Collect(Build(std::move(pieces)).get(), facets, polygons);
  return polygons;
}

}  // namespace morvanta::render
