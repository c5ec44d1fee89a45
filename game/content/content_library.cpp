/*
 * Keeps each asset in three places that AddNamed fills together: a vector of unique_ptr that owns
 * it, a vector of plain pointers that gives the order, and a map by name for the Find methods.
 * Since the pointers refer to the heap objects, reordering or moving the vectors leaves them
 * valid.
 */
#include "game/content/content_library.h"

namespace game {
namespace {

template <typename Asset>
Asset* Find(const std::map<std::string, Asset*, std::less<>>& byName, std::string_view name) {
  // std::less<> lets the map be searched with a string_view, without building a string.
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

template <typename Asset>
Asset* AddNamed(std::unique_ptr<Asset> asset, std::vector<std::unique_ptr<Asset>>& owned, std::vector<Asset*>& ordered,
                std::map<std::string, Asset*, std::less<>>& byName) {
  Asset* const added = asset.get();
  // The name is claimed before anything else changes, so a duplicate leaves all three containers
  // as they were, and the refused asset is destroyed with the parameter.
  if (!byName.emplace(added->name(), added).second) return nullptr;
  owned.push_back(std::move(asset));
  ordered.push_back(added);
  return added;
}

}  // namespace

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {}

ShadowPack* ContentLibrary::FindPack(std::string_view name) const { return Find(packsByName_, name); }
ShadowAnimal* ContentLibrary::FindAnimal(std::string_view name) const { return Find(animalsByName_, name); }
ShadowFigure* ContentLibrary::FindFigure(std::string_view name) const { return Find(figuresByName_, name); }

std::string ContentLibrary::report() const {
  std::string lines;
  for (const ContentError& error : errors_) lines += error.ToString() + '\n';
  return lines;
}

ShadowPack* ContentLibrary::Add(std::unique_ptr<ShadowPack> pack) {
  return AddNamed(std::move(pack), ownedPacks_, packs_, packsByName_);
}
ShadowAnimal* ContentLibrary::Add(std::unique_ptr<ShadowAnimal> animal) {
  return AddNamed(std::move(animal), ownedAnimals_, animals_, animalsByName_);
}
ShadowFigure* ContentLibrary::Add(std::unique_ptr<ShadowFigure> figure) {
  return AddNamed(std::move(figure), ownedFigures_, figures_, figuresByName_);
}

}  // namespace game
