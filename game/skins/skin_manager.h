// SkinManager: knows every skin and which one is selected. Until the skins
// land, this declares the announcement the hand renderers listen to.
#pragma once

#include "engine/events/event.h"
#include "game/core/serialized_mono_singleton.h"

namespace game {

class Skin;

class SkinManager : public SerializedMonoSingleton<SkinManager> {
 public:
  // The selected skin changed (and once at start).
  engine::Event<const Skin*> OnSkinSelected;
};

}  // namespace game
