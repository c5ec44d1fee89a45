// The reward of a finished subject, on the canvas of the scene "Game":
//
//   Polaroid        Polaroid with its Animator (polaroid: "StarCount",
//                   "Appear", "Disappear"), over the finish screen's mask
//   └ Card          what the animator pops up and sends away, tilted a little:
//     ├ Shadow      the card's soft shadow on the wall
//     ├ Frame       the paper and the photo window
//     ├ Picture     the subject's sticker in the window
//     └ Stars       the row of stars under the photo, each a StickerStar
//                   (Empty, Filled) with its burst
//
//   Pack Bar        PackProgressionBar, FinishScreenPackBar and their
//                   CanvasGroup, under the finish screen's panel
//   ├ Slider        the track and its fill
//   ├ Pack Marker   the markers' template, hidden: Dot, Icon, Lock, Index, Burst
//   └ Pack Marker…  one copy per pack, made by the bar
//
// The bar is as long as the packs need, a fixed step from marker to marker;
// its point of progress stays at the middle of the screen (the bar's pivot
// follows its value), so the road slides under it from pack to pack.
#pragma once

namespace engine {
class Transform;
}

namespace game::scenes {

class GameSceneAssets;

// The card, on `canvas` after the finish screen so that it shows over its mask.
void BuildRewardCard(const GameSceneAssets& assets, engine::Transform& canvas);
// The bar, under the finish screen `finish` so that it leaves with it.
void BuildPackBar(const GameSceneAssets& assets, engine::Transform& finish);

}  // namespace game::scenes
