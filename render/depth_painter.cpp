#include "render/depth_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/band_workers.h"
#include "render/line_raster.h"
#include "render/polygon_clip.h"
#include "render/smoothing.h"
#include "render/taken_pixels.h"

namespace morvanta::render {

namespace {

// Places per facet: two triangles, four sides.
constexpr int kPiecesPerFacet = 2, kStrokesPerFacet = 4;

// Facets taken apart in one go by a worker.
constexpr int kFacetsPerJob = 256;

// Rows per band: a worker's depths, owners and samples for a band stay
// within the caches, and few facets reach into two bands and are set up twice.
constexpr int kBandRows = 64;

// Beyond this margin around the picture, in samples, lines and facets are
// cut before they are rounded and rasterised.
constexpr double kMargin = 8;

double Floor(double v) { return std::floor(v); }

// std::lround for a point cut to the picture and its margin, without the
// call: halves away from zero. What is left after the whole part is exact.
int Round(double v) {
  const auto whole = static_cast<long long>(v);
  const double rest = v - static_cast<double>(whole);
  return static_cast<int>(whole + (rest >= 0.5) - (rest <= -0.5));
}

// The part of a segment from a to b where inside holds, as parameters
// [t0, t1] along it; empty when t0 > t1. `at` gives the value a linear
// condition has at a point, which must be >= 0 inside.
template <typename At>
void CutSegment(double& t0, double& t1, At at) {
  const double a = at(0.0), b = at(1.0);
  if (a < 0 && b < 0) {
    t0 = 1;
    t1 = 0;
  } else if (a < 0) {
    t0 = std::max(t0, a / (a - b));
  } else if (b < 0) {
    t1 = std::min(t1, a / (a - b));
  }
}

// The depth test over the samples from..to-1 of a row: where the piece's
// key a x + c is nearer than the depth there, the piece takes the sample,
// and its colour where kFilled. Written as selections, not branches, so that
// several samples go at once.
template <bool kFilled>
void TakeNearer(float* __restrict depth, int* __restrict owner, std::uint32_t* __restrict color, int from, int to,
                double a, double c, int piece, std::uint32_t brush) {
  const auto select = [](std::uint32_t mask, std::uint32_t taken, std::uint32_t kept) {
    return (taken & mask) | (kept & ~mask);
  };
  for (int x = from; x < to; ++x) {
    const float key = static_cast<float>(a * x + c), there = depth[x];
    const std::uint32_t nearer = 0u - static_cast<std::uint32_t>(key < there);
    depth[x] = key < there ? key : there;
    owner[x] =
        static_cast<int>(select(nearer, static_cast<std::uint32_t>(piece), static_cast<std::uint32_t>(owner[x])));
    if constexpr (kFilled) color[x] = select(nearer, brush, color[x]);
  }
}

}  // namespace

DepthPainter::SampleKey DepthPainter::KeyOverSamples(const Piece& piece, int k) {
  // Sample s lies at pixel position (s + 0.5) / k - 0.5.
  return {piece.a / k, piece.b / k, piece.c + (piece.a + piece.b) * (0.5 / k - 0.5)};
}

bool DepthPainter::MakePiece(const Vertex* v, int count, int facet, Piece& piece) {
  if (count < 3) return false;
  piece = Piece{};
  std::copy(v, v + count, piece.v);
  piece.count = count;
  piece.facet = facet;
  // The plane through the first three corners that span one; a piece seen
  // edge-on has none and covers no pixel. (A whole facet, filled in the
  // painter's order, needs none.)
  if (count == 4) return true;
  for (int k = 1; k + 1 < count; ++k) {
    const Vertex &p = v[0], &q = v[k], &r = v[k + 1];
    const double det = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
    if (det == 0) continue;
    piece.a = ((q.key - p.key) * (r.y - p.y) - (r.key - p.key) * (q.y - p.y)) / det;
    piece.b = ((q.x - p.x) * (r.key - p.key) - (r.x - p.x) * (q.key - p.key)) / det;
    piece.c = p.key - piece.a * p.x - piece.b * p.y;
    return true;
  }
  return false;
}

void DepthPainter::AddFacet(const std::vector<PaintedFacet>& facets, int index, const DepthScene& scene,
                            const DepthOptions& options) {
  const PaintedFacet& facet = facets[static_cast<std::size_t>(index)];
  const int firstPiece = kPiecesPerFacet * index, firstStroke = kStrokesPerFacet * index;
  int pieces = 0, strokes = 0;
  const auto add = [&](const Vertex* v, int count) {
    if (MakePiece(v, count, index, pieces_[static_cast<std::size_t>(firstPiece + pieces)])) ++pieces;
  };
  const FacetParts parts(facet, scene, options.smooth);
  const Vertex corners[4] = {parts.Corner(0), parts.Corner(1), parts.Corner(2), parts.Corner(3)};
  if (parts.AllInFront() && !options.exact) {
    // In the painter's order a facet is filled whole, as the plain painter fills it.
    add(corners, 4);
  } else {
    FacetPart triangles[2];
    const int count = parts.Triangles(triangles);
    for (int t = 0; t < count; ++t) add(triangles[t].v, triangles[t].count);
  }
  for (int k = 0; k < 4; ++k) {
    Vertex a, b;
    if (facet.edges >> k & 1 && parts.Side(k, a, b))
      strokes_[static_cast<std::size_t>(firstStroke + strokes++)] = {a, b, index, facet.across[k], facet.pen};
  }
  // Where the pieces take in every corner of a facet before the eye, the
  // corners alone tell how far it reaches.
  const bool wholeInFront = parts.AllInFront() && pieces == (options.exact ? 2 : 1);
  items_[static_cast<std::size_t>(index)] =
      ItemOf(firstPiece, pieces, firstStroke, strokes, wholeInFront ? corners : nullptr);
  const int k = options.smooth ? kSmoothSamples : 1;
  for (int p = firstPiece; p < firstPiece + pieces; ++p) {
    Piece& piece = pieces_[static_cast<std::size_t>(p)];
    piece.sample = KeyOverSamples(piece, k);
    if (options.exact) steps_[static_cast<std::size_t>(p)] = (std::fabs(piece.a) + std::fabs(piece.b)) / k;
  }
}

DepthPainter::Item DepthPainter::ItemOf(int firstPiece, int pieces, int firstStroke, int strokes,
                                        const Vertex* corners) const {
  Item it{firstPiece, pieces, firstStroke, strokes, 0, -1, 0, -1};
  double top = INFINITY, bottom = -INFINITY, left = INFINITY, right = -INFINITY;
  const auto extend = [&](const Vertex& v) {
    top = std::min(top, v.y);
    bottom = std::max(bottom, v.y);
    left = std::min(left, v.x);
    right = std::max(right, v.x);
  };
  if (corners) {
    std::for_each(corners, corners + 4, extend);
  } else {
    for (int p = it.firstPiece; p < it.firstPiece + it.pieces; ++p)
      for (int k = 0; k < pieces_[static_cast<std::size_t>(p)].count; ++k)
        extend(pieces_[static_cast<std::size_t>(p)].v[k]);
    for (int s = it.firstStroke; s < it.firstStroke + it.strokes; ++s) {
      extend(strokes_[static_cast<std::size_t>(s)].a);
      extend(strokes_[static_cast<std::size_t>(s)].b);
    }
  }
  // Rows and columns as far as a pixel's samples reach, kept within int.
  const auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
  if (top <= bottom) {
    it.top = whole(Floor(top) - 1);
    it.bottom = whole(std::ceil(bottom) + 1);
    it.left = whole(Floor(left) - 1);
    it.right = whole(std::ceil(right) + 1);
  }
  return it;
}

void DepthPainter::Prepare(const std::vector<PaintedFacet>& facets, const std::vector<SceneLine>& lines,
                           const DepthScene& scene, const DepthOptions& options, BandWorkers* workers) {
  // Each facet has its own places for its pieces and strokes, whatever it
  // makes of them, so the facets are taken apart on every worker at once.
  const int count = static_cast<int>(facets.size());
  pieces_.resize(static_cast<std::size_t>(kPiecesPerFacet * count));
  strokes_.resize(static_cast<std::size_t>(kStrokesPerFacet * count) + lines.size());
  items_.resize(static_cast<std::size_t>(count) + lines.size());
  steps_.resize(options.exact ? pieces_.size() : 0);
  const auto prepare = [&](RowBand range, int) {
    for (int f = range.first; f <= range.last; ++f) AddFacet(facets, f, scene, options);
  };
  if (workers)
    workers->Run(count, kFacetsPerJob, prepare, true);
  else if (count > 0)
    prepare({0, count - 1}, 0);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const SceneLine& line = lines[l];
    const int stroke = kStrokesPerFacet * count + static_cast<int>(l);
    strokes_[static_cast<std::size_t>(stroke)] = {
        {line.a.x, line.a.y, line.depthA}, {line.b.x, line.b.y, line.depthB}, -1, -1, line.pixel};
    items_[static_cast<std::size_t>(count) + l] = ItemOf(0, 0, stroke, 1);
  }
}

void DepthPainter::PaintBand(const PixelView& picture, RowBand band, const std::vector<PaintedFacet>& facets,
                             const DepthOptions& options, std::uint32_t background, const PictureState& state,
                             RowCover& cover, Scratch& scratch) const {
  const int k = options.smooth ? kSmoothSamples : 1;
  const int width = picture.width * k, height = picture.height * k;
  const RowBand rows{band.first * k, (band.last + 1) * k - 1};
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(rows.last - rows.first + 1);
  // An owner counts only where the depth is finite: no piece writes an infinite key.
  if (options.exact && scratch.depth.size() < count) {
    scratch.depth.resize(count);
    scratch.owner.resize(count);
  }
  if (k > 1 && scratch.color.size() < count) scratch.color.resize(count);
  const auto at = [&](int x, int y) {
    return static_cast<std::size_t>(y - rows.first) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  };
  // The first of the row's samples, or of its pixels.
  const auto row = [&](int y) { return k > 1 ? &scratch.color[at(0, y)] : picture.Row(y); };
  // The columns the band's items reach on each of its rows: the band's own
  // share of the cover, so the workers find it side by side.
  for (int y = band.first; y <= band.last; ++y) cover[static_cast<std::size_t>(y)] = {};
  for (const int* item = index_.begin(band); item != index_.end(band); ++item) {
    const Item& it = items_[static_cast<std::size_t>(*item)];
    const int left = std::max(it.left, 0), right = std::min(it.right, picture.width - 1);
    if (left > right) continue;
    for (int y = std::max(it.top, band.first); y <= std::min(it.bottom, band.last); ++y) {
      RowSpan& span = cover[static_cast<std::size_t>(y)];
      span = span.left > span.right ? RowSpan{left, right}
                                    : RowSpan{std::min(span.left, left), std::max(span.right, right)};
    }
  }
  // Only where this drawing paints is there anything to set up; elsewhere the
  // picture goes back to the background where it may hold anything else.
  for (int y = band.first; y <= band.last; ++y) {
    const RowSpan mine = cover[static_cast<std::size_t>(y)];
    const RowSpan stale = state.stale ? (*state.stale)[static_cast<std::size_t>(y)] : RowSpan{0, picture.width - 1};
    std::uint32_t* const pixels = picture.Row(y);
    if (mine.left > mine.right) {
      if (stale.left <= stale.right) std::fill(pixels + stale.left, pixels + stale.right + 1, background);
      continue;
    }
    if (stale.left < mine.left)
      std::fill(pixels + stale.left, pixels + std::min(stale.right + 1, mine.left), background);
    if (stale.right > mine.right)
      std::fill(pixels + std::max(stale.left, mine.right + 1), pixels + stale.right + 1, background);
    if (!options.exact) continue;
    for (int sy = y * k; sy < (y + 1) * k; ++sy) {
      std::fill(row(sy) + mine.left * k, row(sy) + (mine.right + 1) * k, background);
      std::fill(&scratch.depth[at(mine.left * k, sy)],
                &scratch.depth[at(mine.left * k, sy)] + (mine.right + 1 - mine.left) * k,
                std::numeric_limits<float>::infinity());
    }
  }
  const ClipRectangle clip{-kMargin, -kMargin, width + kMargin, height + kMargin};
  // The spans of a piece's samples, with its depth key over them:
  // fill(y, from, to, a, c) where the key at x is a x + c.
  const auto spans = [&](const Piece& piece, auto fill) {
    DevicePoint points[4], clipped[PolygonSpans::kMaxPoints];
    for (int v = 0; v < piece.count; ++v) points[v] = {(piece.v[v].x + 0.5) * k, (piece.v[v].y + 0.5) * k};
    const int corners = ClipPolygon(points, piece.count, clip, clipped);
    const SampleKey& key = piece.sample;
    PolygonSpans::Polygon(clipped, corners, width, height).Scan(rows, [&](int y, int from, int to) {
      fill(y, from, to, key.a, key.b * y + key.c);
    });
  };
  // The samples of a stroke, k lines side by side, with its depth key:
  // plot(x, y, key).
  const auto samples = [&](const Stroke& stroke, auto plot) {
    const double ax = SamplePosition(stroke.a.x, k), ay = SamplePosition(stroke.a.y, k);
    const double bx = SamplePosition(stroke.b.x, k), by = SamplePosition(stroke.b.y, k);
    // Cut to the picture and its margin before rounding.
    double t0 = 0, t1 = 1;
    CutSegment(t0, t1, [&](double t) { return ax + t * (bx - ax) - clip.left; });
    CutSegment(t0, t1, [&](double t) { return clip.right - (ax + t * (bx - ax)); });
    CutSegment(t0, t1, [&](double t) { return ay + t * (by - ay) - clip.top; });
    CutSegment(t0, t1, [&](double t) { return clip.bottom - (ay + t * (by - ay)); });
    if (t0 > t1) return;
    const auto point = [&](double t, double from, double to) {
      return t == 0 ? from : t == 1 ? to : from + t * (to - from);
    };
    const double keyA = point(t0, stroke.a.key, stroke.b.key), keyB = point(t1, stroke.a.key, stroke.b.key);
    ThickLine(point(t0, ax, bx), point(t0, ay, by), point(t1, ax, bx), point(t1, ay, by), k,
              [&](double x0, double y0, double x1, double y1) {
                const PixelPoint from{Round(x0), Round(y0)}, to{Round(x1), Round(y1)};
                WalkLine(width, rows, from, to, [&](int x, int y, double t) { plot(x, y, keyA + t * (keyB - keyA)); });
              });
  };
  if (options.exact) {
    // Whether a line's sample at depth key `key` shows at i: on its own
    // facets always, elsewhere unless something is nearer, give or take the
    // depth a pixel's step makes on what is there.
    const auto shows = [&](const Stroke& stroke, double key, std::size_t i) {
      const float depth = scratch.depth[i];
      if (!(depth < std::numeric_limits<float>::infinity())) return true;
      const int piece = scratch.owner[i];
      if (stroke.facet >= 0) {
        const int there = piece / kPiecesPerFacet;
        if (there == stroke.facet || there == stroke.across) return true;
      }
      return key <= depth + steps_[static_cast<std::size_t>(piece)] + 1e-6 * std::fabs(key);
    };
    // The samples the item can reach in the band, counted from its first row.
    const auto reachOf = [&](const Item& it) {
      return SampleRect{std::max(it.left * k, 0), std::max(it.top * k, rows.first) - rows.first,
                        std::min((it.right + 1) * k - 1, width - 1),
                        std::min((it.bottom + 1) * k - 1, rows.last) - rows.first};
    };
    // Whether no sample of a facet's line can show: neither its facet nor
    // the one across took a sample in the band, and what fills the tiles it
    // reaches is nearer than its ends by more than the test gives or takes.
    const auto hidden = [&](const Stroke& stroke, SampleRect reach) {
      if (stroke.facet < 0 || scratch.scanned[static_cast<std::size_t>(stroke.facet)] ||
          (stroke.across >= 0 && scratch.scanned[static_cast<std::size_t>(stroke.across)]))
        return false;
      const double nearest = std::min(stroke.a.key, stroke.b.key);
      return scratch.tiles.Under(scratch.depth.data(), reach, nearest - 1e-6 * std::fabs(nearest));
    };
    // The fills from the last facet to the first: the nearer ones tend to
    // come first, and what they hide is not written, nor scanned where the
    // tiles show it is hidden throughout. Then the lines, on the finished
    // depths.
    scratch.tiles.Reset(width, rows.last - rows.first + 1);
    scratch.scanned.assign(facets.size(), 0);
    for (const int* item = index_.end(band); item != index_.begin(band);) {
      const Item& it = items_[static_cast<std::size_t>(*--item)];
      const SampleRect reach = reachOf(it);
      if (reach.Empty()) continue;
      for (int p = it.firstPiece; p < it.firstPiece + it.pieces; ++p) {
        const Piece& piece = pieces_[static_cast<std::size_t>(p)];
        const SampleKey& key = piece.sample;
        if (scratch.tiles.Behind(scratch.depth.data(), reach, rows.first, key.a, key.b, key.c)) continue;
        const PaintedFacet& facet = facets[static_cast<std::size_t>(piece.facet)];
        scratch.scanned[static_cast<std::size_t>(piece.facet)] = 1;
        scratch.tiles.Touch(reach, steps_[static_cast<std::size_t>(p)]);
        spans(piece, [&](int y, int from, int to, double a, double c) {
          float* const depth = &scratch.depth[at(0, y)];
          int* const owner = &scratch.owner[at(0, y)];
          if (facet.filled)
            TakeNearer<true>(depth, owner, row(y), from, to, a, c, p, facet.brush);
          else
            TakeNearer<false>(depth, owner, nullptr, from, to, a, c, p, 0);
        });
      }
    }
    for (const int* item = index_.begin(band); item != index_.end(band); ++item) {
      const Item& it = items_[static_cast<std::size_t>(*item)];
      const SampleRect reach = reachOf(it);
      if (reach.Empty()) continue;
      for (int s = it.firstStroke; s < it.firstStroke + it.strokes; ++s) {
        const Stroke& stroke = strokes_[static_cast<std::size_t>(s)];
        if (hidden(stroke, reach)) continue;
        samples(stroke, [&](int x, int y, double key) {
          if (shows(stroke, key, at(x, y))) row(y)[x] = stroke.pixel;
        });
      }
    }
  } else {
    // In the facets' order, painted from the last (see TakenPixels).
    TakenPixels taken(rows, width);
    for (const int* item = index_.end(band); item != index_.begin(band);) {
      const Item& it = items_[static_cast<std::size_t>(*--item)];
      for (int s = it.firstStroke; s < it.firstStroke + it.strokes; ++s) {
        const Stroke& stroke = strokes_[static_cast<std::size_t>(s)];
        samples(stroke, [&](int x, int y, double) { taken.PaintOne(row(y), x, y, stroke.pixel); });
      }
      for (int p = it.firstPiece; p < it.firstPiece + it.pieces; ++p) {
        const PaintedFacet& facet = facets[static_cast<std::size_t>(pieces_[static_cast<std::size_t>(p)].facet)];
        if (facet.filled)
          spans(pieces_[static_cast<std::size_t>(p)],
                [&](int y, int from, int to, double, double) { taken.Paint(row(y), y, from, to, facet.brush, true); });
      }
    }
    for (int y = band.first; y <= band.last; ++y) {
      const RowSpan mine = cover[static_cast<std::size_t>(y)];
      if (mine.left > mine.right) continue;
      for (int sy = y * k; sy < (y + 1) * k; ++sy)
        taken.Paint(row(sy), sy, mine.left * k, (mine.right + 1) * k, background, false);
    }
  }
  if (k > 1)
    for (int y = band.first; y <= band.last; ++y) {
      const RowSpan mine = cover[static_cast<std::size_t>(y)];
      if (mine.left <= mine.right)
        ResolveSamples(&scratch.color[at(0, y * k)], width, picture.Row(y), mine.left, mine.right + 1);
    }
}

void DepthPainter::Paint(const PixelView& picture, const std::vector<PaintedFacet>& facets,
                         const std::vector<SceneLine>& lines, const DepthScene& scene, const DepthOptions& options,
                         std::uint32_t background, const PictureState& state, BandWorkers* workers) {
  Prepare(facets, lines, scene, options, workers);
  cover_.resize(static_cast<std::size_t>(picture.height));
  index_.Build(picture.height, kBandRows, static_cast<int>(items_.size()), [&](int i) {
    return RowBand{items_[static_cast<std::size_t>(i)].top, items_[static_cast<std::size_t>(i)].bottom};
  });
  scratch_.resize(static_cast<std::size_t>(workers ? workers->Threads() : 1));
  const auto paint = [&](RowBand band, int worker) {
    PaintBand(picture, band, facets, options, background, state, cover_, scratch_[static_cast<std::size_t>(worker)]);
  };
  if (workers) {
    workers->Run(picture.height, kBandRows, paint);
  } else {
    for (int first = 0; first < picture.height; first += kBandRows)
      paint({first, std::min(first + kBandRows, picture.height) - 1}, 0);
  }
  if (state.cover) *state.cover = cover_;
}

}  // namespace morvanta::render
