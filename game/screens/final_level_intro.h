// FinalLevelIntro: the banner that announces a new category. The first time
// a figure of a pack comes up after the very first level, it shows the
// pack's name and icon and plays its animation; a stored flag per pack keeps
// it from showing again.
#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ShadowFigure;
class ShadowPack;

class FinalLevelIntro : public engine::Behaviour {
 public:
  static constexpr const char* PACK_ALREADY_PLAYED_KEY = "PackAlreadyPlayed";
  static constexpr const char* FINAL_LEVEL_STARTED = "FinalLevelStarted";
  static constexpr const char* NEW_CATEGORY_TEXT = "New category:\n{0}";
  static constexpr float ANIMATION_DELAY = 0.75f;

  // ---- Set by the scene -------------------------------------------------------
  engine::Text* label = nullptr;
  engine::Image* image = nullptr;

  // The banner's state machine on the same object, taken on creation.
  engine::Animator* animator = nullptr;

  // "PackAlreadyPlayed-<pack id>".
  static std::string PackAlreadyPlayedKey(const ShadowPack& pack);

  // The game manager's OnInitFigure listener.
  void OnInitFigure(ShadowFigure* figure);
  // Puts `text` and `icon` on the banner, then plays it.
  engine::Routine LaunchAnim(std::string text, std::shared_ptr<const engine::Sprite> icon);

  void RemapReferences(const engine::ObjectRemap& remap) override;

 protected:
  void Awake() override;
};

}  // namespace game
