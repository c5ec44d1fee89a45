/*
 * Copies one subject's JSON fields into an object that already holds its defaults; where a number,
 * offset or list of stars yields no value, value_or puts the default back.
 */
#include "game/content/animal_reader.h"

#include "game/content/content_ranges.h"

namespace game {

using engine::FieldPresence;
using engine::JsonReader;

void ReadAnimal(const JsonReader& json, AssetCache& assets, ShadowAnimal& animal) {
  animal.picture = assets.ReadSprite(json, "picture", FieldPresence::Required);
  // No outline gives a null pointer, so whoever draws the subject has to test for it.
  animal.outline = assets.ReadSprite(json, "outline", FieldPresence::Optional);
  animal.pictureOffset = json.ReadVector2("pictureOffset", FieldPresence::Optional, kCanvasOffsetRange)
                             .value_or(animal.pictureOffset);
  animal.pictureScale =
      json.ReadNumber("pictureScale", FieldPresence::Optional, kPictureScaleRange).value_or(animal.pictureScale);
  animal.starPositions = json.ReadVector2List("starPositions", FieldPresence::Required, kStarAnchorRange)
                             .value_or(animal.starPositions);
}

}  // namespace game
