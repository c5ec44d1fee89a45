#include "game/content/animal_reader.h"

namespace game {

void ReadAnimal(const JsonReader& json, AssetCache& assets, ShadowAnimal& animal) {
  animal.picture = assets.ReadSprite(json, "picture", Presence::Required);
  animal.outline = assets.ReadSprite(json, "outline", Presence::Optional);
  animal.pictureOffset = json.ReadVector2("pictureOffset", Presence::Optional).value_or(animal.pictureOffset);
  animal.pictureScale = json.ReadNumber("pictureScale", Presence::Optional).value_or(animal.pictureScale);
  animal.starPositions = json.ReadVector2List("starPositions", Presence::Required).value_or(animal.starPositions);
}

}  // namespace game
