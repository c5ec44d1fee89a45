// The hand preview follows the sticker book's sliding button.
#include "game/hands/hand_preview.h"

#include "engine/core/game_object.h"
#include "game/ui/sliding_button.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

// Raises the sliding button's hide and show events and checks that the preview object goes
// inactive and active with them; a preview without a button must log an error.
class HandPreviewTest : public engine::testing::EngineTest {};

TEST_F(HandPreviewTest, ShowsAndHidesWithTheSlidingButton) {
  SlidingButton* button = nullptr;
  engine::GameObject* preview = nullptr;
  LoadTestScene([&](engine::Scene&) {
    button = &engine::GameObject::Create("Stickerbook button").AddComponent<SlidingButton>();
    preview = &engine::GameObject::Create("Hand preview");
    preview->AddComponent<HandPreview>().slidingButton = button;
  });

  button->OnHide.Raise();
  EXPECT_FALSE(preview->activeSelf());
  // The preview is inactive by now, so it must keep listening while its object is off, or it could
  // not come back.
  button->OnShow.Raise();
  EXPECT_TRUE(preview->activeSelf());
}

TEST_F(HandPreviewTest, WithoutSlidingButtonIsReported) {
  LoadTestScene([](engine::Scene&) { engine::GameObject::Create("Hand preview").AddComponent<HandPreview>(); });
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "HandPreview 'Hand preview': slidingButton is not set"));
}

}  // namespace
}  // namespace game::testing
