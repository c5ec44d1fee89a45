// A game scene for the game manager's tests: content built in code, a real
// comparer reading a render texture that the test paints as the player's
// shadow, and test doubles for the parts of the scene that are not the
// manager's (circles, reward screen) plus listeners that take their time as
// the hands, effects and polaroid do.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/render_texture.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"
#include "game/hands/hands.h"
#include "game/screens/finish_screen.h"
#include "game/stickerbook/stickerbook.h"
#include "game/ui/sliding_menu.h"
#include "tests/support/engine_test.h"

namespace game::testing {

inline constexpr int kLowRes = 8;

class FakeControls : public UIManager {
 public:
  bool moved = true;
  bool AllControllersHaveBeenMoved() const override { return moved; }
  void ReleaseCircle() { OnFingerMoveEnd.Raise(nullptr); }
};

class FakeFinishScreen : public FinishScreen {
 public:
  std::vector<int> shown;
  std::function<void()> claim;
  void ShowScreen(int amount, std::function<void()> callback) override {
    shown.push_back(amount);
    claim = std::move(callback);
  }
};

class FakeHands : public Hands {
 public:
  float difference = 1.0f;
  float GetTotalDifference(const ShadowFigure&) const override { return difference; }
};

// Packs, subjects and figures made in code; every figure's target is a 4 × 4
// block of shadow in the middle of the low-resolution picture.
class TestContent {
 public:
  ShadowPack& AddPack(const std::string& id, int starsToUnlock);
  ShadowAnimal& AddSubject(ShadowPack& pack, const std::string& name, int figureCount = 3);
  std::vector<ShadowPack*> packs() const;

  std::shared_ptr<const engine::Texture2D> target;

 private:
  std::vector<std::unique_ptr<ShadowPack>> packs_;
  std::vector<std::unique_ptr<ShadowAnimal>> animals_;
  std::vector<std::unique_ptr<ShadowFigure>> figures_;
};

class GameFlowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;

  // Builds the scene with `configure` run on the manager before it wakes.
  void BuildScene(const std::function<void(GameManager&)>& configure = {});
  // The player's shadow: the target exactly, or the light everywhere.
  void PaintShadowMatchingTarget();
  void PaintNoShadow();
  // Steps until the manager is in game (the figure initialised and primed).
  void PlayUntilInGame();

  TestContent content;
  engine::RenderTexture shadow{"lowRes", kLowRes, kLowRes};
  GameManager* manager = nullptr;
  FakeControls* controls = nullptr;
  FakeFinishScreen* finishScreen = nullptr;
  Stickerbook* book = nullptr;
  SlidingMenu* bookMenu = nullptr;  // the panel the book opens and closes
  std::vector<std::string> events;  // what the listeners saw, in order
};

}  // namespace game::testing
