/*
 * Builds the whole library in passes: it reads packs, subjects and figures into assets, links them
 * by the names they list, checks rules that span files, and last reports unknown fields and sorts
 * the errors. A problem is added to the library's error list and the work goes on, so one run can
 * show many of them. The documents stay alive through all passes, which lets a late check still
 * record its error against a field. Linking has to come before the checks that read a part's
 * owner.
 */
#include "game/content/content_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <map>
#include <optional>
#include <system_error>

#include "engine/data/json_reader.h"
#include "game/content/animal_reader.h"
#include "game/content/asset_cache.h"
#include "game/content/figure_reader.h"
#include "game/content/pack_reader.h"

// Sections: files and documents · linking owners and parts · checks across
// files · Load.

namespace game {

using engine::FieldPresence;
using engine::JsonReader;

namespace {

namespace fs = std::filesystem;

// ============================================================================
// Files and documents
// ============================================================================

struct Document {
  std::string file;  // relative to the root, e.g. "figures/cat_1.json"
  std::string name;  // the file's stem: its asset's name
  // Kept after the asset is filled, because linking reads more fields from it and the report of
  // unknown fields depends on which ones were asked for.
  JsonReader json;
};

// A document beside the asset it filled. The pointer does not own: the library does, and it keeps
// the asset at that address while the later passes use it.
template <typename Asset>
struct Loaded {
  Document document;
  Asset* asset = nullptr;
};

// Every JSON file under root/folder, relative to the root, ordered by path.
std::vector<fs::path> ListJsonFiles(const fs::path& root, std::string_view folder, std::vector<ContentError>& errors) {
  std::vector<fs::path> files;
  std::error_code error;
  // A missing folder is no error at this point, just an empty list. For packs CheckStartingPack
  // then reports it; for subjects and figures the names that lead nowhere do.
  if (!fs::is_directory(root / folder, error)) return files;
  fs::recursive_directory_iterator entry(root / folder, error);
  // Subfolders are walked too. increment(error) is used in place of ++ so that an unreadable
  // folder ends the loop with a code to report and does not throw.
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (entry->path().extension() == ".json" && entry->is_regular_file(error))
      files.push_back(entry->path().lexically_relative(root));
  }
  // The files found before the failure are still returned and loaded, so their own errors show up
  // in the same run.
  if (error) errors.push_back(ContentError{std::string(folder), "", "cannot list the folder: " + error.message()});
  // Directory order differs between systems. Sorting makes the load order the same everywhere, and
  // with it the choice of which of two files keeps a shared name.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<Document> ReadDocument(const fs::path& root, const fs::path& relative,
                                     std::vector<ContentError>& errors) {
  const std::string file = relative.generic_string();
  std::optional<JsonReader> json = JsonReader::ParseFile(root / relative, file, errors);
  if (!json) return std::nullopt;
  return Document{file, relative.stem().string(), std::move(*json)};
}

// Reads every file under `folder` into a new asset and gives it to `add`,
// which owns it from then on, or gives nullptr when its name is taken.
template <typename Asset, typename Read, typename Add>
std::vector<Loaded<Asset>> LoadKind(const fs::path& root, std::string_view folder, std::vector<ContentError>& errors,
                                    Read read, Add add) {
  std::vector<Loaded<Asset>> loaded;
  for (const fs::path& file : ListJsonFiles(root, folder, errors)) {
    std::optional<Document> document = ReadDocument(root, file, errors);
    // One file that cannot be parsed does not stop the others, though an owner that lists its name
    // will get an error for that as well.
    if (!document) continue;
    auto asset = std::make_unique<Asset>(document->name);
    // The asset is added whatever the reading found wrong in its fields. Names that refer to it
    // still resolve, and one bad field does not set off a row of linking errors.
    read(document->json, *asset);
    if (Asset* const added = add(std::move(asset))) {
      // Moving the document out is allowed just on this branch; the error below still needs its
      // name and path.
      loaded.push_back(Loaded<Asset>{std::move(*document), added});
      continue;
    }
    // Names ignore folders, so "figures/a/cat.json" and "figures/b/cat.json" are both "cat": the
    // first in path order keeps the name and the second is reported with the path of the first.
    const auto first = std::find_if(loaded.begin(), loaded.end(),
                                    [&](const Loaded<Asset>& other) { return other.document.name == document->name; });
    // Holds because the library accepts an asset exactly when it is put into this list, and assets
    // of other kinds have a name map of their own.
    assert(first != loaded.end() && "only names of loaded files are taken");
    errors.push_back(
        ContentError{document->file, "",
                     fmt::format("expected a file name of its own (a file's name is its asset's name), found \"{0}\", "
                                 "the name of {1} too",
                                 document->name, first->document.file)});
  }
  return loaded;
}

// ============================================================================
// Linking owners and parts
// ============================================================================

// How an owner lists its parts (a pack its subjects, a subject its figures)
// and how a part points back to its one owner.
template <typename Owner, typename Part>
struct Listing {
  // Also the prefix of the element's field in errors, as in "animals[2]".
  const char* key;  // the owner's field that lists part names
  const char* ownerKind;
  const char* partKind;
  const char* partFolder;
  // With pointers to members, one LinkParts serves both levels: pack to subject and subject to
  // figure.
  std::vector<Part*> Owner::*parts;
  Owner* Part::*owner;
};

// Resolves each listed name and sets both directions of the link at once. It runs after all kinds
// are loaded, so an owner may name a part from any file. A name at fault is reported and left out,
// and the rest of the list is still linked.
template <typename Owner, typename Part, typename FindPart>
void LinkParts(const std::vector<Loaded<Owner>>& owners, const Listing<Owner, Part>& listing, FindPart findPart) {
  for (const auto& [document, owner] : owners) {
    const std::optional<std::vector<std::string>> names =
        document.json.ReadStringList(listing.key, FieldPresence::Required);
    // Without a list there is nothing to link; parts that only this owner would have listed are
    // then reported as unlisted too.
    if (!names) continue;
    if (names->empty())
      document.json.AddError(listing.key,
                             fmt::format("expected at least one {0} name, found an empty array", listing.partKind));
    for (std::size_t i = 0; i < names->size(); ++i) {
      const std::string& name = (*names)[i];
      // Counted from zero, so the third name under "figures" is reported as "figures[2]".
      const std::string field = fmt::format("{0}[{1}]", listing.key, i);
      // A part that already has an owner is refused, which also catches a name written twice in
      // one list: for ["cat", "cat"] the first links and the second is told that this same owner
      // lists it already.
      Part* const part = findPart(name);
      if (part == nullptr) {
        document.json.AddError(field, fmt::format("expected the name of a {0} file under {1}/, found \"{2}\", which "
                                                  "names none",
                                                  listing.partKind, listing.partFolder, name));
      } else if (const Owner* const listedBy = part->*listing.owner) {
        // Two owners would make the part's back reference ambiguous.
        document.json.AddError(field, fmt::format("expected a {0} that no other {1} lists, found \"{2}\", already "
                                                  "listed by {1} \"{3}\"",
                                                  listing.partKind, listing.ownerKind, name, listedBy->name()));
      } else {
        // The first owner in path order keeps the part. Parts are appended as they are named, so
        // the owner's list follows the order of its JSON array.
        part->*listing.owner = owner;
        (owner->*listing.parts).push_back(part);
      }
    }
  }
}

// A part no owner lists would never be played, and its back reference would be null.
template <typename Owner, typename Part>
void ReportUnlisted(const std::vector<Loaded<Part>>& parts, const Listing<Owner, Part>& listing,
                    std::vector<ContentError>& errors) {
  // Relies on LinkParts having run for this listing, because a null owner is the sole sign of an
  // unlisted part. The error names the file and no field, since the fault lies in what other files
  // leave out.
  for (const auto& [document, part] : parts) {
    if (part->*listing.owner != nullptr) continue;
    errors.push_back(ContentError{document.file, "",
                                  fmt::format("expected to be listed under \"{0}\" by one {1}, found no {1} listing "
                                              "\"{2}\"",
                                              listing.key, listing.ownerKind, document.name)});
  }
}

// ============================================================================
// Checks across files
// ============================================================================

void CheckPackIds(const std::vector<Loaded<ShadowPack>>& packs) {
  std::map<std::string, const ShadowPack*> packById;
  for (const auto& [document, pack] : packs) {
    // emplace leaves an existing entry alone, so when three packs share an id, the second and the
    // third are each compared with the first and get one error apiece.
    const auto [known, added] = packById.emplace(pack->id, pack);
    if (!added)
      document.json.AddError("id", fmt::format("expected an id no other pack has, found \"{0}\", the id of pack "
                                               "\"{1}\" too",
                                               pack->id, known->second->name()));
  }
}

// The game starts with the packs that need no star; without one nothing is playable.
void CheckStartingPack(const std::vector<Loaded<ShadowPack>>& packs, std::vector<ContentError>& errors) {
  // Told apart from the case below so that an empty folder gives one clear message, not a
  // complaint about stars.
  if (packs.empty()) {
    errors.push_back(ContentError{"packs", "", "expected at least one pack file, found none"});
    return;
  }
  const bool hasStartingPack = std::any_of(
      packs.begin(), packs.end(), [](const Loaded<ShadowPack>& loaded) { return loaded.asset->starsToUnlock == 0; });
  if (!hasStartingPack)
    errors.push_back(
        ContentError{"packs", "", "expected a pack with starsToUnlock 0 to start the game with, found none"});
}

// Subject names are ids in the picked history, which is stored joined with ",".
void CheckAnimalNames(const std::vector<Loaded<ShadowAnimal>>& animals, std::vector<ContentError>& errors) {
  // With "cat,dog" as a name, the joined history would read back as the two subjects "cat" and
  // "dog".
  for (const auto& [document, animal] : animals) {
    if (animal->name().find(',') == std::string::npos) continue;
    errors.push_back(ContentError{document.file, "",
                                  fmt::format("expected a file name without \",\" (it is the subject's id), found "
                                              "\"{0}\"",
                                              animal->name())});
  }
}

// A sticker's level is stored under its picture's name, so two subjects whose
// pictures are different files of one name would share one sticker.
void CheckStickerNames(const std::vector<Loaded<ShadowAnimal>>& animals, const AssetCache& assets) {
  // Sprites are named after the file's stem, so "a/cat.png" and "b/cat.png" clash here although
  // their paths differ.
  std::map<std::string, const ShadowAnimal*> animalBySticker;
  for (const auto& [document, animal] : animals) {
    // A picture that could not be read has no name to compare.
    if (!animal->picture) continue;
    const auto [known, added] = animalBySticker.emplace(animal->picture->name(), animal);
    // Two subjects that use the very same file pass: the cache gives one sprite for each path, so
    // equal pointers mean the same picture and not a clash of names.
    if (added || known->second->picture == animal->picture) continue;
    document.json.AddError(
        "picture", fmt::format("expected a picture whose file name no other subject's picture has, "
                               "found {0}, named like {1} of subject \"{2}\"",
                               assets.SourceOf(animal->picture.get()), assets.SourceOf(known->second->picture.get()),
                               known->second->name()));
  }
}

// Finishing a figure levels up its picture's sticker, which must be its subject's.
void CheckFigurePictures(const std::vector<Loaded<ShadowFigure>>& figures, const AssetCache& assets) {
  for (const auto& [document, figure] : figures) {
    const ShadowAnimal* const animal = figure->animal;
    // A figure with no subject is left to ReportUnlisted, and one without a picture of its own has
    // nothing to compare. The last test is by address, so a copy of the subject's picture under
    // another path is refused.
    if (animal == nullptr || !animal->picture || !figure->picture || figure->picture == animal->picture) continue;
    document.json.AddError("picture",
                           fmt::format("expected the picture of its subject \"{0}\" ({1}), found {2}", animal->name(),
                                       assets.SourceOf(animal->picture.get()), assets.SourceOf(figure->picture.get())));
  }
}

// Called while figures are read, because it needs no other file.
void CheckLowResTarget(const JsonReader& json, const ShadowFigure& figure, const ContentLoader::Options& options) {
  const engine::Texture2D* const target = figure.targetShadowTextureLowRes.get();
  // Null means the figure has no such texture to measure.
  if (target == nullptr) return;
  // Both sides must match exactly: were the options 160 × 90, an image of 90 × 160 would be
  // refused despite having as many pixels.
  if (target->width() == options.lowResTargetWidth && target->height() == options.lowResTargetHeight) return;
  json.AddError("targetShadowTextureLowRes",
                fmt::format("expected an image of {0} × {1} pixels, the size of the low-resolution shadow render, "
                            "found {2} × {3}",
                            options.lowResTargetWidth, options.lowResTargetHeight, target->width(), target->height()));
}

}  // namespace

// ============================================================================
// Load
// ============================================================================

ContentLoader::ContentLoader(Options options) : options_(options) {
  // A precondition on the caller, tested just in builds that keep assert; a zero size would make
  // every low-resolution target fail its check.
  assert(options_.lowResTargetWidth > 0 && options_.lowResTargetHeight > 0 &&
         "the low-resolution target size is the game's render texture size");
}

ContentLibrary ContentLoader::Load(const std::filesystem::path& root) const {
  ContentLibrary library(root);
  // An alias of the library's own list, so what the passes add is there when the library is
  // returned.
  std::vector<ContentError>& errors = library.errors_;
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    // The early return still makes ok() false, so a wrong path cannot pass for an empty but valid
    // library.
    errors.push_back(ContentError{root.string(), "", "expected a content folder, found none"});
    return library;
  }

  // One cache for all three kinds, so a figure and its subject that name the same path hold the
  // same sprite, which CheckFigurePictures depends on. The cache ends with this call; the assets
  // keep their sprites through shared pointers.
  AssetCache assets(root);
  const auto packs = LoadKind<ShadowPack>(
      root, "packs", errors, [&](const JsonReader& json, ShadowPack& pack) { ReadPack(json, assets, pack); },
      [&](std::unique_ptr<ShadowPack> pack) { return library.Add(std::move(pack)); });
  const auto animals = LoadKind<ShadowAnimal>(
      root, "subjects", errors, [&](const JsonReader& json, ShadowAnimal& animal) { ReadAnimal(json, assets, animal); },
      [&](std::unique_ptr<ShadowAnimal> animal) { return library.Add(std::move(animal)); });
  const auto figures = LoadKind<ShadowFigure>(
      root, "figures", errors,
      [&](const JsonReader& json, ShadowFigure& figure) {
        // The size check has to follow ReadFigure, which fills the texture it measures.
        ReadFigure(json, assets, figure);
        CheckLowResTarget(json, figure, options_);
      },
      [&](std::unique_ptr<ShadowFigure> figure) { return library.Add(std::move(figure)); });

  const Listing<ShadowPack, ShadowAnimal> packSubjects{
      "animals", "pack", "subject", "subjects", &ShadowPack::animals, &ShadowAnimal::pack};
  const Listing<ShadowAnimal, ShadowFigure> subjectFigures{
      "figures", "subject", "figure", "figures", &ShadowAnimal::figures, &ShadowFigure::animal};
  // Names are looked up in the library rather than in the loaded lists, so the order in which the
  // kinds were read does not matter.
  LinkParts(packs, packSubjects, [&](std::string_view name) { return library.FindAnimal(name); });
  LinkParts(animals, subjectFigures, [&](std::string_view name) { return library.FindFigure(name); });
  // Both reports wait until the links are made; earlier, each part would still look unlisted.
  ReportUnlisted(animals, packSubjects, errors);
  ReportUnlisted(figures, subjectFigures, errors);

  CheckPackIds(packs);
  CheckStartingPack(packs, errors);
  // The packs come in the order they open, which is the order of the sticker
  // book's pages and of the road to the next pack, whatever their files are called.
  std::stable_sort(library.packs_.begin(), library.packs_.end(),
                   [](const ShadowPack* a, const ShadowPack* b) { return a->starsToUnlock < b->starsToUnlock; });
  CheckAnimalNames(animals, errors);
  // This and the next check need the cache alive, since SourceOf turns sprites back into paths for
  // the messages.
  CheckStickerNames(animals, assets);
  CheckFigurePictures(figures, assets);

  // Last, once every field has been asked for, the loader's lists included.
  for (const auto& loaded : packs) loaded.document.json.ReportUnknownFields();
  for (const auto& loaded : animals) loaded.document.json.ReportUnknownFields();
  for (const auto& loaded : figures) loaded.document.json.ReportUnknownFields();

  // The passes leave a file's errors scattered: one from reading, others from linking or later
  // checks. Sorting by file alone, and stably, brings them together in the order found. An error
  // on a whole folder, filed under "packs", comes before that of "packs/a.json".
  std::stable_sort(errors.begin(), errors.end(),
                   [](const ContentError& a, const ContentError& b) { return a.file < b.file; });
  return library;
}

}  // namespace game
