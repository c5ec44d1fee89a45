// StickerbookPack: one pack's page in the sticker book. It shows whether the
// pack is unlocked (a lock with the stars still needed and a video button, or
// the completion slider and a play button), plays the pack the player picks,
// unlocks a locked pack early once a rewarded video has been watched, and
// turns the page gold when every sticker of the pack has all its stars.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"
#include "engine/events/event.h"
#include "engine/events/subscriber_list.h"
#include "engine/math/color.h"
#include "game/controls/color_utils.h"

namespace engine {
class Button;
class Graphic;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class ShadowFigure;
class ShadowPack;
class Sticker;

class StickerbookPack : public engine::Behaviour {
 public:
  static inline const engine::Color BG_COLOR_LOCKED{0.1921569f, 0.345098f, 0.4196078f, 1.0f};
  static inline const engine::Color BG_COLOR_UNLOCKED = ColorUtils::FromHex(1746921);
  static inline const engine::Color ICON_COLOR_LOCKED{0.0f, 0.0f, 0.0f, 0.25f};
  static inline const engine::Color ICON_COLOR_UNLOCKED = engine::Color::white;
  static inline const engine::Color COLOR_INCOMPLETE = engine::Color::white;
  static inline const engine::Color COLOR_COMPLETE{1.0f, 0.87f, 0.25f, 1.0f};

  // Raised when the player plays an unlocked pack.
  static inline engine::Event<ShadowPack*> OnPackSelected;
  static void ResetStatics() { OnPackSelected.Clear(); }

  // ---- Set by the scene -------------------------------------------------------
  std::vector<Sticker*> stickers;
  engine::Image* iconImg = nullptr;
  engine::Text* nameLbl = nullptr;  // its text is also the analytics label
  engine::Image* lockImg = nullptr;
  engine::Image* lockFillImg = nullptr;  // filled with the share of the needed stars earned
  engine::Text* lockLbl = nullptr;
  engine::Image* bgImg = nullptr;
  engine::Button* playBtn = nullptr;
  engine::Image* playIcon = nullptr;
  engine::Image* rewardedIcon = nullptr;
  engine::Slider* progressionSlider = nullptr;
  std::vector<engine::Graphic*> completionImgs;
  ShadowPack* pack = nullptr;

  // ---- State --------------------------------------------------------------------
  bool isUnlocked = false;  // the unlock state last shown
  int unlockIndex() const;

  void UpdateUnlockState();
  void SetUnlocked(bool unlocked);
  // Every sticker has all its stars (true for a page without stickers).
  bool IsPackComplete() const;
  // The stars earned over the stars the page holds, in [0, 1]; 1 for a page
  // without stickers, which has nothing left to earn.
  float GetCompletionRate() const;
  void UpdateCompletionState();
  void OnPlayBtnClicked();
  // The game manager's OnInitFigure listener: the page catches up at a
  // subject's first figure.
  void OnInitFigure(ShadowFigure* figure);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // What it listens to, so that a page put away leaves no listener behind.
  engine::Ref<GameManager> manager_;
  engine::Subscription initFigure_;
  static inline const bool registered_ = (engine::StaticReset::Register(&ResetStatics), true);
};

}  // namespace game
