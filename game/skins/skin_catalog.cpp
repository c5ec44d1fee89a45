/*
 * Turns the skins file into owned skin objects, or rejects it whole. Load reads each entry through
 * ReadSkin, which checks the id, makes the class its pool calls for, then adds material and
 * preview. Problems are collected in the reader while reading goes on with stand-by values, so one
 * load can report several. The error count at the end decides whether a catalog is returned.
 */
#include "game/skins/skin_catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/data/json_reader.h"
#include "engine/graphics/material.h"
#include "game/skins/skin_hand_classic.h"
#include "game/skins/skin_hand_vip.h"
#include "game/skins/skin_pattern.h"
#include "game/skins/skin_preview.h"

namespace game {
namespace {

using engine::FieldPresence;
using engine::JsonReader;

constexpr engine::NumberRange kTileRange{0.005f, 1.0f};
// One tile a metre long is more than once round any finger or arm.
constexpr float kOnceRound = 1.0f;

// The id forms stored keys ("SkinUnlocked_<id>"): keep it to plain characters.
bool IsPlainId(const std::string& id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// Reads just the fields that belong to the pool. An unknown pool records an error and gives null,
// which makes ReadSkin drop the entry.
std::unique_ptr<SkinHand> MakeSkinOfPool(const JsonReader& json, const std::string& pool) {
  if (pool == SkinHand::POOL_CLASSIC) {
    auto skin = std::make_unique<SkinHandClassic>();
    skin->unlockedOnStart = json.ReadBool("unlockedOnStart", FieldPresence::Optional).value_or(false);
    return skin;
  }
  if (pool == SkinHand::POOL_VIP) {
    auto skin = std::make_unique<SkinHandVIP>();
    const std::optional<int> stars = json.ReadCount("starsToUnlock", FieldPresence::Required);
    if (stars && *stars < 1) json.AddError("starsToUnlock", fmt::format("expected at least 1, found {0}", *stars));
    // The fallback lets reading go on after a missing count; the recorded error still makes Load
    // fail.
    skin->starsToUnlock = stars.value_or(1);
    return skin;
  }
  json.AddError("pool", fmt::format("expected \"{0}\" or \"{1}\", found \"{2}\"", SkinHand::POOL_CLASSIC,
                                    SkinHand::POOL_VIP, pool));
  return nullptr;
}

// Returns a material in every case: a bad pattern records its error and leaves the plain material
// made so far.
std::shared_ptr<const engine::Material> ReadMaterial(const JsonReader& json, const std::string& id) {
  auto material = std::make_shared<engine::Material>();
  material->name = id;
  const engine::Color base = json.ReadColor("color", FieldPresence::Required).value_or(engine::Color::white);
  material->color = base;
  material->sheen = json.ReadFraction("sheen", FieldPresence::Optional).value_or(0.0f);
  const std::optional<JsonReader> patternJson = json.ReadObject("pattern", FieldPresence::Optional);
  if (!patternJson) return material;

  const std::string expected = "one of " + SkinPattern::KindNames();
  const std::optional<std::string> kindName = patternJson->ReadString("kind", FieldPresence::Required, expected);
  if (!kindName) return material;
  const std::optional<SkinPatternKind> kind = SkinPattern::KindNamed(*kindName);
  if (!kind) {
    patternJson->AddError("kind", fmt::format("expected {0}, found \"{1}\"", expected, *kindName));
    return material;
  }
  SkinPattern pattern{*kind, base,
                      patternJson->ReadColor("accent", FieldPresence::Optional).value_or(engine::Color::white)};
  // TwoTone takes the fixed size and its "tile" field is not read; the other kinds keep the
  // material's default when none is given.
  material->patternTile = *kind == SkinPatternKind::TwoTone
                              ? kOnceRound
                              : patternJson->ReadNumber("tile", FieldPresence::Optional, kTileRange)
                                    .value_or(material->patternTile);
  // The tile carries the colours: the material's own only tints a plain skin.
  material->pattern = pattern.Paint(id + " pattern");
  // The base colour is already painted into the pattern, so keeping it here would tint it a second
  // time. Without a painted pattern the material keeps its base colour.
  if (material->pattern != nullptr) material->color = engine::Color::white;
  return material;
}

std::unique_ptr<Skin> ReadSkin(const JsonReader& json, std::set<std::string>& ids) {
  const std::optional<std::string> id = json.ReadString("id", FieldPresence::Required);
  const std::optional<std::string> pool =
      json.ReadString("pool", FieldPresence::Required, fmt::format("\"{0}\" or \"{1}\"", SkinHand::POOL_CLASSIC,
                                                                   SkinHand::POOL_VIP));
  if (!id || !pool) return nullptr;
  if (!IsPlainId(*id)) {
    json.AddError("id", fmt::format("expected 1 to 64 letters, digits, '-' or '_', found \"{0}\"", *id));
    return nullptr;
  }
  // insert gives false for an id already in the set. The id is entered before the pool is checked,
  // so a repeat is caught even when the earlier entry is dropped for its pool.
  if (!ids.insert(*id).second) {
    json.AddError("id", fmt::format("\"{0}\" is the id of an earlier skin too", *id));
    return nullptr;
  }
  std::unique_ptr<SkinHand> skin = MakeSkinOfPool(json, *pool);
  if (skin == nullptr) return nullptr;
  skin->id = *id;
  skin->name(*id);
  skin->handMaterial = ReadMaterial(json, *id);
  // Must follow the material, from which the preview is made.
  skin->preview = SkinPreview::SpriteOf(skin->handMaterial, *id + " preview");
  return skin;
}

}  // namespace

std::optional<SkinCatalog> SkinCatalog::Load(const std::filesystem::path& file,
                                             std::vector<engine::DataError>& errors) {
  std::optional<JsonReader> json = JsonReader::ParseFile(file, file.string(), errors);
  if (!json) return std::nullopt;
  // Later checks compare with this count, not with zero, so that they react to errors added from
  // here on.
  const std::size_t errorsBefore = json->errorCount();
  SkinCatalog catalog;
  std::set<std::string> ids;
  if (const std::optional<std::vector<JsonReader>> skins = json->ReadObjectList("skins", FieldPresence::Required)) {
    if (skins->empty()) json->AddError("skins", "expected at least one skin, found none");
    for (const JsonReader& each : *skins)
      if (std::unique_ptr<Skin> skin = ReadSkin(each, ids)) catalog.skins_.push_back(std::move(skin));
  }
  if (const std::optional<std::string> defaultId = json->ReadString("defaultSkin", FieldPresence::Required)) {
    for (const std::unique_ptr<Skin>& skin : catalog.skins_)
      if (skin->id == *defaultId) catalog.defaultSkin_ = skin.get();
    // Reported only when nothing else went wrong: a skin dropped for its own error may be the very
    // one named here, and a second message would mislead.
    if (catalog.defaultSkin_ == nullptr && json->errorCount() == errorsBefore)
      json->AddError("defaultSkin", fmt::format("\"{0}\" is the id of no skin in \"skins\"", *defaultId));
  }
  // Has to come after all the reads, or fields not yet read would count as unknown.
  json->ReportUnknownFields();
  // A single error rejects the file. A catalog that gets past this line has its default skin set,
  // which defaultSkin() relies on when it dereferences the pointer.
  if (json->errorCount() != errorsBefore) return std::nullopt;
  return catalog;
}

// The pointers are borrowed; the catalog keeps ownership.
std::vector<Skin*> SkinCatalog::skins() const {
  std::vector<Skin*> all;
  all.reserve(skins_.size());
  for (const std::unique_ptr<Skin>& skin : skins_) all.push_back(skin.get());
  return all;
}

}  // namespace game
