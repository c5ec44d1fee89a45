// Stickerbook: the player's collection. Every subject has one sticker (its
// picture); a sticker's level, 0 to 3, is the stars earned on it, and the sum
// of the levels is the star count that unlocks packs and skins.
//
// The book sits on the sliding panel that holds its pages and opens and
// closes it; the sliding button that opens it lies among its children. On
// creation it runs the A/B test "PlayPack", which decides whether the pages
// show a play button on each pack.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/graphics/sprite.h"
#include "game/core/mono_singleton.h"

namespace game {

class SlidingButton;
class SlidingMenu;

class Stickerbook : public MonoSingleton<Stickerbook> {
 public:
  using StickerRef = std::shared_ptr<const engine::Sprite>;

  static constexpr const char* PLAY_PACK_BUTTON_ABTEST_KEY = "PlayPack";
  static constexpr int MAX_STARS = 3;
  static constexpr const char* STICKER_LEVEL_KEY = "StickerLevel";

  // After every change of a level, and once per sticker when the book loads.
  engine::Event<StickerRef, int> OnLevelChanged;
  // Whether pack pages show their play button.
  bool displayPlayPackButtons = false;

  // "StickerLevel_<sprite name>".
  static std::string GetStickerLevelKey(const engine::Sprite* sticker);
  static int GetLevel(const engine::Sprite* sticker);
  static bool IsUnlocked(const engine::Sprite* sticker);

  // The sum of the levels the book knows: those loaded or raised since it started.
  int StarCount() const;
  // One more star, up to MAX_STARS; nothing for no sticker.
  void LevelUp(const StickerRef& sticker);
  void SetLevel(const StickerRef& sticker, int level);
  // Loads the level of every sticker of the game's content.
  void LoadLevels();

  // Slides the book's panel in or out.
  void Open();
  void Close();
  // Slides the book's button in (to be pressed, or only seen) or out.
  void ShowButton(bool interactable);
  void HideButton();
  game::SlidingButton* SlidingButton() const { return slidingButton; }

 protected:
  void OnAwake() override;
  void Start() override;

 private:
  // The A/B test on the packs' play buttons.
  void InitPlayPackTest();

  // Keyed by sprite name: two figures sharing a picture share one sticker.
  std::vector<std::pair<StickerRef, int>> stickerLevels;
  SlidingMenu* slidingMenu = nullptr;            // on the book's object
  game::SlidingButton* slidingButton = nullptr;  // among its children
};

}  // namespace game
