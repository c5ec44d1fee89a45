/*
 * Fills a ShadowPack from its JSON object, putting a fallback where a value cannot be read so that
 * the remaining fields are still checked.
 */
#include "game/content/pack_reader.h"

namespace game {

using engine::FieldPresence;
using engine::JsonReader;

void ReadPack(const JsonReader& json, AssetCache& assets, ShadowPack& pack) {
  if (const auto id = json.ReadString("id", FieldPresence::Required)) {
    // The history of picked subjects is stored joined with ",", and pack keys carry the id.
    if (id->empty() || id->find(',') != std::string::npos)
      json.AddError("id", "expected a non-empty id without \",\", found \"" + *id + "\"");
    // A refused id is stored all the same: "a,b" adds an error and still becomes the pack's id.
    pack.id = *id;
  }
  pack.packName = json.ReadString("packName", FieldPresence::Required).value_or("");
  pack.packIcon = assets.ReadSprite(json, "packIcon", FieldPresence::Required);
  pack.starsToUnlock = json.ReadCount("starsToUnlock", FieldPresence::Required).value_or(pack.starsToUnlock);
  pack.packBackground = assets.ReadSprite(json, "packBackground", FieldPresence::Optional);
  pack.packColor = json.ReadColor("packColor", FieldPresence::Required).value_or(pack.packColor);
}

}  // namespace game
