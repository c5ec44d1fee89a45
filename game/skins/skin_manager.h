// SkinManager: knows every skin and which one is selected. Until the skins'
// unlocking and selection land, it holds the list of skins (set by the scene)
// and the announcement the hand renderers listen to.
#pragma once

#include <vector>

#include "engine/events/event.h"
#include "game/core/serialized_mono_singleton.h"

namespace game {

class Skin;

class SkinManager : public SerializedMonoSingleton<SkinManager> {
 public:
  // The selected skin changed (and once at start).
  engine::Event<const Skin*> OnSkinSelected;

  // Every skin of the game, in authored order.
  const std::vector<Skin*>& skins() const { return _skins; }
  void skins(std::vector<Skin*> value) { _skins = std::move(value); }

 private:
  std::vector<Skin*> _skins;
};

}  // namespace game
