#include "render/band_workers.h"

#include <algorithm>
#include <chrono>

#include "render/threads.h"

namespace morvanta::render {

namespace {
// How long a worker looks out for a run announced as coming soon.
constexpr std::chrono::microseconds kLookOut{200};
}  // namespace

int BandWorkers::Cores() {
  if (!kThreads) return 1;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
}

BandWorkers::BandWorkers(int threads) : wake_(kThreads ? static_cast<std::size_t>(std::max(threads, 1)) : 1) {
  for (int worker = 1; kThreads && worker < threads; ++worker) threads_.emplace_back([this, worker] { Serve(worker); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  for (std::condition_variable& wake : wake_) wake.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void BandWorkers::Run(int rows, int bandRows, const std::function<void(RowBand, int)>& job, bool anotherSoon,
                      int helpers) {
  if (rows <= 0) return;
  bandRows = std::max(bandRows, 1);
  const int bands = (rows + bandRows - 1) / bandRows;
  // No more workers wake than there are bands beside the one painted here:
  // a single band wakes nobody.
  const int invited = std::min({helpers, bands - 1, static_cast<int>(threads_.size())});
  const bool shared = invited > 0;
  {
    std::lock_guard lock(mutex_);
    job_ = &job;
    rows_ = rows;
    bandRows_ = bandRows;
    bands_ = bands;
    nextBand_ = 0;
    busy_ = shared ? invited : 0;
    anotherSoon_ = anotherSoon;
    if (shared) {
      invited_ = invited;
      ++generation_;
    }
  }
  for (int worker = 1; worker <= invited; ++worker) wake_[static_cast<std::size_t>(worker)].notify_one();
  Work(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
  job_ = nullptr;
}

void BandWorkers::Serve(int worker) {
  int seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_[static_cast<std::size_t>(worker)].wait(
          lock, [&] { return stop_ || (generation_ != seen && worker <= invited_); });
      if (stop_) return;
      seen = generation_;
    }
    Work(worker);
    bool lookOut;
    {
      std::lock_guard lock(mutex_);
      lookOut = anotherSoon_;
      if (--busy_ == 0) done_.notify_one();
    }
    if (lookOut) {
      const auto until = std::chrono::steady_clock::now() + kLookOut;
      while (generation_.load(std::memory_order_relaxed) == seen && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    }
  }
}

void BandWorkers::Work(int worker) {
  for (;;) {
    int band;
    {
      std::lock_guard lock(mutex_);
      if (nextBand_ >= bands_) return;
      band = nextBand_++;
    }
    const int first = band * bandRows_;
    (*job_)({first, std::min(first + bandRows_, rows_) - 1}, worker);
  }
}

}  // namespace morvanta::render
