// Whether the core starts threads of its own: the band workers and the
// sampler's second thread read it. A build without (MORVANTA_THREADS=OFF, as
// for a browser without shared memory) paints and samples on the calling
// thread alone and draws the same pictures.
#pragma once

namespace morvanta::render {

#ifdef MORVANTA_NO_THREADS
inline constexpr bool kThreads = false;
#else
inline constexpr bool kThreads = true;
#endif

}  // namespace morvanta::render
