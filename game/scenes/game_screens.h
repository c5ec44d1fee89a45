// The screens of the scene "Game", over everything else on its canvas:
//
//   Home            HomeScreen on a CanvasGroup: the title and a hint, shown
//                   at the very first level until a circle is touched
//   New Category    FinalLevelIntro with its Animator (new_category_banner:
//                   the trigger "FinalLevelStarted")
//   └ Card          the banner: the pack's icon and "New category:" with its name
//   Finish          FinishScreen, on its CanvasGroup and AudioSource
//   ├ Mask          the full-screen dimming (maskImg)
//   ├ Panel         "Well done!", a coin and the reward (amountLbl), the Claim
//   │               button, and the coins' burst (coinExplosion) over them
//   └ Pack Bar      the road from pack to pack under the panel (reward_card.h)
//   Polaroid        the reward card over it all, above the panel (reward_card.h)
#pragma once

namespace engine {
class Transform;
}

namespace game::scenes {

class GameSceneAssets;

void BuildGameScreens(const GameSceneAssets& assets, engine::Transform& canvas);

}  // namespace game::scenes
