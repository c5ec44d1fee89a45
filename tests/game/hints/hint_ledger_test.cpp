// The hint ladder's prices and purchases: the first hint of the game is
// free, each step then costs its own price, a step bought for a figure is
// kept in the store (through a fresh reopen too) and never charged again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/settings/stored_settings.h"
#include "game/hints/hint_button.h"
#include "game/hints/hint_ledger.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace game::testing {
namespace {

using engine::StoredSettings;
using Payment = HintButton::Payment;

// Three different fixed prices make a charge for the wrong step visible and keep the expected
// numbers independent of the default settings.
HintSettings Prices() {
  HintSettings settings;
  settings.prices = {20, 40, 80};
  return settings;
}

class HintLedgerTest : public engine::testing::EngineTest {};

// ---- The next press's offer -----------------------------------------------------

struct OfferCase {
  const char* name;
  bool freeHintUsed;
  int bought;         // stored for the figure
  int shownThisPlay;  // since the figure last started
  int coins;
  HintButton::Offer expected;
};

// The rows expect a bought step to be replayed free while it has not been shown in this play, and
// otherwise the next step, up to the third. With step 2 bought, nothing shown gives step 2 for
// free, and two shown gives step 3 for sale. A sale uses the free hint first, then coins if they
// cover the price, then a video, whose offer still carries the price.
const OfferCase kOfferCases[] = {
    {"FirstHintOfTheGameIsFree", false, 0, 0, 0, {1, Payment::Free, 0}},
    {"OutlineCostsItsPrice", true, 0, 0, 100, {1, Payment::Coins, 20}},
    {"RingCostsMore", true, 1, 1, 100, {2, Payment::Coins, 40}},
    {"MoveCostsMost", true, 2, 2, 100, {3, Payment::Coins, 80}},
    {"TheExactPriceIsEnough", true, 2, 2, 80, {3, Payment::Coins, 80}},
    {"TooFewCoinsOffersAVideo", true, 2, 2, 79, {3, Payment::Video, 80}},
    {"AfterARestartTheHighestBoughtReplaysFree", true, 2, 0, 0, {2, Payment::Free, 0}},
    {"OnceReplayedTheNextStepIsSold", true, 2, 2, 0, {3, Payment::Video, 80}},
    {"AllBoughtReplaysTheLastForFree", true, 3, 3, 0, {3, Payment::Free, 0}},
    {"AFreeHintLeftPaysTheRingToo", false, 1, 1, 0, {2, Payment::Free, 0}},
};

class HintOfferTest : public HintLedgerTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(HintOfferTest, OffersTheStepAndPaymentTheStoreAndCoinsCallFor) {
  const OfferCase& c = GetParam();
  // Values are written only when they differ from the default, so the other rows also cover a
  // store in which the keys do not exist.
  if (c.freeHintUsed) StoredSettings::SetInt(HintLedger::FREE_HINT_USED_KEY, 1);
  // The key is spelled out instead of built with StepKey, so a change of its format, which would
  // orphan stored purchases, makes these tests fail.
  if (c.bought > 0) StoredSettings::SetInt("HintStep_bird_1", c.bought);
  const HintButton::Offer offer = HintButton::NextOffer("bird_1", c.shownThisPlay, c.coins, Prices());
  EXPECT_EQ(offer.step, c.expected.step);
  EXPECT_EQ(offer.payment, c.expected.payment);
  EXPECT_EQ(offer.price, c.expected.price);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintOfferTest, ::testing::ValuesIn(kOfferCases),
                         [](const auto& c) { return std::string(c.param.name); });

// ---- What the store keeps -------------------------------------------------------

TEST_F(HintLedgerTest, ABoughtStepTakesTheFreeHintAndNeverGoesDown) {
  EXPECT_EQ(HintLedger::Price(Prices(), 1), 0) << "the first hint of the game";
  // Recording step 2 with no step 1 before it is enough to use up the free hint, which is why the
  // price of step 1 then rises from 0 to 20.
  HintLedger::RecordBought("bird_1", 2);
  EXPECT_TRUE(HintLedger::freeHintUsed());
  EXPECT_EQ(HintLedger::Price(Prices(), 1), 20);
  EXPECT_EQ(StoredSettings::GetInt("HintStep_bird_1"), 2);
  HintLedger::RecordBought("bird_1", 1);  // a replay of a lower step records nothing less
  EXPECT_EQ(HintLedger::BoughtStep("bird_1"), 2);
  EXPECT_EQ(HintLedger::BoughtStep("dog_1"), 0) << "each figure keeps its own";
}

TEST_F(HintLedgerTest, ADamagedStoredStepReadsWithinTheLadder) {
  // Both values lie outside the ladder: 9 must read as the top step and -4 as nothing bought, so
  // that no caller gets a step that does not exist.
  StoredSettings::SetInt("HintStep_bird_1", 9);
  StoredSettings::SetInt("HintStep_dog_1", -4);
  EXPECT_EQ(HintLedger::BoughtStep("bird_1"), HintSettings::STEP_COUNT);
  EXPECT_EQ(HintLedger::BoughtStep("dog_1"), 0);
}

TEST_F(HintLedgerTest, PurchasesOutliveAFreshReopenOfTheStore) {
  const engine::testing::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "settings.db";
  StoredSettings::Open(file);
  HintLedger::RecordBought("bird_1", 1);
  HintLedger::RecordBought("snail_2", 3);
  Step();  // the frame commits the changed keys
  // Closing and opening again makes the following reads come from the file and not from values
  // still held in memory.
  StoredSettings::Close();

  StoredSettings::Open(file);
  EXPECT_EQ(HintLedger::BoughtStep("bird_1"), 1);
  EXPECT_EQ(HintLedger::BoughtStep("snail_2"), 3);
  EXPECT_TRUE(HintLedger::freeHintUsed());
  // With no coins and the free hint already used by the purchases above, a free offer can only be
  // the replay of step 1.
  const HintButton::Offer offer = HintButton::NextOffer("bird_1", 0, 0, Prices());
  EXPECT_EQ(offer.payment, Payment::Free) << "the step bought before the relaunch replays without a charge";
  // The store is closed before the temporary folder goes out of scope, so the file is no longer
  // open when its folder is cleaned up.
  StoredSettings::Close();
}

}  // namespace
}  // namespace game::testing
