/*
 * Checks that the shared random generator repeats itself from a seed, stays inside the ranges it
 * is given and spreads its draws over them. The generator's state is global, so the fixture resets
 * it around each case, and a case that needs a certain sequence seeds it first. Loops of many
 * draws back the range checks, and a list of fixed numbers pins the sequence itself.
 */
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

namespace engine {
namespace {

// Resets before the case so that it starts from the start-up sequence, and after it so that a seed
// set here does not reach other tests.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::Reset(); }
  void TearDown() override { Random::Reset(); }
};

// A mixed run of draws, so every entry point is part of "the sequence".
std::vector<float> Draws(int count) {
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) {
    // Whole numbers up to 1000 are exact as floats, so the cast loses nothing the comparison
    // needs.
    draws.push_back(static_cast<float>(Random::Range(-1000, 1000)));
    draws.push_back(Random::value());
    draws.push_back(Random::Range(-5.0f, 5.0f));
  }
  return draws;
}

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
  Random::InitState(7);
  const std::vector<float> first = Draws(100);
  Random::InitState(7);
  EXPECT_EQ(Draws(100), first);
  Random::InitState(8);
  EXPECT_NE(Draws(100), first);
}

TEST_F(RandomTest, ResetGoesBackToTheStartUpSequence) {
  const std::vector<float> startUp = Draws(20);
  Random::InitState(99);
  // Moves the new sequence on as well, so Reset has to undo both a seed and some draws.
  Draws(5);
  Random::Reset();
  EXPECT_EQ(Draws(20), startUp);
}

// Fixed values for seed 12345, worked out apart from this code from the
// published xoshiro128** and splitmix64 algorithms. If they change, saved
// replays and seeded puzzles change on every machine.
TEST_F(RandomTest, SeedGivesTheSameNumbersOnEveryMachine) {
  Random::InitState(12345);
  const std::vector<int> expectedInts = {518269, 321016, 377852, 509560, 802836, 974162};
  for (const int expected : expectedInts) EXPECT_EQ(Random::Range(0, 1000000), expected);
  for (const float expected : {0.3360498249530792f, 0.8026050925254822f, 0.6678128242492676f}) {
    EXPECT_EQ(Random::value(), expected);
  }
  // The width of this range, 4294967295, does not fit in an int, so it pins the draws where signed
  // arithmetic would overflow.
  for (const int expected : {299367830, 644589337, -659242764}) {
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), expected);
  }
}

struct IntRangeCase {
  int min;
  int maxExclusive;
};

TEST_F(RandomTest, IntegersStayInsideTheirRange) {
  const std::vector<IntRangeCase> cases = {
      {0, 1}, {0, 2}, {-5, 5}, {-3, -1}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 3},
      {INT_MIN, INT_MAX}, {-1000000, 1000000},
  };
  for (const IntRangeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.maxExclusive << ")");
    for (int i = 0; i < 10000; ++i) {
      const int draw = Random::Range(c.min, c.maxExclusive);
      ASSERT_GE(draw, c.min);
      ASSERT_LT(draw, c.maxExclusive);
    }
  }
}

TEST_F(RandomTest, EmptyIntegerRangeGivesItsMinimum) {
  // An empty or reversed range gives min, even for {INT_MAX, INT_MIN}, whose difference overflows
  // an int.
  for (const IntRangeCase c : {IntRangeCase{5, 5}, {5, 3}, {INT_MAX, INT_MIN}, {0, -1}}) {
    EXPECT_EQ(Random::Range(c.min, c.maxExclusive), c.min);
  }
}

TEST_F(RandomTest, EveryValueOfASmallRangeComesUpAboutEquallyOften) {
  Random::InitState(1);
  constexpr int kDraws = 60000;
  std::map<int, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(1, 7)];
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [face, count] : counts) {
    SCOPED_TRACE(face);
    // 60000 draws over six faces make 10000 each, and 10000 / 20 allows 500 either way. The seed
    // is fixed, so the counts are the same in each run.
    EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 20);  // within 5 %
  }
}

struct FloatRangeCase {
  float min;
  float max;
};

TEST_F(RandomTest, FloatsStayInsideTheirClosedRange) {
  const std::vector<FloatRangeCase> cases = {
      {0.0f, 1.0f}, {-2.5f, 2.5f}, {5.0f, 5.0f}, {3.0f, 1.0f}, {1.0f, 1.0000001f},
      {-1e30f, 1e30f}, {100.0f, 100.5f},
  };
  for (const FloatRangeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << "]");
    // The bounds may come in either order: {3, 1} has to give draws from 1 to 3. Both ends are
    // allowed, since rounding can land on the upper one, as with the neighbouring floats 1 and
    // 1.0000001.
    const float low = c.min < c.max ? c.min : c.max;
    const float high = c.min < c.max ? c.max : c.min;
    for (int i = 0; i < 10000; ++i) {
      const float draw = Random::Range(c.min, c.max);
      ASSERT_GE(draw, low);
      ASSERT_LE(draw, high);
    }
  }
  for (int i = 0; i < 10000; ++i) {
    const float draw = Random::value();
    ASSERT_GE(draw, 0.0f);
    ASSERT_LE(draw, 1.0f);
  }
}

TEST_F(RandomTest, FloatsSpreadOverTheWholeRange) {
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 10000; ++i) {
    const float draw = Random::value();
    lowest = draw < lowest ? draw : lowest;
    highest = draw > highest ? draw : highest;
  }
  // Evenly spread draws would miss the lowest thousandth about once in 22000 sequences, and the
  // reset makes this sequence the same each time.
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace engine
