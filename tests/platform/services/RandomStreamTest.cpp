#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/services/RandomStream.h"

namespace swish {
namespace {

// The engine every mapping stands on: the standard fixes its 10000th output from the default
// seed, so a standard library that gets it wrong fails here and not in a replay.
TEST(RandomStream, EngineIsTheStandardMersenneTwister) {
  std::mt19937_64 engine;
  engine.discard(9999);
  EXPECT_EQ(engine(), 9981545732273789042ull);
}

// The exact numbers of one seed. They change only when the mapping does, and then every
// recorded game and seed-pinned figure must be looked at again.
TEST(RandomStream, FixedSeedGivesTheSameNumbersEverywhere) {
  RandomStream stream(2024);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(stream.Range(0, 100));
  std::vector<float> floats;
  for (int i = 0; i < 4; ++i) floats.push_back(stream.Range(-1.0f, 1.0f));
  const double normal = stream.Normal(0.0, 1.0);
  EXPECT_EQ(ints, (std::vector<int>{61, 79, 26, 33, 0, 14, 93, 56}));
  EXPECT_EQ(floats, (std::vector<float>{-0.5330696105957031f, 0.06846094131469727f,
                                        0.13418984413146973f, 0.20532166957855225f}));
  EXPECT_DOUBLE_EQ(normal, 0.09687809519443244);
}

TEST(RandomStream, EmptyRangesAnswerTheirStartAndDrawNothing) {
  RandomStream stream(7), untouched(7);
  EXPECT_EQ(stream.Range(5, 5), 5);
  EXPECT_EQ(stream.Range(5, 2), 5);
  EXPECT_EQ(stream.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(stream.Range(2.5f, -1.0f), 2.5f);
  EXPECT_EQ(stream.Range(0, 1000), untouched.Range(0, 1000));
}

TEST(RandomStream, IntegersStayInRangeWithTheEndExcluded) {
  RandomStream stream(11);
  struct Case {
    int a, b;
  };
  for (const Case c :
       {Case{0, 1}, Case{-3, 3}, Case{0, 2}, Case{1, 4},
        Case{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
        Case{std::numeric_limits<int>::max() - 2, std::numeric_limits<int>::max()}}) {
    int lowest = c.b, highest = c.a;
    for (int i = 0; i < 2000; ++i) {
      const int x = stream.Range(c.a, c.b);
      ASSERT_GE(x, c.a);
      ASSERT_LT(x, c.b);
      lowest = std::min(lowest, x);
      highest = std::max(highest, x);
    }
    if (static_cast<long long>(c.b) - c.a <= 6) {  // small ranges: both ends turn up
      EXPECT_EQ(lowest, c.a);
      EXPECT_EQ(highest, c.b - 1);
    }
  }
}

// Even shares within a few standard deviations, for a span that does not divide 2^32 (the
// case a plain modulo would skew) and one that does.
TEST(RandomStream, IntegersAreEvenlySpread) {
  for (const int span : {3, 7, 8}) {
    RandomStream stream(static_cast<std::uint64_t>(span));
    constexpr int kDraws = 70000;
    std::vector<int> counts(static_cast<std::size_t>(span));
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(stream.Range(0, span))];
    const double expected = static_cast<double>(kDraws) / span;
    const double sigma = std::sqrt(expected * (1.0 - 1.0 / span));
    for (const int count : counts) EXPECT_NEAR(count, expected, 5.0 * sigma) << "span " << span;
  }
}

TEST(RandomStream, RealsCoverTheWholeRangeEvenly) {
  RandomStream stream(5);
  constexpr int kDraws = 100000, kBins = 10;
  std::vector<int> counts(kBins);
  for (int i = 0; i < kDraws; ++i) {
    const float x = stream.Range(-2.0f, 3.0f);
    ASSERT_GE(x, -2.0f);
    ASSERT_LE(x, 3.0f);
    ++counts[std::min(kBins - 1, static_cast<int>((x + 2.0f) / 5.0f * kBins))];
  }
  const double expected = static_cast<double>(kDraws) / kBins;
  for (const int count : counts) EXPECT_NEAR(count, expected, 5.0 * std::sqrt(expected));
}

// Both ends come out: one draw in 2^24 gives each, so a narrow float range whose 2^24 steps
// collapse onto a few values shows them quickly; no value ever falls outside, however the
// subtraction rounds.
TEST(RandomStream, RealsReachBothEndsAndNeverPassThem) {
  RandomStream stream(9);
  const float a = 1.0f, b = std::nextafter(std::nextafter(1.0f, 2.0f), 2.0f);
  bool sawA = false, sawB = false;
  for (int i = 0; i < 1000; ++i) {
    const float x = stream.Range(a, b);
    ASSERT_GE(x, a);
    ASSERT_LE(x, b);
    sawA = sawA || x == a;
    sawB = sawB || x == b;
  }
  EXPECT_TRUE(sawA);
  EXPECT_TRUE(sawB);
  for (int i = 0; i < 10000; ++i) {
    const float x = stream.Range(0.1f, 0.3f);
    ASSERT_GE(x, 0.1f);
    ASSERT_LE(x, 0.3f);
  }
}

TEST(RandomStream, NormalHasItsMeanAndDeviation) {
  RandomStream stream(3);
  constexpr int kDraws = 100000;
  double sum = 0.0, squares = 0.0;
  int withinOne = 0;
  for (int i = 0; i < kDraws; ++i) {
    const double x = stream.Normal(10.0, 2.0);
    sum += x;
    squares += x * x;
    withinOne += std::abs(x - 10.0) < 2.0;
  }
  const double mean = sum / kDraws;
  EXPECT_NEAR(mean, 10.0, 0.03);
  EXPECT_NEAR(std::sqrt(squares / kDraws - mean * mean), 2.0, 0.03);
  EXPECT_NEAR(static_cast<double>(withinOne) / kDraws, 0.6827, 0.01);
}

}  // namespace
}  // namespace swish
