// SkinEffect: a scene object that changes with the selected skin of one
// category. On creation it listens to the skin manager's selection, so it
// also hears the skin announced when the manager starts; skins of other
// categories pass it by.
#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/events/subscriber_list.h"

namespace game {

class Skin;
class SkinManager;

class SkinEffect : public engine::Behaviour {
 public:
  // The category of the skins this effect shows.
  virtual std::string_view skinCategory() const = 0;
  // Called when the effect starts.
  virtual void OnStart() {}
  // Shows `skin`, a skin of this effect's category.
  virtual void Apply(const Skin& skin) = 0;

  // Applies `skin` when it is of this effect's category.
  void ApplySkin(const Skin& skin);

 protected:
  SkinEffect() = default;
  // A copy listens on its own creation.
  SkinEffect(const SkinEffect& other) : Behaviour(other) {}

  void Awake() override;
  void Start() override { OnStart(); }
  void OnDestroy() override;

 private:
  // The manager listened to, so that an effect destroyed leaves no listener behind.
  engine::Ref<SkinManager> _manager;
  engine::Subscription _skinSelected;
};

}  // namespace game
