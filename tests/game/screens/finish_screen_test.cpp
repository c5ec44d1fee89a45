// The reward screen: it fades in with the amount, takes one claim once it
// has faded in, pays the coins five at a time with a tick each, raises
// OnClaim, fades out and only then hands control back.
#include "game/screens/finish_screen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/haptics/haptics.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/persistence/stats_manager.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::HapticImpact;

// Builds a reward screen without the rest of the game and follows a reward from ShowScreen through
// the claim and the payment to the callback. SetUp wires the parts and counts OnClaim, while Show
// passes a callback with a counter of its own, so the tests can tell the claim from the return of
// control. Time moves through StepSeconds, largely in terms of the screen's own constants. The
// sounds are short constant samples, enough for the audio source to be playing right after a
// claim.
std::shared_ptr<const engine::AudioClip> Tick(const std::string& name) {
  engine::PcmSound sound;
  sound.samples = std::vector<std::int16_t>(4410, 1000);  // a tenth of a second
  return std::make_shared<const engine::AudioClip>(name, std::move(sound));
}

class FinishScreenTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([&](engine::Scene&) {
      stats = &engine::GameObject::Create("Stats").AddComponent<StatsManager>();
      amountLabel = &engine::GameObject::Create("Amount").AddComponent<engine::Text>();
      mask = &engine::GameObject::Create("Mask").AddComponent<engine::Image>();
      // Three different channels and a full alpha, so a test can see that the screen clears the
      // alpha and leaves the colour as it was.
      mask->color = engine::Color{0.1f, 0.2f, 0.3f, 1.0f};
      explosion = &engine::GameObject::Create("CoinExplosion").AddComponent<engine::ParticleSystem>();
      // Not playing by itself, so isPlaying() after a claim proves that the claim started the
      // burst.
      explosion->playOnAwake = false;
      explosion->loop = false;
      explosion->bursts = {{0.0f, 30}};
      screen = &engine::GameObject::Create("FinishScreen").AddComponent<FinishScreen>();
      // The canvas group and the audio source are left out on purpose: the screen has to provide
      // them itself, which the first test checks.
      screen->amountLbl = amountLabel;
      screen->coinExplosion = explosion;
      screen->maskImg = mask;
      screen->coinExplosionSnd = Tick("explosion");
      screen->coinSnd = Tick("coin");
    });
    // Payments are measured against this balance, so the tests do not depend on how many coins a
    // player starts with.
    startCoins = stats->currency();
    screen->OnClaim.Subscribe([this] { ++claims; });
  }

  void Show(int amount) {
    screen->ShowScreen(amount, [this] { ++callbacks; });
  }
  // Shows the reward and waits for the fade-in to end.
  void ShowAndWait(int amount) {
    Show(amount);
    StepSeconds(FinishScreen::SHOW_DELAY + FinishScreen::SHOW_DURATION + 0.05);
    ASSERT_TRUE(screen->IsClaimable());
  }
  int CoinsPaid() const { return stats->currency() - startCoins; }
  int MediumImpacts() const {
    int count = 0;
    // Other impact strengths are skipped, so the count equals the number of payment steps.
    for (const HapticImpact impact : engine::Haptics::recorded()) count += impact == HapticImpact::Medium ? 1 : 0;
    return count;
  }
  engine::CanvasGroup& group() const { return *screen->canvasGroup; }

  StatsManager* stats = nullptr;
  engine::Text* amountLabel = nullptr;
  engine::Image* mask = nullptr;
  engine::ParticleSystem* explosion = nullptr;
  FinishScreen* screen = nullptr;
  int startCoins = 0;
  int claims = 0;
  int callbacks = 0;
};

TEST_F(FinishScreenTest, IsCreatedHiddenAndLetsTouchesThrough) {
  EXPECT_EQ(FinishScreen::instance(), screen);
  ASSERT_NE(screen->canvasGroup, nullptr);
  ASSERT_NE(screen->audioSource, nullptr) << "added when the object has none";
  EXPECT_FLOAT_EQ(group().alpha(), 0.0f);
  EXPECT_FALSE(group().interactable);
  EXPECT_FALSE(group().blocksRaycasts);
  EXPECT_EQ(mask->color, (engine::Color{0.1f, 0.2f, 0.3f, 0.0f})) << "only the mask's alpha changes";
}

TEST_F(FinishScreenTest, FadesInAfterADelayAndOnlyThenTakesTouches) {
  Show(50);
  EXPECT_EQ(amountLabel->text, "50");
  StepSeconds(FinishScreen::SHOW_DELAY - 0.05);
  EXPECT_FLOAT_EQ(group().alpha(), 0.0f) << "still waiting";

  // This ends 0.25 s into the fade and the next 0.3 s step ends 0.55 s into it, so the checks hold
  // as long as SHOW_DURATION lies between the two.
  StepSeconds(0.3);
  EXPECT_GT(group().alpha(), 0.0f);
  EXPECT_LT(group().alpha(), 1.0f);
  EXPECT_FALSE(group().interactable) << "not before the fade-in ends";
  // Called directly, past the button, so the screen itself has to refuse the claim and not rely on
  // the group being locked.
  screen->Claim();
  Step();
  EXPECT_EQ(claims, 0) << "a claim during the fade-in is ignored, as the locked button would";

  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(group().alpha(), 1.0f);
  EXPECT_TRUE(group().interactable);
  EXPECT_TRUE(group().blocksRaycasts);
  EXPECT_TRUE(screen->IsClaimable());

  // The mask fades over a duration of its own, so it gets more time after the group has already
  // reached full alpha.
  StepSeconds(FinishScreen::MASK_SHOW_DURATION);
  EXPECT_FLOAT_EQ(screen->maskAlpha(), FinishScreen::MASK_SHOWN_ALPHA);
  EXPECT_FLOAT_EQ(mask->color.r, 0.1f);
}

TEST_F(FinishScreenTest, TheClaimPaysFiveCoinsPerStepAfterTheBurstThenFadesOutAndCallsBack) {
  ShowAndWait(37);
  // Integer division by the step of five: 37 / 5 = 7, with 2 left over. The label still shows the
  // full 37.
  EXPECT_EQ(screen->nbCoins, 7);
  EXPECT_EQ(amountLabel->text, "37");

  screen->Claim();
  EXPECT_FALSE(group().interactable) << "locked at once";
  EXPECT_FALSE(group().blocksRaycasts);
  EXPECT_EQ(claims, 1) << "OnClaim is raised with the burst";
  EXPECT_TRUE(explosion->isPlaying());
  EXPECT_FLOAT_EQ(explosion->duration(), 0.07f) << "a hundredth of a second per step";
  EXPECT_TRUE(screen->audioSource->isPlaying()) << "the burst sounds";
  // OnClaim has been raised by now, so a listener that reads the balance inside that event still
  // sees the amount from before the payment.
  EXPECT_EQ(CoinsPaid(), 0);

  StepSeconds(FinishScreen::PAY_DELAY - 0.05);
  EXPECT_EQ(CoinsPaid(), 0) << "the coins wait for the burst";
  StepSeconds(0.1);
  EXPECT_GT(CoinsPaid(), 0);
  // How many steps fit into the first 0.05 s depends on the frames, so the check asks for whole
  // steps and not for a fixed number.
  EXPECT_EQ(CoinsPaid() % FinishScreen::COIN_PRICE, 0);
  EXPECT_EQ(stats->displayedCurrency(), stats->currency()) << "the displayed coins follow";

  // Now 0.25 s past the pay delay: time for all seven steps, but too early for the fade-out that
  // follows them to have ended.
  StepSeconds(0.2);
  EXPECT_EQ(CoinsPaid(), 35) << "37 pays 7 steps; the remainder of 2 is not paid";
  EXPECT_EQ(MediumImpacts(), 7) << "one medium tick per step";
  EXPECT_EQ(callbacks, 0) << "not before the screen has faded out";

  StepSeconds(FinishScreen::HIDE_DURATION);
  EXPECT_FLOAT_EQ(group().alpha(), 0.0f);
  EXPECT_EQ(callbacks, 1);
  StepSeconds(FinishScreen::MASK_HIDE_DURATION);
  EXPECT_FLOAT_EQ(screen->maskAlpha(), 0.0f);
  // Checked again at the very end, so a late extra step or a second claim would show.
  EXPECT_EQ(CoinsPaid(), 35);
  EXPECT_EQ(claims, 1);
}

// `paid` is the amount rounded down to a multiple of five, so 37 gives 35 and 4 gives 0.
struct RewardCase {
  const char* name;
  int amount;
  int paid;
};

class FinishScreenRewardTest : public FinishScreenTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(FinishScreenRewardTest, PaysWholeStepsAndAlwaysClaimsAndCallsBack) {
  const RewardCase& c = GetParam();
  ShowAndWait(c.amount);
  EXPECT_EQ(amountLabel->text, std::to_string(c.amount));
  screen->Claim();
  EXPECT_TRUE(explosion->isPlaying()) << "the coins burst, even when none are paid";
  // The division is done in integers before the cast: 120 gives 24 steps and 0.24 s, while 4 gives
  // no step and a duration of 0.
  EXPECT_FLOAT_EQ(explosion->duration(), static_cast<float>(c.paid / FinishScreen::COIN_PRICE) / 100.0f);
  StepSeconds(3.0);
  EXPECT_EQ(CoinsPaid(), c.paid);
  EXPECT_EQ(MediumImpacts(), c.paid / FinishScreen::COIN_PRICE);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(callbacks, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishScreenRewardTest,
                         ::testing::Values(RewardCase{"FirstStar", 50, 50}, RewardCase{"WithSnaps", 120, 120},
                                           RewardCase{"Remainder", 37, 35}, RewardCase{"BelowOneStep", 4, 0},
                                           RewardCase{"Nothing", 0, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(FinishScreenTest, ARewardIsClaimedOnce) {
  ShowAndWait(50);
  screen->Claim();
  // No frame passes between these two calls, so the lock has to be set inside Claim itself and not
  // in a later update.
  screen->Claim();
  StepSeconds(1.0);
  screen->Claim();  // while it fades out
  StepSeconds(2.0);
  screen->Claim();  // hidden again
  StepSeconds(2.0);
  EXPECT_EQ(CoinsPaid(), 50);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(FinishScreenTest, TheNextRewardIsShownAndClaimedAfresh) {
  ShowAndWait(50);
  screen->Claim();
  StepSeconds(2.0);
  ShowAndWait(100);
  EXPECT_EQ(amountLabel->text, "100");
  screen->Claim();
  StepSeconds(2.0);
  // The counters run on across both rewards: 50 + 100 coins, two claims and two callbacks. A step
  // count left over from the first reward would give another sum.
  EXPECT_EQ(CoinsPaid(), 150);
  EXPECT_EQ(claims, 2);
  EXPECT_EQ(callbacks, 2);
}

TEST_F(FinishScreenTest, ANegativeRewardIsReportedAndPaysNothing) {
  // ShowAndWait also asserts that the screen can be claimed, so a negative amount still has to
  // fade in and accept a claim.
  ShowAndWait(-20);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "-20 coins is negative"));
  screen->Claim();
  StepSeconds(2.0);
  EXPECT_EQ(CoinsPaid(), 0);
  EXPECT_EQ(callbacks, 1) << "the game still moves on";
}

}  // namespace
}  // namespace game::testing
