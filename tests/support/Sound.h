#pragma once
// Measures of recorded sound for the tests: the loud stretch and the strongest frequency.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace bamboo::test {

// First and last frame of the 10-ms windows whose level is above a tenth of the loudest one's,
// within [from, to) (the whole recording by default); the end is one past the last window.
inline std::pair<size_t, size_t> LoudSpan(const std::vector<float>& v, int rate, size_t from = 0,
                                          size_t to = size_t(-1)) {
  to = std::min(to, v.size());
  const size_t w = size_t(rate / 100);
  std::vector<float> rms;
  for (size_t at = from; at + w <= to; at += w) {
    double sum = 0;
    for (size_t i = at; i < at + w; ++i) sum += double(v[i]) * v[i];
    rms.push_back(float(std::sqrt(sum / double(w))));
  }
  const float peak = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
  size_t first = rms.size(), last = 0;
  for (size_t i = 0; i < rms.size(); ++i)
    if (peak > 0 && rms[i] > 0.1f * peak) {
      first = std::min(first, i);
      last = i;
    }
  if (first > last) return {from, from};
  return {from + first * w, from + (last + 1) * w};
}

// The strongest frequency from `low` to `high` Hz, in steps of `step` Hz, over `count` frames from
// `at` (a Hann window over them).
inline double DominantHertz(const std::vector<float>& v, int rate, size_t at, size_t count, double low = 100,
                            double high = 2000, double step = 2) {
  constexpr double kPi = 3.14159265358979323846;
  std::vector<double> x(count);
  for (size_t i = 0; i < count; ++i) x[i] = v[at + i] * (0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(count)));
  double best = low, bestPower = -1;
  for (double f = low; f <= high; f += step) {
    double re = 0, im = 0;
    const double w = 2 * kPi * f / rate;
    for (size_t i = 0; i < count; ++i) {
      re += x[i] * std::cos(w * double(i));
      im += x[i] * std::sin(w * double(i));
    }
    if (re * re + im * im > bestPower) {
      bestPower = re * re + im * im;
      best = f;
    }
  }
  return best;
}

}  // namespace bamboo::test
