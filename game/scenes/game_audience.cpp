#include "game/scenes/game_audience.h"

#include <array>
#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/audience.h"
#include "game/effects/audience_person.h"
#include "game/effects/button_tap_trigger.h"
#include "game/effects/play_anim_on_finish.h"
#include "game/effects/play_anim_on_game_start.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/interface_layout.h"

namespace game::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// ---- Layout, in canvas units of the 540 × 960 reference screen -------------
// A person stands on the bottom edge; the clips move its Figure and its Head
// from these places (audience_person_*.json hold the head's height).
constexpr Vector2 kBodySize{64.0f, 150.0f};
constexpr float kBodyCorner = 30.0f;
constexpr float kHeadSize = 54.0f;
constexpr float kHeadHeight = 128.0f;

// Where each person stands, in the order they come: the front row first,
// alternately left and right, then the row behind, a little higher.
struct Place {
  float x;       // of the person's middle, from the left edge
  float y;       // of its feet, from the bottom edge
  float scale;
};
constexpr std::array<Place, 6> kPlaces{{{40.0f, 0.0f, 1.0f},
                                        {500.0f, 0.0f, 1.0f},
                                        {108.0f, 0.0f, 0.94f},
                                        {432.0f, 0.0f, 0.94f},
                                        {76.0f, 26.0f, 0.86f},
                                        {466.0f, 26.0f, 0.86f}}};

// ---- Look ---------------------------------------------------------------------------
// Seen from behind: a shirt and a head of hair, in soft colours that no one
// could take for the shadow.
struct Palette {
  Color shirt;
  Color hair;
};
constexpr std::array<Palette, 6> kPalettes{{{{0.27f, 0.62f, 0.64f, 1.0f}, {0.36f, 0.24f, 0.17f, 1.0f}},
                                            {{0.93f, 0.67f, 0.26f, 1.0f}, {0.55f, 0.33f, 0.2f, 1.0f}},
                                            {{0.86f, 0.42f, 0.38f, 1.0f}, {0.93f, 0.8f, 0.5f, 1.0f}},
                                            {{0.5f, 0.4f, 0.66f, 1.0f}, {0.25f, 0.2f, 0.22f, 1.0f}},
                                            {{0.45f, 0.6f, 0.35f, 1.0f}, {0.7f, 0.38f, 0.2f, 1.0f}},
                                            {{0.3f, 0.45f, 0.7f, 1.0f}, {0.62f, 0.6f, 0.58f, 1.0f}}}};
// Each person's clips run at a pace of its own, so the crowd does not move as one.
constexpr std::array<float, 6> kPaces{1.0f, 0.9f, 1.12f, 0.95f, 1.06f, 0.86f};

// How many people come by level: two at the first, all six from the tenth.
const engine::AnimationCurve kPeopleCountByLevel{{{1.0f, 2.0f}, {4.0f, 4.0f}, {10.0f, 6.0f}}};

// ---- Artwork, in pixels ------------------------------------------------------------
constexpr int kBodyPixels = 64;
constexpr int kHeadPixels = 64;

// A zero-sized element at `anchor` of its parent, turned and scaled about that point.
GameObject& CreatePoint(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 offset) {
  GameObject& object = CreateElement(name, parent);
  PinTo(object, anchor, offset, Vector2(0.0f));
  return object;
}

GameObject& BuildPerson(const GameSceneAssets& assets, std::size_t i, engine::Transform& audience) {
  const Place& place = kPlaces[i];
  const Palette& palette = kPalettes[i];
  GameObject& person = CreatePoint(fmt::format("Person {0}", i), audience, Vector2(0.0f), Vector2(place.x, place.y));
  person.transform().localScale(engine::Vector3(place.scale, place.scale, 1.0f));
  engine::Transform& figure = CreatePoint("Figure", person.transform(), Vector2(0.5f, 0.0f), Vector2(0.0f)).transform();

  GameObject& body = CreateElement("Body", figure);
  PinTo(body, Vector2(0.5f, 0.0f), Vector2(0.0f), kBodySize);
  AddPicture(body,
             engine::SpriteFactory::RoundedRect(kBodyPixels, static_cast<int>(kBodyPixels * kBodySize.y / kBodySize.x),
                                                kBodyCorner * kBodyPixels / kBodySize.x),
             palette.shirt)
      .raycastTarget = true;
  GameObject& head = CreateElement("Head", figure);
  PinTo(head, Vector2(0.5f, 0.0f), Vector2(0.0f, kHeadHeight), Vector2(kHeadSize));
  AddPicture(head, engine::SpriteFactory::Disc(kHeadPixels), palette.hair).raycastTarget = true;

  engine::Animator& animator = person.AddComponent<engine::Animator>();
  animator.runtimeAnimatorController(assets.animations.audiencePerson);
  animator.speed(kPaces[i]);
  person.AddComponent<AudiencePerson>();
  person.AddComponent<PlayAnimOnGameStart>();
  // A tap on the body or the head makes the person hop.
  person.AddComponent<engine::Button>();
  person.AddComponent<ButtonTapTrigger>();
  return person;
}

}  // namespace

void BuildAudience(const GameSceneAssets& assets, engine::Transform& canvas) {
  GameObject& object = CreateElement("Audience", canvas);
  StretchOverParent(object);
  object.AddComponent<engine::Animator>().runtimeAnimatorController(assets.animations.audience);
  PlayAnimOnFinish& finish = object.AddComponent<PlayAnimOnFinish>();
  // The crowd cheers at the finish and again as the shadow comes alive, 2 s
  // later; its cheer holds the reward back until the shadow has acted a while.
  finish.finishDelay = 0.5f;
  Audience& audience = object.AddComponent<Audience>();
  audience.peopleCountByLevel = kPeopleCountByLevel;
  // The row behind is drawn first, under the front row.
  std::array<GameObject*, kPlaces.size()> people{};
  for (std::size_t i = kPlaces.size(); i-- > 0;) people[i] = &BuildPerson(assets, i, object.transform());
  audience.people.assign(people.begin(), people.end());
}

}  // namespace game::scenes
