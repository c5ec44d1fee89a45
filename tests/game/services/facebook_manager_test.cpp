// The social platform hears of an app activation when the game scene starts
// and at every resume, after it has finished initialising — which the
// desktop's platform does on the next frame, never inside the call.
#include "game/services/facebook_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "game/services/sim/next_frame_social.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class FacebookManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([this](engine::Scene&) {
      engine::GameObject& object = engine::GameObject::Create("Services");
      social = &object.AddComponent<sim::NextFrameSocial>();
      object.AddComponent<FacebookManager>().sdk = social;
    });
  }

  sim::NextFrameSocial* social = nullptr;
};

TEST_F(FacebookManagerTest, ActivatesOnceThePlatformHasInitialisedOnTheNextFrame) {
  Step();  // the manager starts and asks the platform to initialise
  EXPECT_FALSE(social->IsInitialized());
  EXPECT_EQ(social->activations(), 0);
  Step();
  EXPECT_TRUE(social->IsInitialized());
  EXPECT_EQ(social->activations(), 1);
  Step(5);
  EXPECT_EQ(social->activations(), 1);
}

TEST_F(FacebookManagerTest, ActivatesAgainAtEveryResumeButNotOnPause) {
  Step(2);
  engine::Runtime::SetApplicationPaused(true);
  EXPECT_EQ(social->activations(), 1);
  engine::Runtime::SetApplicationPaused(false);
  EXPECT_EQ(social->activations(), 2) << "the platform is ready: at once";
  engine::Runtime::SetApplicationPaused(false);
  EXPECT_EQ(social->activations(), 3);
}

TEST_F(FacebookManagerTest, AResumeBeforeThePlatformIsReadyWaitsForItWithTheFirst) {
  Step();
  engine::Runtime::SetApplicationPaused(false);
  EXPECT_EQ(social->activations(), 0) << "nothing inside the call";
  Step();
  EXPECT_EQ(social->activations(), 2) << "both callbacks, once each";
}

}  // namespace
}  // namespace game
