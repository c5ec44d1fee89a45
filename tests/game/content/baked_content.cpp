/*
 * Loads the baked content for tests that play it, and puts fingertips where a solved figure has
 * them. The set-up is read first because its low-resolution size goes to the content loader. Each
 * ASSERT leaves Load at once, so a set-up that failed never reaches the dereferences after it.
 */
#include "tests/game/content/baked_content.h"

#include <gtest/gtest.h>

#include "game/content/content_loader.h"
#include "game/effects/finish_state_behaviours.h"
#include "game/hands/hand_character.h"

namespace game::testing {

void BakedContent::Load() {
  std::vector<engine::DataError> errors;
  RegisterFinishStateBehaviours();  // the shadow animations' states name them
  setup = ShadowSetup::Load(KAGEE_SHADOW_SETUP, errors);
  ASSERT_TRUE(setup) << engine::JoinErrors(errors);
  library.emplace(ContentLoader({setup->lowResWidth, setup->lowResHeight}).Load(KAGEE_BAKED_CONTENT));
  ASSERT_TRUE(library->ok()) << library->report();
  // An empty library would let tests that loop over the figures pass without checking one.
  ASSERT_FALSE(library->figures().empty()) << "nothing was baked into " << KAGEE_BAKED_CONTENT;
}

void PlaceEveryCircleOnTheTarget(Hands& hands, const ShadowFigure& figure) {
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    HandCharacter& hand = *hands.GetHand(side);
    const ArmSetting& arm = figure.figureSetting.GetArmSetting(side);
    for (int f = 0; f < kFingerCount; ++f)
      if (arm.initialSetting.handControl->IsControllable(f)) hand.SetTargetPosition(f, arm.targetPose.GetTarget(f));
  }
}

}  // namespace game::testing
