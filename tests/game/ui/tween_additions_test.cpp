// An image's cross-fade to another sprite: the blending rises with the
// tweens' default easing and the sprite is the new one at the end; a fade
// asked for during another ends on the last sprite; the image's other
// tweens are left alone.
#include "game/ui/tween_additions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Sprite;

// Thirty frames at the fixture's 60 frames a second, so half of it is a whole 15 frames.
constexpr float kDuration = 0.5f;

class TweenAdditionsTest : public engine::testing::EngineTest {
 protected:
  // The base set-up comes first because it resets the runtime, which would discard a scene loaded
  // before it.
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([&](engine::Scene&) {
      engine::GameObject& canvas = engine::GameObject::Create("Canvas");
      canvas.AddComponent<engine::Canvas>();
      image = &engine::GameObject::Create("Picture", canvas.transform()).AddComponent<engine::Image>();
      image->sprite = first;
    });
  }

  engine::Image* image = nullptr;
  const std::shared_ptr<const Sprite> first = std::make_shared<Sprite>("first", nullptr);
  const std::shared_ptr<const Sprite> second = std::make_shared<Sprite>("second", nullptr);
  const std::shared_ptr<const Sprite> third = std::make_shared<Sprite>("third", nullptr);
};

TEST_F(TweenAdditionsTest, FadesToTheSpriteWithTheDefaultEasingAndKeepsIt) {
  TweenAdditions::FadeToSprite(*image, second, kDuration);
  EXPECT_EQ(image->secondSprite, second);
  StepSeconds(kDuration * 0.5);
  // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, well away from the 0.5 of a linear fade. The
  // tolerance covers a frame's difference, about 0.03 at this point.
  EXPECT_NEAR(image->blending, engine::Evaluate(engine::Ease::OutQuad, 0.5f), 0.05f);
  EXPECT_EQ(image->sprite, first) << "under way, the image's own sprite is still the old one";

  // The extra 0.05 seconds run three frames past the end, so the landing does not hang on the
  // exact last frame.
  StepSeconds(kDuration * 0.5 + 0.05);
  EXPECT_EQ(image->sprite, second);
  EXPECT_EQ(image->secondSprite, nullptr);
  EXPECT_EQ(image->blending, 0.0f);
}

TEST_F(TweenAdditionsTest, AFadeDuringAnotherEndsOnTheLastSprite) {
  TweenAdditions::FadeToSprite(*image, second, kDuration);
  StepSeconds(kDuration * 0.5);
  TweenAdditions::FadeToSprite(*image, third, kDuration);
  // No frame has run since the second call, so the call itself finishes the running fade before
  // starting its own, which then takes the full duration.
  EXPECT_EQ(image->sprite, second) << "the first fade has landed";
  EXPECT_EQ(image->secondSprite, third);
  StepSeconds(kDuration + 0.05);
  EXPECT_EQ(image->sprite, third);
  EXPECT_EQ(image->blending, 0.0f);
}

TEST_F(TweenAdditionsTest, TheImagesOtherTweensAreLeftAlone) {
  // Lasts 2 seconds, so it is still under way when checked at 0.55. From an alpha of 1, OutQuad
  // leaves about 0.53 by then; finishing this tween along with the sprite's fade would leave 0.
  engine::Tweens::Fade(*image, 0.0f, kDuration * 4.0f);
  TweenAdditions::FadeToSprite(*image, second, kDuration);
  TweenAdditions::FadeToSprite(*image, third, kDuration);
  StepSeconds(kDuration + 0.05);
  EXPECT_GT(image->color.a, 0.5f) << "the colour's fade still runs";
  EXPECT_EQ(image->sprite, third);
}

}  // namespace
}  // namespace game
