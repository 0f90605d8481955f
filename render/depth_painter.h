// "Exakte Verdeckung" and "Kanten glätten": the facets drawn on a plain
// pixel buffer that keeps a depth for every pixel (or for every sample of a
// pixel), so each shows the facet nearest to the eye there, and where
// surfaces cross the crossing curve is exact. Each facet is drawn as the two
// triangles its diagonal from the first corner to the third makes; a
// triangle's depth goes linearly across the picture as its depth key does
// (DepthKey). The grid lines keep to their facets: a line's pixel shows
// where one of the two facets of its edge shows, or where nothing is nearer
// than the line. Without the depth test the facets go in the painter's
// order, as the plain painter draws them, for smooth edges alone.
//
// Standard library only: the same picture can be drawn without the toolkit.
#pragma once

#include <cstdint>
#include <vector>

#include "render/band_workers.h"
#include "render/depth_tiles.h"
#include "render/facet_list.h"
#include "render/facet_parts.h"
#include "render/lighting.h"
#include "render/pixel_view.h"
#include "render/span_raster.h"
#include "render/surface_mesh.h"

namespace morvanta::render {

// A line beside the facets: an axis, an arrow head, a stroke of a letter.
struct SceneLine {
  DevicePoint a, b;               // pixel positions, before rounding
  double depthA = 0, depthB = 0;  // depth keys at the ends
  std::uint32_t pixel = 0;
};

struct DepthOptions {
  bool exact = true;    // the depth test; else the facets' order decides
  bool smooth = false;  // kSmoothSamples samples per pixel along each axis, else one
};

class DepthPainter {
 public:
  // Paints the facets in their order, each its fill and then its outline,
  // and then the lines, over the background; parts of facets and lines
  // behind the eye of the central projection are cut off. Leaves the
  // picture's cover in `state`.
  void Paint(const PixelView& picture, const std::vector<PaintedFacet>& facets, const std::vector<SceneLine>& lines,
             const DepthScene& scene, const DepthOptions& options, std::uint32_t background, const PictureState& state,
             BandWorkers* workers);

 private:
  using Vertex = DepthVertex;
  // A piece's key over the samples: a x + b y + c at sample (x, y).
  struct SampleKey {
    double a, b, c;
  };
  // A triangle of a facet, or what of it lies in front of the eye.
  struct Piece {
    Vertex v[4];
    int count;
    int facet;       // index into the facets
    double a, b, c;  // key = a x + b y + c at pixel position (x, y)
    SampleKey sample;
  };
  struct Stroke {
    Vertex a, b;
    int facet;   // index into the facets, or -1 for a scene line
    int across;  // the facet that shares the edge, or -1
    std::uint32_t pixel;
  };
  // The pieces and strokes of one facet or line, and the rows they reach.
  struct Item {
    int firstPiece, pieces, firstStroke, strokes;
    int top, bottom, left, right;
  };
  // One worker's buffers for a band.
  struct Scratch {
    std::vector<float> depth;
    std::vector<int> owner;  // the piece nearest at each sample, where its depth is finite
    std::vector<std::uint32_t> color;
    DepthTiles tiles;
    std::vector<unsigned char> scanned;  // for each facet: whether a piece of it was scanned in the band
  };

  void Prepare(const std::vector<PaintedFacet>& facets, const std::vector<SceneLine>& lines, const DepthScene& scene,
               const DepthOptions& options, BandWorkers* workers);
  // Fills facet `index`'s places among the pieces, strokes, items and steps.
  void AddFacet(const std::vector<PaintedFacet>& facets, int index, const DepthScene& scene,
                const DepthOptions& options);
  // The piece's key over the samples, k samples to a pixel along each axis.
  static SampleKey KeyOverSamples(const Piece& piece, int k);
  // The piece with corners v, if it covers anything.
  static bool MakePiece(const Vertex* v, int count, int facet, Piece& piece);
  // The item of the given pieces and strokes, with the rows and columns they
  // reach; where `corners` are given, every piece's corner and stroke's end
  // is one of these four.
  Item ItemOf(int firstPiece, int pieces, int firstStroke, int strokes, const Vertex* corners = nullptr) const;
  void PaintBand(const PixelView& picture, RowBand band, const std::vector<PaintedFacet>& facets,
                 const DepthOptions& options, std::uint32_t background, const PictureState& state, RowCover& cover,
                 Scratch& scratch) const;

  std::vector<Piece> pieces_;
  // For each piece, how much its key changes at most from one sample to the
  // next: what a line asks of the piece nearest at a sample, kept apart from
  // the pieces so the lines' test reads little.
  std::vector<double> steps_;
  std::vector<Stroke> strokes_;
  std::vector<Item> items_;
  BandIndex index_;
  RowCover cover_;  // row by row, the columns the items reach
  std::vector<Scratch> scratch_;
};

}  // namespace morvanta::render
