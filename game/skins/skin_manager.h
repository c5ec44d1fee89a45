// SkinManager: knows every skin of the game, which are unlocked, which one is
// selected and which one is previewed. Unlocked skins and the selection live
// in stored settings: "SkinUnlocked_<id>" holds 1 once a skin is unlocked, and
// "SkinSelected" the id of the selected skin (absent until the player picks
// one, which means the default skin).
//
// Its start runs the initial sequence: every skin's Init(), the default skin
// unlocked, every unlocked skin announced through OnSkinUnlocked and the
// selected one through OnSkinSelected. Listeners that subscribe on creation
// therefore hear the stored state; while isInitializing() they can tell these
// announcements from the player's unlocks. It should start before the sticker
// book, so that VIP skins hear the levels the book announces when it loads.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "game/core/serialized_mono_singleton.h"

namespace game {

class Skin;

class SkinManager : public SerializedMonoSingleton<SkinManager> {
 public:
  static constexpr const char* DEFAULT = "default";
  static constexpr const char* UNLOCKED_KEY = "SkinUnlocked";
  static constexpr const char* SELECTED_KEY = "SkinSelected";

  // ---- Set by the scene -------------------------------------------------------
  Skin* defaultSkin = nullptr;  // always unlocked; selected while nothing is stored

  // The selected skin changed (and once at start).
  engine::Event<const Skin*> OnSkinSelected;
  // The previewed skin changed.
  engine::Event<const Skin*> OnSkinPreviewed;
  // A skin became unlocked (and, at start, once more for every unlocked skin).
  engine::Event<const Skin*> OnSkinUnlocked;

  // Every skin of the game, in authored order.
  const std::vector<Skin*>& skins() const { return _skins; }
  void skins(std::vector<Skin*> value) { _skins = std::move(value); }
  // The skin in use; null only before the start or when no default skin is set.
  const Skin* selectedSkin() const { return _selectedSkin; }
  const Skin* previewedSkin() const { return _previewedSkin; }
  // True while the initial sequence announces the stored state.
  bool isInitializing() const { return _isInitializing; }

  // The skins of `category` in `pool` (both compared exactly), in authored order.
  std::vector<Skin*> GetSkins(std::string_view category, std::string_view pool) const;
  // "SkinUnlocked_<id>".
  static std::string UnlockedKey(const Skin& skin);
  static bool IsUnlocked(const Skin& skin);
  // Stores the skin as unlocked and announces it; nothing when it already is.
  void UnlockSkin(const Skin& skin);
  // Makes the skin the selected one, stores and announces it; nothing when it already is.
  void SelectSkin(const Skin& skin);
  // Makes the skin the previewed one and announces it; nothing when it already is.
  void PreviewSkin(const Skin& skin);

 protected:
  void Start() override;

 private:
  void AnnounceUnlockedSkins();
  // The stored selection, or the default skin when it names no skin.
  const Skin* StoredSelection() const;

  std::vector<Skin*> _skins;
  const Skin* _selectedSkin = nullptr;
  const Skin* _previewedSkin = nullptr;
  bool _isInitializing = false;
};

}  // namespace game
