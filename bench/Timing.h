#pragma once
// Timing shared by the benchmarks: the monotonic clock in milliseconds, the median of several runs
// of a piece of work, and the same beside the thread's CPU time.

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

namespace bench {

inline double NowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The middle one of the values (the upper of the two middle ones for an even count); 0 for none.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

template <typename Work>
double MedianMilliseconds(int runs, Work&& work) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const double start = NowMilliseconds();
    work();
    times.push_back(NowMilliseconds() - start);
  }
  return Median(std::move(times));
}

// Milliseconds of a piece of work: the median of several runs by the wall clock, and by the
// thread's CPU time, which a busy machine disturbs less (coarser under Wine than the wall clock).
struct Figure {
  double wall{0};
  double cpu{0};
};

inline double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <typename Work>
Figure Measure(int runs, Work&& work) {
  std::vector<double> cpu;
  const double wall = MedianMilliseconds(runs, [&] {
    const double start = ThreadCpuMilliseconds();
    work();
    cpu.push_back(ThreadCpuMilliseconds() - start);
  });
  std::sort(cpu.begin(), cpu.end());
  return {wall, cpu[cpu.size() / 2]};
}

}  // namespace bench
