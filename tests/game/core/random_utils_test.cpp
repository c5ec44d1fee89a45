// Draws of distinct random values: sizes that cannot be met, lists whose
// repeats would once have kept the draw looping, and seeded repeatability.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/random/random.h"
#include "game/core/random_utils.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::log::Level;
using Strings = std::vector<std::string>;
using RandomUtilsTest = engine::testing::EngineTest;

// Checks the draws RandomUtils makes without any history: several distinct ints from an interval,
// several distinct elements from a list, and single elements. A request for several values that
// cannot be met comes back as nullopt with one logged error, counted as a difference where a loop
// runs many cases against the same log. Where the picks depend on the generator, PlainDraw
// produces the expected ones from the same seed.
constexpr const char* kIntervalError =
    "Calling RandomList with an interval smaller than the number of different elements expected";
constexpr const char* kListError =
    "Calling RandomList with a list smaller than the number of different elements expected";

// possible tells whether the interval holds enough values, and so whether a result or an error is
// expected.
struct IntervalCase {
  int nbValues, min, max;
  bool possible;
};

// max itself is never drawn: [0, 2) holds only 0 and 1, so three values are refused and two use it
// up. Asking for 0 or fewer succeeds even on an empty interval such as [5, 5).
TEST_F(RandomUtilsTest, DifferentValuesComeFromTheIntervalOrNotAtAll) {
  const IntervalCase cases[] = {
      {3, 0, 2, false}, {2, 0, 2, true}, {5, 10, 20, true}, {10, -5, 5, true},
      {0, 5, 5, true},  {1, 5, 5, false}, {-2, 3, 3, true},
  };
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.nbValues << " in [" << c.min << ", " << c.max << ")");
    const int errorsBefore = log.Count(kIntervalError);
    const std::optional<std::vector<int>> values = RandomUtils::RandomDifferentValues(c.nbValues, c.min, c.max);
    ASSERT_EQ(values.has_value(), c.possible);
    EXPECT_EQ(log.Count(kIntervalError) - errorsBefore, c.possible ? 0 : 1);
    // A refused draw has no values to look at, and reading an empty optional is undefined.
    if (!values) continue;
    // A negative request counts as none: -2 gives an empty vector, not an error.
    EXPECT_EQ(std::ssize(*values), std::max(0, c.nbValues));
    EXPECT_EQ(std::set<int>(values->begin(), values->end()).size(), values->size()) << "values repeat";
    for (const int value : *values) {
      EXPECT_GE(value, c.min);
      EXPECT_LT(value, c.max);
    }
  }
  EXPECT_TRUE(log.Contains(Level::Error, kIntervalError));
}

// Shared by the refusal test and the seeded test; name appears in the trace of a failing case.
struct ListCase {
  const char* name;
  Strings elements;
  Strings excluding;
  int nbValues;
};

// Each passes the plain size check, yet holds fewer distinct eligible
// elements than asked: a draw that rejects until it finds a new one would
// never stop.
TEST_F(RandomUtilsTest, ListsTooPoorInDistinctElementsAreRefusedInsteadOfLoopingForever) {
  // In the third row, four elements less one excluded id seem to leave three, but both a's go and
  // only b and c remain. In the last row, 4 - 2 = 2 seems plenty for one value, yet nothing is
  // left.
  const ListCase cases[] = {
      {"one element repeated", {"a", "a", "a"}, {}, 2},
      {"repeats and an exclusion", {"a", "a", "b", "c"}, {"b"}, 3},
      {"an excluded id held twice", {"a", "b", "a", "c"}, {"a"}, 3},
      {"everything excluded by repeats", {"a", "a", "b", "b"}, {"a", "b"}, 1},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int errorsBefore = log.Count(kListError);
    EXPECT_EQ(RandomUtils::RandomDifferentValuesInList(c.nbValues, c.elements, c.excluding), std::nullopt);
    EXPECT_EQ(log.Count(kListError) - errorsBefore, 1);
  }
}

TEST_F(RandomUtilsTest, ListsShorterThanAskedAreRefused) {
  // Three elements less the excluded "a" leave two, one fewer than asked.
  EXPECT_EQ(RandomUtils::RandomDifferentValuesInList(3, Strings{"a", "b", "c"}, Strings{"a"}), std::nullopt);
  EXPECT_EQ(RandomUtils::RandomDifferentValuesInList(1, Strings{}), std::nullopt);
  EXPECT_EQ(log.Count(kListError), 2);
  // Asking for nothing succeeds with an empty vector, which is not the same as nullopt.
  EXPECT_EQ(RandomUtils::RandomDifferentValuesInList(0, Strings{}), Strings{}) << "nothing asked, nothing wrong";
  EXPECT_EQ(log.Count(kListError), 2);
}

// The draw as it was before lists were checked for repeats: seeded picks made
// then must come out the same now.
Strings PlainDraw(int nbValues, const Strings& elements, const Strings& excluding) {
  Strings picked;
  while (std::ssize(picked) < nbValues) {
    std::string candidate;
    // Every rejected candidate uses up a number from the generator, so rejections are part of the
    // sequence that must match. The loop ends only if enough distinct eligible elements exist,
    // which holds for each case given to it.
    do {
      candidate = elements[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(elements.size())))];
    } while (std::ranges::find(picked, candidate) != picked.end() ||
             std::ranges::find(excluding, candidate) != excluding.end());
    picked.push_back(candidate);
  }
  return picked;
}

TEST_F(RandomUtilsTest, SeededListDrawsFollowThePlainDrawExactly) {
  const ListCase cases[] = {
      {"distinct", {"a", "b", "c", "d", "e", "f"}, {"b"}, 3},
      {"with repeats", {"a", "a", "b", "c", "c", "d"}, {"d"}, 3},
      {"every eligible element", {"a", "b", "c", "d"}, {"a"}, 3},
      {"excluded ids the list does not hold", {"a", "b", "c", "d"}, {"x"}, 2},
  };
  for (const ListCase& c : cases) {
    for (const int seed : {1, 2, 3, 42, 1234}) {
      SCOPED_TRACE(::testing::Message() << c.name << ", seed " << seed);
      engine::Random::InitState(seed);
      const Strings expected = PlainDraw(c.nbValues, c.elements, c.excluding);
      // One more number after the draw marks where the generator stands. Equal picks alone would
      // not show that both draws used it equally often.
      const int next = engine::Random::Range(0, 1 << 30);
      engine::Random::InitState(seed);
      EXPECT_EQ(RandomUtils::RandomDifferentValuesInList(c.nbValues, c.elements, c.excluding), expected);
      EXPECT_EQ(engine::Random::Range(0, 1 << 30), next) << "the draw used the generator a different number of times";
    }
  }
}

TEST_F(RandomUtilsTest, ElementsWithTheSameIdCountAsOne) {
  // Card has no operator==, so two cards can only be told apart through the id function.
  struct Card {
    std::string suit;
    int rank = 0;
  };
  const std::vector<Card> cards = {{"hearts", 1}, {"hearts", 2}, {"spades", 3}};
  const auto suit = [](const Card& card) { return card.suit; };
  for (const int seed : {1, 2, 3, 4, 5}) {
    engine::Random::InitState(seed);
    // Both hearts share one id, so two distinct cards always means one of them and the spade.
    const std::optional<std::vector<Card>> drawn = RandomUtils::RandomDifferentValuesInList(2, cards, {}, suit);
    ASSERT_TRUE(drawn.has_value());
    ASSERT_EQ(drawn->size(), 2u);
    EXPECT_NE((*drawn)[0].suit, (*drawn)[1].suit);
  }
  // The excluded ids are suits, and together they cover all three cards.
  EXPECT_EQ(RandomUtils::RandomDifferentValuesInList(1, cards, {"hearts", "spades"}, suit), std::nullopt);
}

TEST_F(RandomUtilsTest, SingleDrawsGiveTheEmptyValueWhenNothingIsLeft) {
  EXPECT_EQ(RandomUtils::RandomValueInListExcluding(std::vector<int>{}, {}), 0);
  // Exclusions are given as text even for ints, so "4" keeps out the element 4. With nothing left
  // the result is int's empty value, 0.
  EXPECT_EQ(RandomUtils::RandomValueInListExcluding(std::vector<int>{4, 5}, {"4", "5"}), 0);
  EXPECT_EQ(RandomUtils::PickRandomElement(std::vector<std::string>{}), "");
  EXPECT_EQ(RandomUtils::RandomValueInListExcluding(std::vector<int>{4, 5, 6}, {"4", "6"}), 5);
}

TEST_F(RandomUtilsTest, EveryElementCanBeDrawn) {
  const std::vector<int> elements = {10, 20, 30};
  std::set<int> seenPicked, seenDrawn;
  // With even draws, the chance of missing a given element in 200 tries is (2/3)^200, which is
  // negligible. A bound that left out the first or last element would show up here.
  for (int i = 0; i < 200; ++i) {
    seenPicked.insert(RandomUtils::PickRandomElement(elements));
    seenDrawn.insert(RandomUtils::RandomValueInListExcluding(elements, {}));
  }
  EXPECT_EQ(seenPicked, (std::set<int>{10, 20, 30}));
  EXPECT_EQ(seenDrawn, (std::set<int>{10, 20, 30}));
}

}  // namespace
}  // namespace game
