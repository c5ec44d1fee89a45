// Haptics: impacts are felt (and recorded) only while haptics are on, and
// rumble the device only when one is connected.
#include "engine/haptics/haptics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for a real controller and keeps what it was asked to play. Resetting Haptics does not
// empty its list, so counts run on across a reset.
class FakeController final : public HapticsDevice {
 public:
  bool connected() const override { return plugged; }
  // Does not look at plugged itself, so a rumble sent to an unplugged controller would show up in
  // the list.
  void Play(const Rumble& rumble) override { played.push_back(rumble); }

  bool plugged = true;
  std::vector<Rumble> played;
};

class HapticsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Haptics::device(controller);
  }
  void TearDown() override {
    // Haptics holds the device beyond one test and a reset keeps it, so it has to be taken out by
    // hand.
    Haptics::device(nullptr);
    EngineTest::TearDown();
  }

  std::shared_ptr<FakeController> controller = std::make_shared<FakeController>();
};

TEST_F(HapticsTest, ImpactsRumbleAConnectedControllerAndAreRecorded) {
  Haptics::Impact(HapticImpact::Light);
  Haptics::Impact(HapticImpact::Heavy);
  EXPECT_THAT(Haptics::recorded(), ElementsAre(HapticImpact::Light, HapticImpact::Heavy));
  // Checked against RumbleFor and not against fixed strengths, so tuning the rumbles leaves this
  // test alone.
  EXPECT_THAT(controller->played,
              ElementsAre(Haptics::RumbleFor(HapticImpact::Light), Haptics::RumbleFor(HapticImpact::Heavy)));

  // Unplugged, the player still "feels" it on a phone; the controller gets nothing.
  controller->plugged = false;
  Haptics::Impact(HapticImpact::Medium);
  EXPECT_EQ(Haptics::recorded().size(), 3u);
  EXPECT_EQ(controller->played.size(), 2u);
}

TEST_F(HapticsTest, SwitchedOffNothingIsFeltOrRecorded) {
  Haptics::enabled(false);
  Haptics::Impact(HapticImpact::Heavy);
  EXPECT_THAT(Haptics::recorded(), IsEmpty());
  EXPECT_THAT(controller->played, IsEmpty());

  Haptics::enabled(true);
  Haptics::Impact(HapticImpact::Medium);
  // The heavy impact made while haptics were off is lost, not kept back for later.
  EXPECT_THAT(Haptics::recorded(), ElementsAre(HapticImpact::Medium));
}

TEST_F(HapticsTest, HeavierImpactsRumbleHarderAndLonger) {
  const Rumble light = Haptics::RumbleFor(HapticImpact::Light);
  const Rumble medium = Haptics::RumbleFor(HapticImpact::Medium);
  const Rumble heavy = Haptics::RumbleFor(HapticImpact::Heavy);
  // Strength is taken as the sum of the two frequencies, so one of them may drop between steps as
  // long as the other makes up for it.
  EXPECT_LT(light.lowFrequency + light.highFrequency, medium.lowFrequency + medium.highFrequency);
  EXPECT_LT(medium.lowFrequency + medium.highFrequency, heavy.lowFrequency + heavy.highFrequency);
  EXPECT_LT(light.milliseconds, medium.milliseconds);
  EXPECT_LT(medium.milliseconds, heavy.milliseconds);
  for (const Rumble& rumble : {light, medium, heavy}) {
    EXPECT_GT(rumble.milliseconds, 0);
    // The limit of 1 holds for each motor on its own, hence the larger of the two and not their
    // sum.
    EXPECT_LE(std::max(rumble.lowFrequency, rumble.highFrequency), 1.0f);
  }
}

TEST_F(HapticsTest, AResetForgetsTheRecordAndSwitchesHapticsBackOn) {
  Haptics::Impact(HapticImpact::Light);
  Haptics::enabled(false);
  Haptics::Reset();
  EXPECT_TRUE(Haptics::enabled());
  EXPECT_THAT(Haptics::recorded(), IsEmpty());
  // The platform's device stays.
  Haptics::Impact(HapticImpact::Light);
  // One rumble from before the reset and one from after it.
  EXPECT_EQ(controller->played.size(), 2u);

  // A restarted game (or the next test) begins with haptics on and nothing recorded.
  Haptics::enabled(false);
  Runtime::Reset();
  EXPECT_TRUE(Haptics::enabled());
  EXPECT_THAT(Haptics::recorded(), IsEmpty());
}

}  // namespace
}  // namespace engine
