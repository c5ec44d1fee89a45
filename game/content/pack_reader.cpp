#include "game/content/pack_reader.h"

namespace game {

void ReadPack(const JsonReader& json, AssetCache& assets, ShadowPack& pack) {
  if (const auto id = json.ReadString("id", Presence::Required)) {
    // The history of picked subjects is stored joined with ",", and pack keys carry the id.
    if (id->empty() || id->find(',') != std::string::npos)
      json.AddError("id", "expected a non-empty id without \",\", found \"" + *id + "\"");
    pack.id = *id;
  }
  pack.packName = json.ReadString("packName", Presence::Required).value_or("");
  pack.packIcon = assets.ReadSprite(json, "packIcon", Presence::Required);
  pack.starsToUnlock = json.ReadCount("starsToUnlock", Presence::Required).value_or(pack.starsToUnlock);
  pack.packBackground = assets.ReadSprite(json, "packBackground", Presence::Optional);
  pack.packColor = json.ReadColor("packColor", Presence::Required).value_or(pack.packColor);
}

}  // namespace game
