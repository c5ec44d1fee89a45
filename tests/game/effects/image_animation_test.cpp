// The flipbook: frames at their rate, looping or keeping the last frame,
// going with its object at the end, on real time when told, and showing
// nothing it does not have.
#include "game/effects/image_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/core/ref.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using Sprite = std::shared_ptr<const engine::Sprite>;

class ImageAnimationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      auto texture = std::make_shared<engine::Texture2D>("frame", 1, 1);
      frames.push_back(std::make_shared<engine::Sprite>("frame", texture));
    }
  }

  ImageAnimation& Make(std::vector<Sprite> sprites, int fps, bool loop, bool destroyOnEnd = false) {
    ImageAnimation* made = nullptr;
    LoadTestScene([&](engine::Scene&) {
      engine::GameObject& object = engine::GameObject::Create("Flipbook");
      image = &object.AddComponent<engine::Image>();
      made = &object.AddComponent<ImageAnimation>();
      made->sprites = std::move(sprites);
      made->framesPerSecond = fps;
      made->loop = loop;
      made->destroyOnEnd = destroyOnEnd;
    });
    return *made;
  }

  // The frame shown, -1 for none of ours, kGone once the image has gone with its object.
  static constexpr int kGone = -2;
  int Shown() const {
    if (!image) return kGone;
    for (std::size_t i = 0; i < frames.size(); ++i)
      if (image->sprite == frames[i]) return static_cast<int>(i);
    return -1;
  }

  std::vector<Sprite> frames;
  engine::Ref<engine::Image> image;
};

TEST_F(ImageAnimationTest, FramesTurnAtTheirRateThenLoopKeepOrGo) {
  struct Case {
    bool loop;
    bool destroyOnEnd;
    std::vector<int> shownEverySixth;  // in the middle of each sixth of a second
    bool alive;
  };
  const Case cases[] = {
      {false, false, {0, 1, 2, 2, 2, 2}, true},  // keeps its last frame
      {true, false, {0, 1, 2, 0, 1, 2}, true},
      {false, true, {0, 1, 2, kGone, kGone, kGone}, false},
      {true, true, {0, 1, 2, kGone, kGone, kGone}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "loop " << c.loop << ", destroyOnEnd " << c.destroyOnEnd);
    const engine::Ref<ImageAnimation> flipbook(&Make(frames, 6, c.loop, c.destroyOnEnd));
    Step();  // it starts on frame 0
    StepSeconds(1.0 / 12.0);
    std::vector<int> shown;
    for (int sixth = 0; sixth < 6; ++sixth) {
      shown.push_back(Shown());
      StepSeconds(1.0 / 6.0);
    }
    EXPECT_EQ(shown, c.shownEverySixth);
    EXPECT_EQ(static_cast<bool>(flipbook), c.alive);
  }
}

TEST_F(ImageAnimationTest, OnRealTimeItTurnsWhileTheGameIsPaused) {
  ImageAnimation& paused = Make(frames, 6, false);
  paused.timeScaleIndependant = true;
  engine::Time::timeScale(0.0f);
  Step();
  StepSeconds(0.4);
  EXPECT_EQ(Shown(), 2);

  ImageAnimation& still = Make(frames, 6, false);
  Step();
  StepSeconds(0.4);
  EXPECT_EQ(Shown(), 0) << "on game time it waits for the game";
  EXPECT_EQ(still.index, 0);
}

TEST_F(ImageAnimationTest, NoFramesOrNoRateShowNothingNew) {
  ImageAnimation& empty = Make({}, 6, true);
  Step();
  StepSeconds(1.0);
  EXPECT_EQ(image->sprite, nullptr) << "an empty list shows nothing, and reads nothing past its end";
  EXPECT_GE(empty.index, 0);

  ImageAnimation& frozen = Make(frames, 0, true);
  Step();
  StepSeconds(2.0);
  EXPECT_EQ(Shown(), 0) << "at 0 frames a second the first frame stays";
  EXPECT_EQ(frozen.index, 0);
}

}  // namespace
}  // namespace game
