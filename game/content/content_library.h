// ContentLibrary: every pack, subject and figure of the game, as loaded by
// ContentLoader, together with the problems found on the way. It owns them
// (and through them every sprite, texture and clip) at fixed addresses for
// its whole life, so the game keeps plain pointers to them for the run.
//
// A library with errors is not usable: the game prints report() and does not
// start on it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/content_error.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"

namespace game {

class ContentLibrary {
 public:
  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;
  // Moving keeps every asset where it is.
  ContentLibrary(ContentLibrary&&) = default;
  ContentLibrary& operator=(ContentLibrary&&) = default;

  // The folder the content was loaded from.
  const std::filesystem::path& root() const { return root_; }

  // The packs in the order they open (the stars each needs; a tie in the
  // order of their files' paths), the other kinds in the order of their
  // files' paths under their folder.
  const std::vector<ShadowPack*>& packs() const { return packs_; }
  const std::vector<ShadowAnimal*>& animals() const { return animals_; }
  const std::vector<ShadowFigure*>& figures() const { return figures_; }

  // By asset name (the file's stem); nullptr when there is none.
  ShadowPack* FindPack(std::string_view name) const;
  ShadowAnimal* FindAnimal(std::string_view name) const;
  ShadowFigure* FindFigure(std::string_view name) const;

  bool ok() const { return errors_.empty(); }
  // Grouped by file, each file's in the order they were found.
  const std::vector<ContentError>& errors() const { return errors_; }
  // One line per error, each ended by a newline; empty when ok().
  std::string report() const;

 private:
  friend class ContentLoader;

  explicit ContentLibrary(std::filesystem::path root);

  // The asset, owned from now on; nullptr (and the asset dropped) when its name is taken.
  ShadowPack* Add(std::unique_ptr<ShadowPack> pack);
  ShadowAnimal* Add(std::unique_ptr<ShadowAnimal> animal);
  ShadowFigure* Add(std::unique_ptr<ShadowFigure> figure);

  std::filesystem::path root_;
  std::vector<std::unique_ptr<ShadowPack>> ownedPacks_;
  std::vector<std::unique_ptr<ShadowAnimal>> ownedAnimals_;
  std::vector<std::unique_ptr<ShadowFigure>> ownedFigures_;
  std::vector<ShadowPack*> packs_;
  std::vector<ShadowAnimal*> animals_;
  std::vector<ShadowFigure*> figures_;
  std::map<std::string, ShadowPack*, std::less<>> packsByName_;
  std::map<std::string, ShadowAnimal*, std::less<>> animalsByName_;
  std::map<std::string, ShadowFigure*, std::less<>> figuresByName_;
  std::vector<ContentError> errors_;
};

}  // namespace game
