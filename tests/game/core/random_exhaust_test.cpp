// The exhaustive picker: its stored history, the elements it hands out first,
// how many recent picks it keeps out, and what it says about each pick.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/random/random.h"
#include "engine/settings/stored_settings.h"
#include "game/core/random_exhaust.h"
#include "game/core/random_exhaust_audio_clip.h"
#include "game/core/random_exhaust_int.h"
#include "game/core/random_exhaust_string.h"
#include "game/core/text_form.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::StoredSettings;
using engine::log::Level;
using Strings = std::vector<std::string>;
using RandomExhaustTest = engine::testing::EngineTest;

// Builds pickers over small lists of strings, ints, clips and subjects, then checks both the
// values drawn and the state behind them: the list, lastPicked and the exclusion. A picker given
// kKey shares its history with StoredSettings, so a test can fill the store before building one or
// read it after a confirmed pick. One given an empty key keeps its history in memory alone. Tests
// that assign lastPicked directly bypass recording to set up an exact exclusion, often one that
// leaves a single possible draw.
constexpr const char* kKey = "history";

// Compares whole messages, while log.Contains and log.Count are given fragments here. A changed
// space or separator in a logged list therefore fails the test.
bool Logged(const engine::LogCapture& log, std::string_view message) {
  for (const std::string& line : log.messages()) {
    if (line == message) return true;
  }
  return false;
}

// ---- Stored history ---------------------------------------------------------------

TEST_F(RandomExhaustTest, AFreshPersistentPickerStartsWithAnEmptyHistory) {
  const RandomExhaustString picker({"a", "b", "c"}, 1, kKey, 30);
  EXPECT_TRUE(picker.persistent());
  EXPECT_TRUE(picker.lastPicked.empty());
  // An empty history joins to nothing, which leaves the two spaces between the braces.
  EXPECT_TRUE(Logged(log, "Loaded lastedPicked list: {  }"));
}

TEST_F(RandomExhaustTest, TheStoredHistoryIsReadBackWithoutEmptyPieces) {
  // Splitting at the commas gives "", "a", "", "b" and ""; only the two pieces with text may come
  // back as picks.
  StoredSettings::SetString(kKey, ",a,,b,");
  const RandomExhaustString picker({"a", "b"}, 1, kKey, 30);
  EXPECT_EQ(picker.lastPicked, (Strings{"a", "b"}));
  EXPECT_TRUE(Logged(log, "Loaded lastedPicked list: { a ; b }"));
}

TEST_F(RandomExhaustTest, TheHistoryKeepsOnlyTheNewestPicksInMemoryAndInStore) {
  RandomExhaustInt picker(1, 40, ExclusionMode::FixedExcludedElmts, 1, kKey, 30);
  // Thirty picks fill the limit of 30 exactly, so nothing has been dropped yet and the oldest
  // pick, 1, is still at the front.
  for (int value = 1; value <= 30; ++value) picker.AddToPickedList(value);
  ASSERT_EQ(picker.lastPicked.size(), 30u);
  EXPECT_EQ(picker.lastPicked.front(), "1");

  // One pick more pushes out the oldest: 1..30 becomes 2..31, in memory and in the stored text
  // alike.
  picker.AddToPickedList(31);
  ASSERT_EQ(picker.lastPicked.size(), 30u);
  EXPECT_EQ(picker.lastPicked.front(), "2");
  EXPECT_EQ(picker.lastPicked.back(), "31");
  EXPECT_EQ(StoredSettings::GetString(kKey),
            "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31");

  // A second picker on the same key reads what the first one stored. The order has to survive,
  // since the front is the oldest pick and the next to be dropped.
  const RandomExhaustInt nextLaunch(1, 40, ExclusionMode::FixedExcludedElmts, 1, kKey, 30);
  EXPECT_EQ(nextLaunch.lastPicked, picker.lastPicked);
}

TEST_F(RandomExhaustTest, ConfirmedPicksAreStoredAndUnconfirmedOnesAreNot) {
  RandomExhaustString picker({"a", "b", "c"}, 1, kKey, 30);
  picker.Pick(false);
  EXPECT_TRUE(picker.lastPicked.empty());
  // An unconfirmed pick must not even create the key with an empty value.
  EXPECT_FALSE(StoredSettings::HasKey(kKey));

  const std::string confirmed = picker.Pick(true);
  EXPECT_EQ(picker.lastPicked, Strings{confirmed});
  EXPECT_EQ(StoredSettings::GetString(kKey), confirmed);
}

TEST_F(RandomExhaustTest, IdsThatWouldCorruptTheStoredHistoryAreRefused) {
  // The comma separates stored picks, so "a,b" would be read back as two of them, and an empty id
  // would vanish because empty pieces are dropped on loading.
  RandomExhaustString picker({"a,b", "", "c"}, 1, kKey, 30);
  picker.AddToPickedList("c");
  picker.AddToPickedList("a,b");
  picker.AddToPickedList("");
  // The valid "c" went in first, so this also shows that a refused id leaves the earlier history
  // alone in both places.
  EXPECT_EQ(picker.lastPicked, Strings{"c"});
  EXPECT_EQ(StoredSettings::GetString(kKey), "c");
  EXPECT_TRUE(log.Contains(Level::Error, "\"a,b\""));
  EXPECT_TRUE(log.Contains(Level::Error, "empty id"));
}

TEST_F(RandomExhaustTest, APickerWithoutKeyTouchesNoStore) {
  // An empty key turns off storing but not the history: the confirmed pick below still counts in
  // memory.
  RandomExhaustString picker({"a", "b"}, 1, "", 30);
  picker.Pick(true);
  EXPECT_FALSE(picker.persistent());
  EXPECT_EQ(picker.lastPicked.size(), 1u);
  EXPECT_FALSE(StoredSettings::HasKey(""));
  EXPECT_EQ(log.Count("Loaded lastedPicked list"), 0);
}

// ---- First picks ------------------------------------------------------------------

TEST_F(RandomExhaustTest, FirstToPickIsHandedOutInOrderBeforeAnyDraw) {
  // "x" is missing from the list and "b" comes before "a", so the results can only follow the
  // order of the first picks, not that of the list.
  RandomExhaust<std::string> picker({"a", "b", "c", "d", "e"}, 1, kKey, 30, Strings{"x", "b", "a"});
  EXPECT_EQ(picker.Pick(false), "x");
  EXPECT_EQ(picker.Pick(false), "x") << "an unconfirmed pick does not move on";
  EXPECT_EQ(picker.Pick(true), "x") << "the first element need not be in the list";
  EXPECT_EQ(picker.Pick(true), "b");
  EXPECT_EQ(picker.Pick(true), "a");
  // The number in brackets is the zero-based position in the first picks: x is 0, b is 1 and a is
  // 2.
  EXPECT_TRUE(Logged(log, "Pick element: x as firstToPick [0]"));
  EXPECT_TRUE(Logged(log, "Pick element: a as firstToPick [2]"));

  // The earlier first picks have already been logged, so the fourth pick is judged by the count
  // staying the same, not by its being zero.
  const int firstPicksLogged = log.Count("as firstToPick");
  const std::string fourth = picker.Pick(true);
  // The history is now x, b, a. As x is not in the list it takes no part in the exclusion, which
  // leaves c, d and e open.
  EXPECT_TRUE(fourth == "c" || fourth == "d" || fourth == "e") << fourth << " should be a draw away from a and b";
  EXPECT_EQ(log.Count("as firstToPick"), firstPicksLogged);
}

TEST_F(RandomExhaustTest, FirstToPickIsSkippedOnceTheStoredHistoryIsLongEnough) {
  // Two stored picks are as many as the two first picks, so x and y count as already handed out.
  // The same two picks fill the exclusion of 2, which leaves only a and b to draw.
  StoredSettings::SetString(kKey, "c,d");
  RandomExhaust<std::string> picker({"a", "b", "c", "d"}, ExclusionMode::FixedExcludedElmts, 2, kKey, 30,
                                    Strings{"x", "y"});
  const std::string picked = picker.Pick(true);
  EXPECT_TRUE(picked == "a" || picked == "b") << picked;
  EXPECT_EQ(log.Count("as firstToPick"), 0);
}

// ---- Exclusion --------------------------------------------------------------------

struct ExclusionCase {
  ExclusionMode mode;
  int exclusionNumber;
  int listSize;
  int nbToExclude;
};

// With FixedRandomizedElmts the number says how many elements stay open, so 2 of 10 excludes 8.
// With FixedExcludedElmts it says how many are kept out, so 2 of 10 excludes 2. Either result is
// held between 0 and one less than the list size: 0 open of 3 still excludes only 2, 5 excluded of
// 3 becomes 2, and -1 becomes 0.
TEST_F(RandomExhaustTest, NbToExcludeAlwaysLeavesOneElementOpen) {
  const ExclusionCase cases[] = {
      {ExclusionMode::FixedRandomizedElmts, 1, 5, 4},  {ExclusionMode::FixedRandomizedElmts, 2, 10, 8},
      {ExclusionMode::FixedRandomizedElmts, 0, 3, 2},  {ExclusionMode::FixedRandomizedElmts, 5, 3, 0},
      {ExclusionMode::FixedRandomizedElmts, 1, 1, 0},  {ExclusionMode::FixedRandomizedElmts, 1, 0, 0},
      {ExclusionMode::FixedExcludedElmts, 2, 10, 2},   {ExclusionMode::FixedExcludedElmts, 5, 3, 2},
      {ExclusionMode::FixedExcludedElmts, -1, 4, 0},   {ExclusionMode::FixedExcludedElmts, 3, 0, 0},
  };
  for (const ExclusionCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << ", exclusionNumber "
                                      << c.exclusionNumber << ", " << c.listSize << " elements");
    // The range 0..listSize - 1 holds listSize elements. A size of 0 gives the reversed range
    // 0..-1, which makes an empty list.
    const RandomExhaustInt picker(0, c.listSize - 1, c.mode, c.exclusionNumber, "", 30);
    EXPECT_EQ(picker.nbToExclude(), c.nbToExclude);
  }
}

TEST_F(RandomExhaustTest, ExcludingMoreThanTheListLeavesTheOldestPickOpen) {
  RandomExhaustString picker({"a", "b", "c"}, ExclusionMode::FixedExcludedElmts, 5, "", 30);
  picker.lastPicked = {"a", "b", "c"};
  EXPECT_EQ(picker.nbToExclude(), 2);
  // The exclusion runs from the newest pick backwards, the opposite of lastPicked: 5 is cut to 2,
  // which takes c and b and leaves a.
  EXPECT_EQ(picker.excluded(), (Strings{"c", "b"}));
  // With one element open the seed cannot matter. A picker that ignored the exclusion would have
  // to hit "a" by chance eight times running, and the unconfirmed picks keep the history the same
  // for each seed.
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    engine::Random::InitState(seed);
    EXPECT_EQ(picker.Pick(false), "a");
  }
}

// The expected exclusion is written newest first, while lastPicked is written oldest first.
struct ExcludedCase {
  const char* name;
  Strings list;
  Strings lastPicked;
  ExclusionMode mode;
  int exclusionNumber;
  Strings excluded;
};

// The history is read from its newest end until the quota is filled. For b, c, a, a with a quota
// of 2, the first a counts, the second is passed over and c fills the quota, so b stays open. When
// the history runs out first, as with three picks against a quota of 8, the exclusion is simply
// shorter.
TEST_F(RandomExhaustTest, ExcludedHoldsTheNewestDistinctPicksStillInTheList) {
  const Strings ten = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  const ExcludedCase cases[] = {
      {"all ten picked: the two oldest stay open", ten, ten, ExclusionMode::FixedRandomizedElmts, 2,
       {"9", "8", "7", "6", "5", "4", "3", "2"}},
      {"never-picked elements stay open as well", ten, {"3", "4", "5"}, ExclusionMode::FixedRandomizedElmts, 2,
       {"5", "4", "3"}},
      {"a repeated pick counts once", {"a", "b", "c", "d"}, {"b", "c", "a", "a"}, ExclusionMode::FixedExcludedElmts,
       2, {"a", "c"}},
      {"ids no longer in the list do not count", {"a", "b", "d"}, {"a", "b", "c"}, ExclusionMode::FixedExcludedElmts,
       2, {"b", "a"}},
      {"an empty history excludes nothing", {"a", "b"}, {}, ExclusionMode::FixedExcludedElmts, 1, {}},
  };
  for (const ExcludedCase& c : cases) {
    SCOPED_TRACE(c.name);
    RandomExhaustString picker(c.list, c.mode, c.exclusionNumber, "", 30);
    picker.lastPicked = c.lastPicked;
    EXPECT_EQ(picker.excluded(), c.excluded);
  }
}

TEST_F(RandomExhaustTest, RemovingAnElementFreesItsPlaceInTheExclusion) {
  RandomExhaustString picker({"a", "b", "c", "d"}, ExclusionMode::FixedExcludedElmts, 2, "", 30);
  picker.lastPicked = {"a", "b", "c"};
  EXPECT_EQ(picker.excluded(), (Strings{"c", "b"}));
  // The quota stays at 2 for the three elements left. c is now passed over as no longer in the
  // list, so b and then a fill it.
  picker.Remove("c");
  EXPECT_EQ(picker.excluded(), (Strings{"b", "a"}));
  EXPECT_EQ(picker.lastPicked, (Strings{"a", "b", "c"})) << "the list changes, the history does not";
}

TEST_F(RandomExhaustTest, DrawsNeverReturnAnExcludedElement) {
  // Two of the six elements stay open, so up to four are kept out. Sixty confirmed picks also run
  // well past the 30 saved, so the rule is checked after old picks have been dropped too.
  RandomExhaustInt picker(0, 5, ExclusionMode::FixedRandomizedElmts, 2, kKey, 30);
  for (int i = 0; i < 60; ++i) {
    // Has to be read before the pick: a confirmed pick joins the history and would then be in the
    // exclusion itself.
    const std::vector<std::string> keptOut = picker.excluded();
    const int picked = picker.Pick(true);
    EXPECT_EQ(std::ranges::find(keptOut, std::to_string(picked)), keptOut.end()) << "pick " << i;
  }
}

// ---- The list ---------------------------------------------------------------------

TEST_F(RandomExhaustTest, ListEditsChangeTheListOnly) {
  RandomExhaustString picker({"a", "b"}, 1, kKey, 30);
  picker.AddToPickedList("a");
  picker.Add("c");
  picker.AddRange({"d", "e", "f"});
  picker.Remove("b");
  // Removing an element the list does not hold changes nothing.
  picker.Remove("missing");
  EXPECT_EQ(picker.list, (Strings{"a", "c", "d", "e", "f"}));
  // The arguments are an index and a count: two elements from index 1 on are c and d.
  picker.RemoveRange(1, 2);
  EXPECT_EQ(picker.list, (Strings{"a", "e", "f"}));

  // Each pair breaks the bounds of a, e, f in its own way: a negative index, an end at 2 + 2 = 4,
  // a negative count, and an index past the end even though nothing is asked for. Each is refused
  // as a whole and logged once.
  for (const auto& [index, count] : {std::pair{-1, 1}, std::pair{2, 2}, std::pair{0, -1}, std::pair{4, 0}}) {
    picker.RemoveRange(index, count);
    EXPECT_EQ(picker.list, (Strings{"a", "e", "f"})) << "RemoveRange(" << index << ", " << count << ")";
  }
  EXPECT_EQ(log.Count("reaches outside a list of 3 elements"), 4);

  picker.UpdateList({"z"});
  EXPECT_EQ(picker.list, Strings{"z"});
  // "a" has left the list but stays in the history, in memory and in the store.
  EXPECT_EQ(picker.lastPicked, Strings{"a"});
  EXPECT_EQ(StoredSettings::GetString(kKey), "a");
}

TEST_F(RandomExhaustTest, IntRangesIncludeBothEnds) {
  EXPECT_EQ(RandomExhaustInt(3, 6, ExclusionMode::FixedExcludedElmts, 1, "", 30).list, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(RandomExhaustInt(7, 7, ExclusionMode::FixedExcludedElmts, 1, "", 30).list, std::vector<int>{7});
  // A reversed range makes an empty list and an error.
  EXPECT_TRUE(RandomExhaustInt(6, 3, ExclusionMode::FixedExcludedElmts, 1, "", 30).list.empty());
  EXPECT_TRUE(log.Contains(Level::Error, "range 6..3"));
}

TEST_F(RandomExhaustTest, AnEmptyListPicksNothingAndRecordsNothing) {
  RandomExhaustInt picker;
  EXPECT_EQ(picker.maxSizeSaved, 30);
  EXPECT_EQ(picker.exclusionNumber, 1);
  // 0 is the empty value of int, not an element. Even though the pick is confirmed, it must not
  // enter the history as "0".
  EXPECT_EQ(picker.Pick(true), 0);
  EXPECT_TRUE(picker.lastPicked.empty());
  EXPECT_TRUE(log.Contains(Level::Error, "Calling RandomList with a list smaller"));
  EXPECT_EQ(log.Count("Pick element"), 0);
}

// ---- Repeatability and logs -------------------------------------------------------

std::vector<int> SeededPicks(int seed) {
  // The generator is seeded before the picker is built, and the empty key keeps one call's history
  // from reaching the next. Stored picks would change the exclusion, and the same seed could then
  // give other picks.
  engine::Random::InitState(seed);
  RandomExhaustInt picker(0, 19, ExclusionMode::FixedRandomizedElmts, 5, "", 30);
  std::vector<int> picks;
  for (int i = 0; i < 12; ++i) picks.push_back(picker.Pick(true));
  return picks;
}

TEST_F(RandomExhaustTest, TheSameSeedGivesTheSamePicks) {
  EXPECT_EQ(SeededPicks(7), SeededPicks(7));
  // Without this check a generator that ignored its seed would pass.
  EXPECT_NE(SeededPicks(7), SeededPicks(8));
}

TEST_F(RandomExhaustTest, APickSaysWhatItPickedAmongWhatAndWhy) {
  RandomExhaustString picker({"a", "b", "c"}, ExclusionMode::FixedExcludedElmts, 2, "", 30);
  picker.lastPicked = {"a", "b"};
  EXPECT_EQ(picker.Pick(false), "c");
  // c is the only element open, so the whole message can be predicted. The exclusion reads newest
  // first and the history oldest first, and c is absent from LastPicked because the pick was not
  // confirmed.
  EXPECT_TRUE(Logged(log, "Pick element: c \nAmong: { a ; b ; c } \nExcluding: { b ; a } \nLastPicked: { a ; b }\n"))
      << ::testing::PrintToString(log.messages());
}

// ---- Elements known by something else than their text -------------------------------

struct Subject : engine::Object {
  // Gives the text form its "(Subject)" part; Unnamed, which has no such constant, shows its name
  // alone.
  static constexpr std::string_view kTypeName = "Subject";
  explicit Subject(std::string assetName) { name(std::move(assetName)); }
  const std::string& id() const { return name(); }
};

struct Unnamed : engine::Object {
  explicit Unnamed(std::string objectName) { name(std::move(objectName)); }
};

TEST_F(RandomExhaustTest, TextFormsReadAsTheLogsShowThem) {
  const Subject cat("cat");
  const Unnamed rock("rock");
  const auto clip = std::make_shared<const engine::AudioClip>("pop", "sounds/pop.wav");
  EXPECT_EQ(TextForm(-12), "-12");
  EXPECT_EQ(TextForm(std::string("owl")), "owl");
  EXPECT_EQ(TextForm(&cat), "cat (Subject)");
  EXPECT_EQ(TextForm(&rock), "rock");
  // The cast gives the null pointer its element type, as a picker's list of pointers would.
  EXPECT_EQ(TextForm(static_cast<const Subject*>(nullptr)), "null");
  EXPECT_EQ(TextForm(clip), "pop");
  EXPECT_EQ(TextForm(std::shared_ptr<const engine::AudioClip>()), "null");
}

TEST_F(RandomExhaustTest, SubjectsAreRememberedByIdAndLoggedByTextForm) {
  Subject cat("cat"), dog("dog");
  // Takes the list's element, here a pointer, and returns the text that stands for it in the
  // history and the store.
  const auto id = [](Subject* const& subject) { return subject->id(); };
  RandomExhaust<Subject*> picker({&cat, &dog}, ExclusionMode::FixedExcludedElmts, 1, kKey, 30, std::nullopt, id);
  picker.lastPicked = {"cat"};
  EXPECT_EQ(picker.Pick(true), &dog);
  // "cat" was only assigned in memory, yet it is stored too: recording a pick writes the whole
  // history, not just the new entry.
  EXPECT_EQ(StoredSettings::GetString(kKey), "cat,dog");
  EXPECT_TRUE(log.Contains(Level::Info, "Pick element: dog (Subject) \nAmong: { cat (Subject) ; dog (Subject) }"));
}

TEST_F(RandomExhaustTest, SoundsAreRememberedByClipName) {
  const auto pop = std::make_shared<const engine::AudioClip>("pop", "sounds/pop.wav");
  const auto ding = std::make_shared<const engine::AudioClip>("ding", "sounds/ding.wav");
  RandomExhaustAudioClip picker({pop, ding}, ExclusionMode::FixedExcludedElmts, 1, kKey, 30);
  const auto first = picker.Pick(true);
  const auto second = picker.Pick(true);
  // One of the two clips is excluded after the first pick, so the second has to be the other
  // whatever the generator gives.
  EXPECT_NE(first, second);
  EXPECT_EQ(StoredSettings::GetString(kKey), first->name() + "," + second->name());
}

}  // namespace
}  // namespace game
