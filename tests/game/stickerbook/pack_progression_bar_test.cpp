// The pack bar: its value for a level, its markers' places, labels and
// lighting, and the timing of its fill.
#include "game/stickerbook/pack_progression_bar.h"

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/interface_building.h"
#include "game/stickerbook/pack_progression_level.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

// An unusual colour, so a marker that shows it must have taken it from the slider's fill.
constexpr engine::Color kFillColor{1.0f, 0.8f, 0.2f, 1.0f};

// Tests call AddPacks first and Start second, because Start builds the scene from the packs and
// the stored level, then runs a frame. After that they work through `bar` and Markers().
class PackProgressionBarTest : public GameFlowTest {
 protected:
  // Packs needing these stars, in this order; the first has a subject to play.
  void AddPacks(const std::vector<int>& starsToUnlock) {
    for (const int stars : starsToUnlock) {
      ShadowPack& pack = content.AddPack("pack" + std::to_string(stars), stars);
      // The subject goes to the pack that needs no stars, wherever it stands in the list, so a
      // list such as 25, 0, 10 still has something to play.
      if (stars == 0) content.AddSubject(pack, "Cat");
    }
  }

  // The bar over a slider with its fill, and a marker template with every part.
  void BuildBar() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& object = CreateElement("Pack Bar", canvas.transform());
    GameObject& sliderObject = CreateElement("Slider", object.transform());
    engine::Slider& slider = sliderObject.AddComponent<engine::Slider>();
    GameObject& fill = CreateElement("Fill", sliderObject.transform());
    fill.AddComponent<engine::Image>().color = kFillColor;
    slider.fillRect(&engine::RectTransform::Of(fill));

    GameObject& marker = CreateElement("Pack Marker", object.transform());
    PackProgressionLevel& level = marker.AddComponent<PackProgressionLevel>();
    level.dot = &CreateElement("Dot", marker.transform()).AddComponent<engine::Image>();
    level.icon = &CreateElement("Icon", marker.transform()).AddComponent<engine::Image>();
    level.lockImg = &CreateElement("Lock", marker.transform()).AddComponent<engine::Image>();
    level.index = &CreateElement("Index", marker.transform()).AddComponent<engine::Text>();
    level.particles = &CreateElement("Burst", marker.transform()).AddComponent<engine::ParticleSystem>();
    // If the burst played on waking, a playing particle system would not prove that OnBarShow had
    // lit the marker.
    level.particles->playOnAwake = false;
    // The template stays hidden, so the bar must activate the copies it makes from it.
    marker.SetActive(false);

    bar = &object.AddComponent<PackProgressionBar>();
    bar->packTemplate = &level;
  }

  void Start(int currentLevel = 0) {
    engine::StoredSettings::SetInt(GameManager::CURRENT_LEVEL_KEY, currentLevel);
    BuildScene([&](GameManager&) { BuildBar(); });
    Step();
  }

  // The markers the bar made, in the order of its packs.
  std::vector<PackProgressionLevel*> Markers() const {
    std::vector<PackProgressionLevel*> markers;
    // The template is a child of the bar too and has to be left out, or the markers would no
    // longer line up with the bar's packs.
    for (PackProgressionLevel* marker : bar->gameObject().GetComponentsInChildren<PackProgressionLevel>())
      if (marker != bar->packTemplate) markers.push_back(marker);
    return markers;
  }

  PackProgressionBar* bar = nullptr;
};

struct LevelValue {
  int level;
  float value;
};

TEST_F(PackProgressionBarTest, TheValueOfALevelLiesBetweenTheMarkersOfThePacksItStandsBetween) {
  AddPacks({0, 10, 25});
  Start();
  // Three packs put their markers at 0, 0.5 and 1. Level 5 is halfway to 10, giving 0.25; level 20
  // is 10 of the 15 levels from 10 to 25, giving (1 + 2/3) / 2 = 0.8333. Beyond the last pack the
  // value stays at 1.
  const LevelValue cases[] = {{0, 0.0f}, {5, 0.25f}, {10, 0.5f}, {20, 0.8333333f}, {25, 1.0f}, {40, 1.0f}};
  for (const LevelValue& c : cases) EXPECT_FLOAT_EQ(bar->GetValueForLevel(c.level), c.value) << "level " << c.level;
}

TEST_F(PackProgressionBarTest, PacksListedOutOfOrderStandInTheOrderOfTheStarsTheyNeed) {
  AddPacks({25, 0, 10});
  Start();
  EXPECT_FLOAT_EQ(bar->GetValueForLevel(5), 0.25f);
  EXPECT_FLOAT_EQ(bar->GetValueForLevel(20), 0.8333333f);
  std::vector<int> barOrder;
  for (const ShadowPack* pack : bar->packs) barOrder.push_back(pack->starsToUnlock);
  EXPECT_EQ(barOrder, (std::vector<int>{0, 10, 25}));
  // The bar sorts a list of its own, so the order in which the manager keeps its packs does not
  // change.
  EXPECT_EQ(manager->packs.front()->starsToUnlock, 25) << "the manager's own list is left as authored";
}

TEST_F(PackProgressionBarTest, ALevelBelowTheFirstPackIsAtTheStart) {
  AddPacks({0, 10});
  // Raised only after AddPacks, which gives a subject to a pack at 0 stars. Level 1 now lies below
  // the first threshold, and carrying the line on backwards would give (1 - 3) / (10 - 3), a
  // negative value.
  content.packs().front()->starsToUnlock = 3;
  Start();
  EXPECT_EQ(bar->GetValueForLevel(1), 0.0f);
}

TEST_F(PackProgressionBarTest, WithFewerThanTwoPacksTheBarStaysAtTheStart) {
  AddPacks({0});
  Start();
  for (const int level : {0, 5, 40}) EXPECT_EQ(bar->GetValueForLevel(level), 0.0f) << "level " << level;
  // A lone pack has no neighbour to measure against: its index over the count minus one would be 0
  // / 0, so this case needs an answer of its own.
  EXPECT_EQ(bar->PosFromPackIndex(0), 0.0f);
  ASSERT_EQ(Markers().size(), 1u);
  EXPECT_EQ(Markers()[0]->rectTransform->anchorMin().x, 0.0f);
}

TEST_F(PackProgressionBarTest, EachPackHasAMarkerAtItsPlaceShowingTheLevelAtWhichItOpens) {
  AddPacks({0, 10, 25});
  Start();
  const std::vector<PackProgressionLevel*> markers = Markers();
  ASSERT_EQ(markers.size(), 3u);
  const float places[] = {0.0f, 0.5f, 1.0f};
  // Stored levels count from 0 and labels from 1, so a pack that needs 10 stars shows 11.
  const char* labels[] = {"1", "11", "26"};
  for (std::size_t i = 0; i < markers.size(); ++i) {
    EXPECT_TRUE(markers[i]->gameObject().activeSelf());
    // Equal minimum and maximum anchors pin the marker to one point, at its share of the parent's
    // width and half its height.
    EXPECT_EQ(markers[i]->rectTransform->anchorMin(), engine::Vector2(places[i], 0.5f));
    EXPECT_EQ(markers[i]->rectTransform->anchorMax(), engine::Vector2(places[i], 0.5f));
    EXPECT_EQ(markers[i]->index->text, labels[i]);
    EXPECT_EQ(markers[i]->icon->sprite, bar->packs[i]->packIcon);
    EXPECT_EQ(markers[i]->validatedColor, kFillColor);
  }
}

TEST_F(PackProgressionBarTest, StartsTransparentAtThePlayersLevel) {
  AddPacks({0, 10});
  Start(5);
  EXPECT_EQ(bar->canvasGroup->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(bar->gameObject()).pivot().x, 0.5f) << "the pivot follows the value";
  const std::vector<PackProgressionLevel*> markers = Markers();
  // The value 0.5 lies past the marker at 0 and short of the one at 1. The first therefore looks
  // passed, with the fill's colour and no lock, while its `validated` flag stays false.
  EXPECT_EQ(markers[0]->dot->color, kFillColor) << "passed";
  EXPECT_FALSE(markers[0]->lockImg->enabled());
  EXPECT_TRUE(markers[1]->lockImg->enabled()) << "still ahead";
  EXPECT_FALSE(markers[0]->validated) << "only OnBarShow lights a marker for good";
}

TEST_F(PackProgressionBarTest, OnBarShowLightsTheMarkerAtItsValueOnce) {
  AddPacks({0, 10, 25});
  Start();
  PackProgressionLevel& second = *Markers()[1];
  bar->OnBarShow.Raise(0.4f);
  EXPECT_FALSE(second.validated) << "no marker stands at 0.4";

  bar->OnBarShow.Raise(0.5f);
  EXPECT_TRUE(second.validated);
  EXPECT_TRUE(second.particles->isPlaying());
  EXPECT_FALSE(second.lockImg->enabled());
  EXPECT_EQ(second.icon->color, kFillColor);
  EXPECT_EQ(second.index->color, kFillColor);

  // Undoes two visible effects of the lighting by hand, so a second lighting would show.
  // SetValue(0.75) then moves the fill past this marker, which would recolour an unlit one.
  second.particles->Stop();
  second.dot->color = engine::Color::black;
  bar->OnBarShow.Raise(0.5f);
  bar->SetValue(0.75f);
  EXPECT_FALSE(second.particles->isPlaying()) << "lit once";
  EXPECT_EQ(second.dot->color, engine::Color::black) << "a lit marker never changes again";
}

TEST_F(PackProgressionBarTest, AMarkerAtTheFillsEndSwellsAndOnePassedTakesTheFillsColour) {
  AddPacks({0, 10});
  Start();
  PackProgressionLevel& second = *Markers()[1];
  bar->SetValue(1.0f);
  // Waits a little beyond the swelling so that the scale has settled on its final value. The fill
  // ends exactly on the marker, which enlarges it but leaves its lock in place.
  StepSeconds(PackProgressionLevel::REACHED_SCALE_DURATION + 0.05);
  EXPECT_EQ(second.dot->transform().localScale(), engine::Vector3(PackProgressionLevel::REACHED_SCALE));
  EXPECT_EQ(second.icon->transform().localScale(), engine::Vector3(PackProgressionLevel::REACHED_SCALE));
  EXPECT_TRUE(second.lockImg->enabled()) << "reached, not passed";
}

struct UnlockCase {
  int currentLevel;
  bool unlocking;
};

class PackProgressionBarUnlockTest : public PackProgressionBarTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(PackProgressionBarUnlockTest, OnlyTheLevelJustBeforeAPacksThresholdOpensIt) {
  AddPacks({0, 10});
  Start(GetParam().currentLevel);
  // Finishing level 9 brings the player to 10, the second pack's threshold. From 8 the next level
  // is still short of it, and at 10 the pack is already open.
  EXPECT_EQ(bar->IsUnlockingNewPack(), GetParam().unlocking);
}

INSTANTIATE_TEST_SUITE_P(Levels, PackProgressionBarUnlockTest,
                         ::testing::Values(UnlockCase{9, true}, UnlockCase{8, false}, UnlockCase{10, false}),
                         [](const auto& instance) { return "Level" + std::to_string(instance.param.currentLevel); });

struct ProgressCase {
  const char* name;
  int currentLevel;
  float from;
  float to;
  // Seconds from the start of UpdateProgress to its end, with the fill included.
  double lasts;
};

class PackProgressionBarProgressTest : public PackProgressionBarTest,
                                       public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(PackProgressionBarProgressTest, FillsTowardTheLevelBeingFinishedThenHolds) {
  const ProgressCase& c = GetParam();
  AddPacks({0, 10});
  Start(c.currentLevel);
  EXPECT_FLOAT_EQ(bar->GetValue(), c.from);
  bool ended = false;
  // The bar and the flag are passed as parameters, not captured: a coroutine keeps its parameters
  // in its own frame, while captures would vanish with the temporary lambda at the end of this
  // statement.
  bar->StartCoroutine([](PackProgressionBar& b, bool& done) -> engine::Routine {
    co_await b.UpdateProgress();
    done = true;
  }(*bar, ended));
  StepSeconds(PackProgressionBar::FILL_DURATION * 0.5);
  EXPECT_GT(bar->GetValue(), c.from);
  EXPECT_LT(bar->GetValue(), c.to);
  StepSeconds(PackProgressionBar::FILL_DURATION * 0.5 + 0.05);
  EXPECT_FLOAT_EQ(bar->GetValue(), c.to);
  // The steps so far add up to the fill plus 0.05 seconds, so this one stops 0.05 before `lasts`
  // and the next ends 0.05 after it. The routine must finish between the two.
  StepSeconds(c.lasts - PackProgressionBar::FILL_DURATION - 0.1);
  EXPECT_FALSE(ended);
  StepSeconds(0.1);
  EXPECT_TRUE(ended);
}

// Finishing level 4 of 10 moves the value from 0.4 to 0.5. Finishing level 9 reaches the second
// pack at 1.0, and the routine then also waits for NEW_PACK_HOLD.
const ProgressCase kProgress[] = {
    {"WithinAPack", 4, 0.4f, 0.5f, PackProgressionBar::PROGRESS_HOLD},
    {"OpeningAPack", 9, 0.9f, 1.0f, PackProgressionBar::PROGRESS_HOLD + PackProgressionBar::NEW_PACK_HOLD},
};

INSTANTIATE_TEST_SUITE_P(Cases, PackProgressionBarProgressTest, ::testing::ValuesIn(kProgress),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace game::testing
