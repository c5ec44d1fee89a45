// The reward card: which finishes show it, which star it lights, where its
// stars stand, its picture, and when it leaves.
#include "game/stickerbook/polaroid.h"

#include <filesystem>
#include <vector>

#include "engine/animation/animation_asset_loader.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/async_event_extensions.h"
#include "game/ui/interface_building.h"
#include "game/stickerbook/sticker_star.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// KAGEE_SHADOW_SETUP names a file; going up two levels and down into `animations` reaches the
// controller. A setup at `root/setup/x.json` gives `root/animations/polaroid.controller.json`.
const std::filesystem::path kController =
    std::filesystem::path(KAGEE_SHADOW_SETUP).parent_path().parent_path() / "animations" / "polaroid.controller.json";
// Every star is built at this anchor. It differs from all three of the cat's star positions, so a
// test can tell a star the card has moved from one it left alone.
const Vector2 kAuthoredAnchor{0.5f, 0.5f};

// How long the card's appearance takes to each of its key frames, and past its end.
constexpr double kBeforeNewStar = 0.3;
constexpr double kPastAppearance = 1.6;

// Runs the card inside a played game scene. A test first changes the subject if it needs to, then
// calls Start, which stores a level, builds the card and plays into the game; FinishFigure then
// raises the event the card answers, and StepSeconds carries the appearance forward. The pointers
// to the card's parts are filled by BuildCard, so they are null before Start.
class PolaroidTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    ShadowPack& pack = content.AddPack("farm", 0);
    cat = &content.AddSubject(pack, "Cat");
    // Neither the offset nor the scale is neutral, so a card that ignored them would not pass by
    // staying at zero and one.
    cat->pictureOffset = Vector2(12.0f, -8.0f);
    cat->pictureScale = 1.25f;
    cat->starPositions = {Vector2(0.1f, 0.2f), Vector2(0.5f, 0.8f), Vector2(0.9f, 0.2f)};
  }

  // The card of the game: the real state machine over a picture and three
  // stars, each with its burst.
  void BuildCard(int starCount = 3, int burstCount = 3) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& root = CreateElement("Polaroid", canvas.transform());
    engine::AnimationAssetLoader loader;
    auto controller = loader.LoadRuntimeAnimatorController(kController);
    // ASSERT_TRUE returns from BuildCard alone, which is why this helper returns void. The message
    // is evaluated only on failure, so `front()` is not reached with an empty error list.
    ASSERT_TRUE(controller.errors.empty()) << controller.errors.front().file;
    animator = &root.AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(controller.asset);
    polaroid = &root.AddComponent<Polaroid>();
    card = &CreateElement("Card", root.transform());
    polaroid->picture = &card->AddComponent<engine::Image>();
    // The order of this loop matters: star i is later compared with `starPositions[i]` and with
    // entry i of the expected lists.
    for (int i = 0; i < starCount; ++i) {
      GameObject& star = CreateElement("Star", card->transform());
      RectTransform::Of(star).anchorMin(kAuthoredAnchor);
      RectTransform::Of(star).anchorMax(kAuthoredAnchor);
      StickerStar& sticker = star.AddComponent<StickerStar>();
      sticker.locked = &CreateElement("Empty", star.transform());
      sticker.unlocked = &CreateElement("Filled", star.transform());
      polaroid->stars.push_back(&sticker);
    }
    for (int i = 0; i < burstCount; ++i) {
      engine::ParticleSystem& burst = CreateElement("Burst", card->transform()).AddComponent<engine::ParticleSystem>();
      // A burst that started by itself would read as playing in PlayedBursts even though the card
      // had never lit its star.
      burst.playOnAwake = false;
      polaroid->starsParticles.push_back(&burst);
    }
  }

  // The level goes into the settings before the scene is built, so anything that reads it while
  // starting finds it there. The key ends in the name of the subject's picture, `Cat_sticker`, not
  // in the subject's own name.
  void Start(int storedLevel, int starCount = 3, int burstCount = 3) {
    engine::StoredSettings::SetInt("StickerLevel_Cat_sticker", storedLevel);
    BuildScene([&](GameManager&) { BuildCard(starCount, burstCount); });
    PlayUntilInGame();
  }

  // The final zoom-out of the figure: the event the card answers.
  void FinishFigure() { AsyncEventExtensions::Raise(manager->OnAnimationFinished, {}); }

  // Reads the filled half's own active flag, which does not depend on whether the card above it is
  // shown.
  std::vector<bool> FilledStars() const {
    std::vector<bool> filled;
    for (const StickerStar* star : polaroid->stars) filled.push_back(star->unlocked->activeSelf());
    return filled;
  }
  // Takes a snapshot of what is playing now, so a test has to look while a burst is still running.
  std::vector<bool> PlayedBursts() const {
    std::vector<bool> played;
    for (const engine::ParticleSystem* burst : polaroid->starsParticles) played.push_back(burst->isPlaying());
    return played;
  }

  ShadowAnimal* cat = nullptr;
  Polaroid* polaroid = nullptr;
  engine::Animator* animator = nullptr;
  GameObject* card = nullptr;
};

// One stored level and what the card should do with it. The two filled lists are compared only
// when `shown` is true; `bursts` is compared in every case.
struct StoredLevelCase {
  const char* name;
  int storedLevel;
  bool shown;
  std::vector<bool> filledBeforeNewStar;
  std::vector<bool> filledAfter;
  std::vector<bool> bursts;
};

// The star that lights has the stored level as its index. With level 1, star 0 is filled from the
// beginning, then star 1 fills and burst 1 plays. Level 3 would need index 3, which does not
// exist, so no card appears.
const StoredLevelCase kStoredLevels[] = {
    {"NoStarYet", 0, true, {false, false, false}, {true, false, false}, {true, false, false}},
    {"OneStar", 1, true, {true, false, false}, {true, true, false}, {false, true, false}},
    {"TwoStars", 2, true, {true, true, false}, {true, true, true}, {false, false, true}},
    {"EveryStar", 3, false, {false, false, false}, {false, false, false}, {false, false, false}},
};

class PolaroidStoredLevelTest : public PolaroidTest, public ::testing::WithParamInterface<StoredLevelCase> {};

// Looks twice at one appearance: at 0.3 seconds, when only the stars already earned are filled,
// and 1.6 seconds later, at 1.9, when the new one has joined them.
TEST_P(PolaroidStoredLevelTest, ShowsTheStarsEarnedThenLightsTheNextWithItsBurst) {
  const StoredLevelCase& c = GetParam();
  Start(c.storedLevel);
  FinishFigure();
  StepSeconds(kBeforeNewStar);
  EXPECT_EQ(card->activeSelf(), c.shown);
  EXPECT_EQ(polaroid->isShown(), c.shown);
  if (c.shown) {
    // The state machine is given the count before this finish: with level 1 it holds 1 while the
    // second star is about to light.
    EXPECT_EQ(animator->GetInteger(Polaroid::STAR_COUNT), c.storedLevel);
    EXPECT_EQ(FilledStars(), c.filledBeforeNewStar) << "before the new star's key frame";
  }
  StepSeconds(kPastAppearance);
  EXPECT_EQ(card->activeSelf(), c.shown);
  if (c.shown) {
    EXPECT_EQ(FilledStars(), c.filledAfter);
  }
  // Stands outside the `shown` check because a card that stays hidden must not play a burst
  // either.
  EXPECT_EQ(PlayedBursts(), c.bursts);
}

INSTANTIATE_TEST_SUITE_P(Cases, PolaroidStoredLevelTest, ::testing::ValuesIn(kStoredLevels),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(PolaroidTest, FinishesThatEarnNoStickerStarShowNoCard) {
  Start(0);
  // The subject has a single figure at index 0, so index 1 is not its final one.
  manager->currentSubLevel = 1;  // a figure before the subject's last
  FinishFigure();
  StepSeconds(kPastAppearance);
  EXPECT_FALSE(card->activeSelf()) << "not the subject's final figure";

  // The sub-level goes back to 0 first, which leaves the absent picture as the one reason for the
  // second finish to show nothing.
  manager->currentSubLevel = 0;
  manager->currentFigure->picture = nullptr;
  FinishFigure();
  StepSeconds(kPastAppearance);
  EXPECT_FALSE(card->activeSelf()) << "a figure without a picture";
  EXPECT_EQ(PlayedBursts(), (std::vector<bool>{false, false, false})) << "no phantom star";
}

TEST_F(PolaroidTest, EachFigureInitialisationPutsItsPictureOnTheCard) {
  // No finish is raised here: the picture, its offset and its scale are in place as soon as the
  // game has started.
  Start(0);
  EXPECT_EQ(polaroid->picture->sprite, cat->picture);
  EXPECT_EQ(polaroid->pictureRectTransform, &polaroid->picture->rectTransform());
  EXPECT_EQ(polaroid->pictureRectTransform->anchoredPosition(), Vector2(12.0f, -8.0f));
  EXPECT_EQ(polaroid->picture->transform().localScale(), engine::Vector3(1.25f));
}

TEST_F(PolaroidTest, TheStarsStandWhereTheSubjectPlacesThem) {
  Start(0);
  FinishFigure();
  StepSeconds(kBeforeNewStar);
  // Both anchors are checked, since a star stands on a point only when its minimum and maximum
  // coincide.
  for (std::size_t i = 0; i < polaroid->stars.size(); ++i) {
    const RectTransform& star = RectTransform::Of(polaroid->stars[i]->gameObject());
    EXPECT_EQ(star.anchorMin(), cat->starPositions[i]) << "star " << i;
    EXPECT_EQ(star.anchorMax(), cat->starPositions[i]) << "star " << i;
  }
}

TEST_F(PolaroidTest, ShortListsKeepTheCardsOwnPlacesAndSkipWhatIsMissing) {
  // Shortened before Start, so the card meets a subject that places star 0 and says nothing of
  // stars 1 and 2.
  cat->starPositions.resize(1);
  // Level 2 makes star index 2 the new one, while the two bursts have only indices 0 and 1.
  Start(2, /*starCount=*/3, /*burstCount=*/2);
  FinishFigure();
  StepSeconds(kBeforeNewStar + kPastAppearance);
  EXPECT_EQ(RectTransform::Of(polaroid->stars[0]->gameObject()).anchorMin(), cat->starPositions[0]);
  EXPECT_EQ(RectTransform::Of(polaroid->stars[1]->gameObject()).anchorMin(), kAuthoredAnchor);
  EXPECT_EQ(RectTransform::Of(polaroid->stars[2]->gameObject()).anchorMax(), kAuthoredAnchor);
  EXPECT_EQ(FilledStars(), (std::vector<bool>{true, true, true})) << "the third star lights without a burst";
  EXPECT_EQ(PlayedBursts(), (std::vector<bool>{false, false}));
}

TEST_F(PolaroidTest, TheCardLeavesShortlyAfterTheClaimOfTheFinishThatShowedIt) {
  Start(0);
  FinishFigure();
  StepSeconds(kBeforeNewStar + kPastAppearance);
  ASSERT_TRUE(card->activeSelf());
  finishScreen->OnClaim.Raise();
  // Half the delay has passed here; the next step brings the total to one and a half delays plus a
  // second, which leaves time for the leaving animation.
  StepSeconds(Polaroid::DISAPPEAR_DELAY * 0.5);
  EXPECT_TRUE(card->activeSelf()) << "the card waits a moment after the claim";
  StepSeconds(Polaroid::DISAPPEAR_DELAY + 1.0);
  EXPECT_FALSE(card->activeSelf());
  EXPECT_FALSE(polaroid->isShown());
}

TEST_F(PolaroidTest, AClaimWithoutTheCardLeavesTheNextCardUp) {
  Start(3);
  FinishFigure();
  StepSeconds(kPastAppearance);
  finishScreen->OnClaim.Raise();  // a subject with every star: the card stayed hidden
  StepSeconds(1.0);
  // If the flag were left set by this claim, it would wait in the state machine and send the next
  // card away without a claim.
  EXPECT_FALSE(animator->GetBool(Polaroid::DISAPPEAR)) << "nothing to send away";

  // Lowering the stored level in the running game gives the second finish a star to earn, so the
  // same scene can show a card after one that stayed hidden.
  engine::StoredSettings::SetInt("StickerLevel_Cat_sticker", 0);
  FinishFigure();
  StepSeconds(kBeforeNewStar + kPastAppearance);
  EXPECT_TRUE(card->activeSelf()) << "the next card stays until its own claim";
}

}  // namespace
}  // namespace game::testing
