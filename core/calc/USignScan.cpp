/*
 * Samples a term at given points and finds where its sign changes. SignSamples classifies each
 * evaluated value through NoiseFreeSign, and SignChanges then walks the samples in order,
 * comparing neighbours by index alone. The caller maps index pairs back to points.
 */
#include "USignScan.h"

#include <cmath>

#include "UCalc.h"

int NoiseFreeSign(Extended value, Extended bound) {
  if (value == 0 && bound == 0) return 0;
  // Written as a negated "greater than" so that a NaN in either argument also gives NoSign. With
  // bound 1e-18, 5e-18 has no sign but 9e-18 does.
  if (!(std::fabs(value) > NoiseMargin * bound)) return NoSign;
  return value > 0 ? 1 : -1;
}

bool RoundsToZero(Extended value, Extended bound) {
  const int s = NoiseFreeSign(value, bound);
  return s == 0 || s == NoSign;
}

std::vector<TSignSample> SignSamples(const std::string& term, const std::vector<Extended>& points) {
  std::vector<TSignSample> samples;
  samples.reserve(points.size());
  const TBoundedTerm t(term);
  for (const Extended x : points) {
    Extended value = 0, bound = 0;
    int code = 0;
    t.Evaluate(x, value, bound, code);
    samples.push_back(code == 0 ? TSignSample{true, NoiseFreeSign(value, bound)} : TSignSample{});
  }
  return samples;
}

std::vector<std::pair<std::size_t, std::size_t>> SignChanges(const std::vector<TSignSample>& samples,
                                                             TZeroSample zero) {
  std::vector<std::pair<std::size_t, std::size_t>> changes;
  bool known = false;  // a sample with a sign since the last undefined one
  std::size_t last = 0;
  // A sample without a sign next to an undefined one is 0: the term reaches 0 where its domain
  // ends (sqrt(x-0.1) at 0.1).
  auto sign = [&samples, zero](std::size_t j) {
    const int s = samples[j].sign;
    if (zero == TZeroSample::Between) return s == 0 ? NoSign : s;
    const bool atEnd = (j > 0 && !samples[j - 1].defined) || (j + 1 < samples.size() && !samples[j + 1].defined);
    return s == NoSign && atEnd ? 0 : s;
  };
  for (std::size_t j = 0; j < samples.size(); ++j) {
    if (!samples[j].defined) {
      // Keeps a pair from spanning a gap in the domain.
      known = false;
      continue;
    }
    const int s = sign(j);
    if (s == NoSign) continue;
    // Signs -1, 0, 1 under OwnSign give (0,1) and (1,2); under Between only (0,2).
    if (known && sign(last) != s) changes.emplace_back(last, j);
    known = true;
    last = j;
  }
  return changes;
}
