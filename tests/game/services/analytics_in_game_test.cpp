// Analytics in the real game: a figure played from start to finish is one
// progression start and one complete in analytics.jsonl, beside the player's
// settings; every line stays one JSON object whatever the names sent hold;
// the attribution service connects once and its key never reaches the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/json_reader.h"
#include "engine/settings/stored_settings.h"
#include "game/scenes/autoplay_bot.h"
#include "game/screens/finish_screen.h"
#include "game/services/analytics_manager.h"
#include "game/services/sim/json_lines_analytics.h"
#include "tests/game/scenes/real_scene_fixture.h"

namespace game::scenes::testing {
namespace {

using engine::FieldPresence;

struct Event {
  std::string event;
  std::string detail;  // the status of a progression, the id of a design event
  std::string progression01;
  std::string progression02;
};

class AnalyticsInGameTest : public RealSceneTest {
 protected:
  void SetUp() override {
    addToGameScene = [] { AutoplayBot::Create(1); };
    RealSceneTest::SetUp();
  }

  static fs::path AnalyticsFile() {
    return engine::StoredSettings::file().parent_path() / sim::JsonLinesAnalytics::FILE_NAME;
  }

  // Every line of the file, each of which must be one JSON object.
  static std::vector<Event> EventsWritten() {
    std::ifstream stream(AnalyticsFile());
    std::vector<Event> events;
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
      ++number;
      std::vector<engine::DataError> errors;
      const auto json = engine::JsonReader::Parse(line, "line " + std::to_string(number), errors);
      EXPECT_TRUE(json && errors.empty()) << line;
      if (!json) continue;
      Event event;
      event.event = json->ReadString("event", FieldPresence::Required).value_or("");
      if (event.event == "progression") {
        event.detail = json->ReadString("status", FieldPresence::Required).value_or("");
        event.progression01 = json->ReadString("progression01", FieldPresence::Required).value_or("");
        event.progression02 = json->ReadString("progression02", FieldPresence::Required).value_or("");
      } else {
        event.detail = json->ReadString("id", FieldPresence::Required).value_or("");
      }
      events.push_back(event);
    }
    return events;
  }

  static int Count(const std::vector<Event>& events, const std::string& status) {
    int count = 0;
    for (const Event& event : events) count += event.event == "progression" && event.detail == status ? 1 : 0;
    return count;
  }
};

TEST_F(AnalyticsInGameTest, OneFigurePlayedIsOneProgressionStartAndOneComplete) {
  ASSERT_TRUE(StepHearingUntil([] { return FinishScreen::instance() != nullptr; }));
  ASSERT_TRUE(StepHearingUntil([] { return FinishScreen::instance()->IsClaimable(); }))
      << "the bot never finished its figure";
  std::vector<Event> events = EventsWritten();
  EXPECT_EQ(Count(events, "start"), 1);
  EXPECT_EQ(Count(events, "complete"), 1);
  // Beside them only the A/B tests' assignments, as design events.
  std::erase_if(events, [](const Event& e) { return e.event == "design" && e.detail.rfind("AB_", 0) == 0; });
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].progression01, "Level-001");
  EXPECT_EQ(events[1].progression01, "Level-001");
  EXPECT_EQ(events[0].progression02, events[1].progression02);
  EXPECT_EQ(events[0].progression02.rfind("SubLevel-", 0), 0u) << events[0].progression02;
}

TEST_F(AnalyticsInGameTest, ANameHoldingAQuoteAndANewlineStaysOneJsonObjectOnOneLine) {
  ASSERT_TRUE(StepHearingUntil([] { return AnalyticsManager::instance() != nullptr; }));
  const std::string name = "The \"Big\" Farm\nand\\its barn";
  AnalyticsManager::LogDesignEvent("Button", "PlayPack", name, 0);
  const std::vector<Event> events = EventsWritten();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().event, "design");
  EXPECT_EQ(events.back().detail, "Button:PlayPack:" + name);
}

TEST_F(AnalyticsInGameTest, TheAttributionServiceConnectsOnceAndItsKeyNeverReachesTheLog) {
  StepHearingSeconds(1.0);
  EXPECT_EQ(log.Count("Attribution: connect, user opted in"), 1);
  const std::string& key = assets->settings.attributionApiKey;
  ASSERT_EQ(key.size(), 32u);
  // Not even a piece of it: no six characters of it in a row.
  for (const std::string& line : log.messages())
    for (std::size_t at = 0; at + 6 <= key.size(); ++at)
      EXPECT_EQ(line.find(key.substr(at, 6)), std::string::npos) << line;
}

}  // namespace
}  // namespace game::scenes::testing
