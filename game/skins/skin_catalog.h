// SkinCatalog: every skin of the game, read from the scene's skins file
// (assets/scenes/skins.json), in the order written:
//
//   {
//     "defaultSkin": "default",             the id of the skin worn while none is chosen
//     "skins": [
//       { "id": "stripes",                  letters, digits, "-" and "_"; unique
//         "pool": "Classic" | "VIP",        the shop list; VIP skins are earned with stars
//         "unlockedOnStart": true,          Classic only: free from the first start
//         "starsToUnlock": 10,              VIP only, required: at least 1
//         "color": [r, g, b, a],            the base colour
//         "pattern": { "kind": "stripes",   one of the kinds of SkinPattern; none: plain
//                      "accent": [r, g, b, a],   the pattern's second colour (white unless given)
//                      "tile": 0.03 },      metres per tile, 0.005 to 1 (not for "twoTone",
//                                           whose one tile goes once round each finger)
//         "sheen": 0.8 }                    0 to 1: how brightly the light shines off it
//     ]
//   }
//
// Each skin's material is made from its colour, pattern and sheen, and its
// preview is painted from that material when first shown. The catalog owns
// the skins for as long as the scene may stand.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/data/data_error.h"
#include "game/skins/skin.h"

namespace game {

class SkinCatalog {
 public:
  // Nothing, with the problems in `errors` (the file and the field), when the
  // file cannot be used.
  static std::optional<SkinCatalog> Load(const std::filesystem::path& file, std::vector<engine::DataError>& errors);

  // In the order written.
  std::vector<Skin*> skins() const;
  Skin& defaultSkin() const { return *defaultSkin_; }

 private:
  SkinCatalog() = default;

  std::vector<std::unique_ptr<Skin>> skins_;
  Skin* defaultSkin_ = nullptr;
};

}  // namespace game
