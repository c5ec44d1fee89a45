#include "game/scenes/game_hints.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/controls/circle_controller.h"
#include "game/hints/hint_button.h"
#include "game/hints/hint_ladder.h"
#include "game/hints/hint_outline.h"
#include "game/hints/hint_ring.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/interface_layout.h"
#include "game/ui/hud_icons.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// ---- Layout ----------------------------------------------------------------------
// The tag hangs just under the button.
constexpr Vector2 kTagSize{80.0f, 24.0f};
constexpr float kTagGap = 4.0f;
constexpr float kTagIconSize = 18.0f;
constexpr float kTagPadding = 4.0f;
constexpr int kTagFontSize = 16;
// The ghost ring is a circle's size: its radius is a share of the screen height.
constexpr float kRingDiameter = 2.0f * CircleController::RADIUS * engine::Canvas::kDefaultReferenceResolution.y;

// ---- Look ------------------------------------------------------------------------
constexpr engine::Color kTagGlass{0.0f, 0.0f, 0.0f, 0.5f};
// A deep blue, unlike anything else on the pale wall and the black shadow.
constexpr engine::Color kOutlineColor{0.1f, 0.35f, 0.95f, 0.9f};
constexpr float kRingAlpha = 0.6f;  // a ghost: plainly not a circle to grab
constexpr int kRingPixels = 128;
constexpr float kRingThickness = 0.14f;  // as the circles' rings
constexpr int kIconPixels = 64;

HintOutline& BuildOutline(const GameSceneAssets& assets, engine::Transform& hud) {
  GameObject& object = CreateElement("Hint Outline", hud);
  object.transform().SetAsFirstSibling();
  engine::Image& picture = AddPicture(object, nullptr, kOutlineColor);
  HintOutline& outline = object.AddComponent<HintOutline>();
  outline.image = &picture;
  outline.shownAlpha = kOutlineColor.a;
  // The stretch of wall the shadow camera frames, as the wall is built round it.
  const ShadowSetup& shadow = assets.shadow;
  const float distance = std::abs(shadow.cameraPosition.z - shadow.wallZ);
  const float height = 2.0f * distance * std::tan(shadow.fieldOfView * 0.5f * engine::Deg2Rad);
  const float width = height * static_cast<float>(shadow.displayWidth) / static_cast<float>(shadow.displayHeight);
  const engine::Vector3 centre(shadow.cameraPosition.x, shadow.cameraPosition.y, shadow.wallZ);
  outline.wallCornerA = centre - engine::Vector3(width * 0.5f, height * 0.5f, 0.0f);
  outline.wallCornerB = centre + engine::Vector3(width * 0.5f, height * 0.5f, 0.0f);
  return outline;
}

HintRing& BuildRing(engine::Transform& hud) {
  GameObject& object = CreateElement("Hint Ring", hud);
  object.transform().SetSiblingIndex(1);  // after the outline, before the buttons
  RectTransform::Of(object).sizeDelta(Vector2(kRingDiameter));
  engine::Image& picture =
      AddPicture(object, engine::SpriteFactory::Ring(kRingPixels, kRingThickness), engine::Color::white);
  HintRing& ring = object.AddComponent<HintRing>();
  ring.image = &picture;
  ring.shownAlpha = kRingAlpha;
  return ring;
}

// The pill under the button: a coin or a camera at its left, the words after.
void BuildTag(GameObject& hintButton, HintButton& button) {
  GameObject& tag = CreateElement("Price", hintButton.transform());
  PinTo(tag, Vector2(0.5f, 0.0f), Vector2(0.0f, 0.0f), kTagSize);
  RectTransform::Of(tag).pivot(Vector2(0.5f, 1.0f));
  RectTransform::Of(tag).anchoredPosition(Vector2(0.0f, -kTagGap));
  AddPicture(tag,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kTagSize.x), static_cast<int>(kTagSize.y),
                                                kTagSize.y * 0.5f),
             kTagGlass);
  const auto icon = [&tag](const char* name, std::shared_ptr<const engine::Sprite> sprite, engine::Color color) {
    GameObject& object = CreateElement(name, tag.transform());
    PinTo(object, Vector2(0.0f, 0.5f), Vector2(kTagPadding, 0.0f), Vector2(kTagIconSize));
    AddPicture(object, std::move(sprite), color);
    return &object;
  };
  button.coinIcon = icon("Coin", HudIcons::Coin(kIconPixels), kCoinTint);
  button.videoIcon = icon("Video", HudIcons::VideoCamera(kIconPixels), engine::Color::white);
  GameObject& label = CreateElement("Label", tag.transform());
  // The words sit right of the icon's place, centred in what is left.
  const float labelLeft = kTagPadding + kTagIconSize;
  PinTo(label, Vector2(0.0f, 0.5f), Vector2(labelLeft, 0.0f), Vector2(kTagSize.x - labelLeft - kTagPadding, kTagSize.y));
  button.priceLbl = &AddLabel(label, "Free", kTagFontSize, engine::TextAnchor::MiddleCenter, engine::Color::white);
}

}  // namespace

void BuildHintLadder(const GameSceneAssets& assets, engine::Transform& hud, engine::GameObject& hintButton,
                     engine::Button& button) {
  HintLadder& ladder = hintButton.AddComponent<HintLadder>();
  ladder.settings = assets.settings.hints;
  ladder.outline = &BuildOutline(assets, hud);
  ladder.ring = &BuildRing(hud);
  HintButton& hint = hintButton.AddComponent<HintButton>();
  hint.button = &button;
  hint.ladder = &ladder;
  BuildTag(hintButton, hint);
}

}  // namespace game::scenes
