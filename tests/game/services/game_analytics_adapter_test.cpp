// The analytics adapter's rules: how a design event's parts make the
// service's event id, which service status each progression event is, and
// how a score is fitted into the service's 32 bits.
#include "game/services/game_analytics_adapter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/game/services/recording_analytics_sdk.h"

namespace game {
namespace {

using Status = AnalyticsSdk::ProgressionStatus;

// Tables of inputs go through the adapter's static conversions for the event id, the status and
// the score, which need neither a service nor a scene. The last test then sends events through a
// whole adapter into a recording service, where the same conversions show up together in the
// recorded lines.
struct IdCase {
  const char* name;
  std::string category, action, label;
  std::string id;
};

TEST(GameAnalyticsAdapterTest, JoinsTheNonEmptyPartsOfADesignEventWithColons) {
  // A colon goes only between parts that have text: "Button", "" and "Farm" give "Button:Farm",
  // not "Button::Farm". Parts are not escaped, so a colon inside one looks like a further segment.
  const std::vector<IdCase> cases = {
      {"all three", "Button", "PlayPack", "Farm", "Button:PlayPack:Farm"},
      {"no label", "AB_BG", "Colors", "", "AB_BG:Colors"},
      {"no action: no empty segment", "Button", "", "Farm", "Button:Farm"},
      {"category only", "Tutorial", "", "", "Tutorial"},
      {"no category", "", "PlayPack", "Farm", "PlayPack:Farm"},
      {"nothing at all", "", "", "", ""},
      {"colons inside a part stay", "AB_BG", "a:b", "", "AB_BG:a:b"},
  };
  for (const IdCase& c : cases)
    EXPECT_EQ(GameAnalyticsAdapter::DesignEventId(c.category, c.action, c.label), c.id) << c.name;
}

TEST(GameAnalyticsAdapterTest, MapsEachProgressionEventOntoTheServicesStatusAndAnyOtherOntoUndefined) {
  // The casts 3 and -1 make values that are none of the three events, which must end in the
  // fallback and not in a neighbouring status.
  const std::vector<std::pair<ProgressionEvent, Status>> cases = {
      {ProgressionEvent::Start, Status::Start},
      {ProgressionEvent::Complete, Status::Complete},
      {ProgressionEvent::Fail, Status::Fail},
      {static_cast<ProgressionEvent>(3), Status::Undefined},
      {static_cast<ProgressionEvent>(-1), Status::Undefined},
  };
  for (const auto& [event, status] : cases)
    EXPECT_EQ(GameAnalyticsAdapter::StatusOf(event), status) << static_cast<int>(event);
  // The numbers are pinned as well as the names, because the recorded lines show a status as its
  // number: "progression 2" is a Complete.
  EXPECT_EQ(static_cast<int>(Status::Undefined), 0);
  EXPECT_EQ(static_cast<int>(Status::Start), 1);
  EXPECT_EQ(static_cast<int>(Status::Complete), 2);
  EXPECT_EQ(static_cast<int>(Status::Fail), 3);
}

TEST(GameAnalyticsAdapterTest, CutsTheScoreToItsLow32Bits) {
  // The score is cut, not clamped. 2^31 sets only the 32-bit sign bit and becomes the minimum;
  // 2^32 + 7 loses its high bit and leaves 7; the 64-bit maximum has 32 low ones, which read as
  // -1; the 64-bit minimum has only zeros there.
  const std::vector<std::pair<std::int64_t, std::int32_t>> cases = {
      {0, 0},
      {1234, 1234},
      {-5, -5},
      {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
      {std::int64_t{1} << 31, std::numeric_limits<std::int32_t>::min()},
      {(std::int64_t{1} << 32) + 7, 7},
      {std::numeric_limits<std::int64_t>::max(), -1},
      {std::numeric_limits<std::int64_t>::min(), 0},
  };
  for (const auto& [score, sent] : cases) EXPECT_EQ(GameAnalyticsAdapter::ScoreOf(score), sent) << score;
}

TEST(GameAnalyticsAdapterTest, SendsEventsToItsServiceWithTheFloatValueAndTheStringsUnchanged) {
  testing::RecordingAnalyticsSdk sdk;
  GameAnalyticsAdapter adapter;
  adapter.sdk = &sdk;
  adapter.Initialize();
  adapter.LogDesignEvent("AB_BG", "Colors", "", 3);
  // The absent third part is recorded as null, and 2^32 + 9 arrives as 9.
  adapter.LogProgressionEvent(ProgressionEvent::Complete, "Level-001", "SubLevel-2", std::nullopt,
                              (std::int64_t{1} << 32) + 9);
  // Unlike an empty part of a design event, an empty progression part is passed on as it is, hence
  // the two spaces in "Level-002  third".
  adapter.LogProgressionEvent(ProgressionEvent::Start, "Level-002", "", std::string("third"), 0);
  EXPECT_EQ(sdk.calls, (std::vector<std::string>{
                           "initialize",
                           "design AB_BG:Colors 3",
                           "progression 2 Level-001 SubLevel-2 null 9",
                           "progression 1 Level-002  third 0",
                       }));
}

}  // namespace
}  // namespace game
