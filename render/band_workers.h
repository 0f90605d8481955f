// Painting in horizontal bands on every core at once. The bands are handed
// out one after another, so a core that is done early takes the next one;
// each row belongs to one band alone and a band paints exactly what the
// whole picture would have there, so the picture does not depend on which
// core painted which band, nor on how many there are.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "render/pixel_view.h"

namespace morvanta::render {

// Which items (facets, lines) reach into which band: for every band, the
// indices of the items whose rows meet it, in the items' order, so a band
// walks only its own items and still paints them in their order.
class BandIndex {
 public:
  // rows(i) gives item i's first and last row; items outside 0..rows-1 are
  // left out.
  template <typename Rows>
  void Build(int rows, int bandRows, int items, Rows rowsOf);

  // The indices of the items of the band that starts at row `first`.
  const int* begin(RowBand band) const { return indices_.data() + starts_[band.first / bandRows_]; }
  const int* end(RowBand band) const { return indices_.data() + starts_[band.first / bandRows_ + 1]; }

 private:
  int bandRows_ = 1;
  std::vector<int> starts_;  // per band, where its indices start; one more at the end
  std::vector<int> indices_;
};

class BandWorkers {
 public:
  // Every core of the machine, the calling thread counted; 1 without kThreads.
  static int Cores();

  // Without kThreads the calling thread alone, whatever threads asks for.
  explicit BandWorkers(int threads = Cores());
  ~BandWorkers();
  // A copy has threads of its own, as many: a renderer copied for drawing
  // on its own (the frames of an export) paints as fast as the original.
  BandWorkers(const BandWorkers& other) : BandWorkers(other.Threads()) {}
  BandWorkers& operator=(const BandWorkers&) = delete;

  int Threads() const { return static_cast<int>(threads_.size()) + 1; }

  // Calls job(band, worker) for bands of `bandRows` rows that cover the rows
  // 0..rows-1, and returns when all are done. `worker` (0..Threads()-1)
  // tells which thread runs the job, for scratch memory of its own. With
  // `anotherSoon`, the workers look out for the next run a while before
  // they sleep: waking a sleeping thread can take as long as painting a
  // band, and the caller means to run again at once. At most `helpers`
  // workers beside the calling thread take bands, the workers 1..helpers;
  // the others sleep on: waking one costs the processor more than a small
  // share of a small picture saves.
  void Run(int rows, int bandRows, const std::function<void(RowBand, int)>& job, bool anotherSoon = false,
           int helpers = std::numeric_limits<int>::max());

 private:
  void Serve(int worker);
  void Work(int worker);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  // One for each worker, so a run wakes only the workers it invites.
  std::vector<std::condition_variable> wake_;
  std::condition_variable done_;
  const std::function<void(RowBand, int)>* job_ = nullptr;
  int rows_ = 0, bandRows_ = 1, bands_ = 0;
  int nextBand_ = 0;                 // the next band to hand out
  std::atomic<int> generation_ = 0;  // counts the runs, so a worker takes each run once
  int invited_ = 0;                  // the workers 1..invited_ take part in this run
  bool anotherSoon_ = false;
  int busy_ = 0;  // workers still in this run
  bool stop_ = false;
};

template <typename Rows>
void BandIndex::Build(int rows, int bandRows, int items, Rows rowsOf) {
  bandRows_ = bandRows;
  const int bands = (rows + bandRows - 1) / bandRows;
  starts_.assign(static_cast<std::size_t>(bands) + 2, 0);
  // Counted first, then placed: two passes, no allocation per band.
  const auto each = [&](auto visit) {
    for (int i = 0; i < items; ++i) {
      const RowBand r = rowsOf(i);
      if (r.last < 0 || r.first > rows - 1 || r.first > r.last) continue;
      const int firstBand = std::max(r.first, 0) / bandRows, lastBand = std::min(r.last, rows - 1) / bandRows;
      for (int band = firstBand; band <= lastBand; ++band) visit(band, i);
    }
  };
  each([&](int band, int) { ++starts_[static_cast<std::size_t>(band) + 2]; });
  for (std::size_t band = 2; band < starts_.size(); ++band) starts_[band] += starts_[band - 1];
  indices_.resize(static_cast<std::size_t>(starts_.back()));
  each([&](int band, int i) { indices_[static_cast<std::size_t>(starts_[static_cast<std::size_t>(band) + 1]++)] = i; });
}

}  // namespace morvanta::render
