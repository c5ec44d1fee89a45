/*
 * Builds the button as two layered elements: the outer one carries the shaded disc and the Button
 * component, and a child stretched over it carries the cross. Both pictures are made at kPixels,
 * while the size on screen comes from the constants in the header.
 */
#include "game/services/sim/ad_close_button.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/shape_distance.h"
#include "engine/render/sprite_factory.h"
#include "engine/render/sprite_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/interface_building.h"

namespace game::sim {
namespace {

using engine::Vector2;

constexpr int kPixels = 64;
constexpr engine::Color kShade{0.08f, 0.08f, 0.1f, 0.6f};

std::shared_ptr<const engine::Sprite> Cross(int size) {
  engine::SpritePainter painter("AdCloseCross", size, size);
  // One sixteenth of the side, so the cross keeps its proportions: at 64 pixels u is 4 and the
  // strokes run between 20 and 44.
  const float u = size / 16.0f;
  painter.Fill(
      [u](const Vector2& p) {
        const float rising = engine::shape::Stadium(p, {5.0f * u, 5.0f * u}, {11.0f * u, 11.0f * u}, 0.9f * u);
        const float falling = engine::shape::Stadium(p, {5.0f * u, 11.0f * u}, {11.0f * u, 5.0f * u}, 0.9f * u);
        return engine::shape::Union(rising, falling);
      },
      engine::Color::white);
  return painter.Finish();
}

}  // namespace

engine::Button& BuildAdCloseButton(const std::string& name, engine::Transform& parent) {
  engine::GameObject& object = CreateElement(name, parent);
  // The margin is negative because the offset starts at the top right corner and must lead
  // inwards.
  PinTo(object, Vector2(1.0f), Vector2(-AD_CLOSE_BUTTON_MARGIN), Vector2(AD_CLOSE_BUTTON_SIZE));
  engine::Image& disc = AddPicture(object, engine::SpriteFactory::Disc(kPixels), kShade);
  disc.raycastTarget = true;
  engine::GameObject& cross = CreateElement("Cross", object.transform());
  StretchOverParent(cross);
  AddPicture(cross, Cross(kPixels), engine::Color::white);
  return object.AddComponent<engine::Button>();
}

}  // namespace game::sim
