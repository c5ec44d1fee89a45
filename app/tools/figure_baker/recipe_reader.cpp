/*
 * Turns a folder of JSON recipes into pack and figure structures and checks them against each
 * other. RecipeReader::Read lists the files, parses each, and hands the JSON to ReadPack or
 * ReadFigure, which goes on through ReadHand, ReadFinger and ReadPlacement, then ReadSteps. The
 * checks across recipes run last, since they need the full lists. Problems go into one shared
 * error list while missing values get fallbacks, so one run can report many problems and the
 * result counts only if that list stayed empty.
 */
#include "app/tools/figure_baker/recipe_reader.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/data/json_reader.h"
#include "game/content/content_ranges.h"
#include "game/content/shadow_figure.h"

namespace tools {

namespace fs = std::filesystem;

using engine::FieldPresence;
using engine::JsonReader;

namespace {

// The directions a hand is placed along need only point somewhere: their
// length is dropped, but squaring a huge one would overflow.
constexpr engine::NumberRange kDirectionRange{-100.0f, 100.0f};

// ============================================================================
// Files
// ============================================================================

// Every JSON file under folder/kind, relative to `folder`, ordered by path.
std::vector<fs::path> ListRecipes(const fs::path& folder, std::string_view kind,
                                  std::vector<engine::DataError>& errors) {
  // A missing folder is an error and gives an empty list, while an existing folder without recipes
  // gives an empty list and no error here.
  std::vector<fs::path> files;
  std::error_code error;
  if (!fs::is_directory(folder / kind, error)) {
    errors.push_back(engine::DataError{std::string(kind), "", "expected a folder of recipes, found none"});
    return files;
  }
  // The error-code forms are used so that a folder that cannot be listed ends the loop and is
  // recorded below instead of throwing. Files found before the failure are still returned.
  for (fs::recursive_directory_iterator entry(folder / kind, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    // Paths are kept relative to the recipes folder, such as "packs/animals/a.json", because they
    // serve both to open the file and to name it in messages.
    if (entry->path().extension() == ".json" && entry->is_regular_file(error))
      files.push_back(entry->path().lexically_relative(folder));
  }
  if (error) errors.push_back(engine::DataError{std::string(kind), "", "cannot list the folder: " + error.message()});
  // Directory iteration has no fixed order, so without the sort the order of packs and of messages
  // could differ between machines.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<JsonReader> Open(const fs::path& folder, const fs::path& relative,
                               std::vector<engine::DataError>& errors) {
  // The full path opens the file and the relative one names it in errors; main puts the folder
  // back in front when it prints them.
  return JsonReader::ParseFile(folder / relative, relative.generic_string(), errors);
}

// ============================================================================
// Packs
// ============================================================================

PackRecipe ReadPack(const JsonReader& json, const fs::path& file) {
  // A required value that cannot be read falls back to something harmless so that the remaining
  // fields are still examined. A pack whose starsToUnlock falls back to 0 also counts as a
  // starting pack in CheckFitTogether, which avoids a second message for the same slip.
  PackRecipe pack;
  pack.name = file.stem().string();
  pack.file = file.generic_string();
  pack.packName = json.ReadString("packName", FieldPresence::Required).value_or("");
  pack.starsToUnlock = json.ReadCount("starsToUnlock", FieldPresence::Required).value_or(0);
  pack.packColor = json.ReadColor("packColor", FieldPresence::Required).value_or(engine::Color::white);
  if (const auto subjects = json.ReadObjectList("subjects", FieldPresence::Required)) {
    if (subjects->empty()) json.AddError("subjects", "expected at least one subject, found an empty array");
    for (const JsonReader& subject : *subjects) {
      pack.subjects.push_back(
          SubjectRecipe{subject.ReadString("name", FieldPresence::Required).value_or(""),
                        subject.ReadColor("color", FieldPresence::Required).value_or(engine::Color::white)});
    }
  }
  json.ReportUnknownFields();
  return pack;
}

// ============================================================================
// Figures
// ============================================================================

// The placement under `key` of `parent`, written as exactly one way of
// placing the tip; `allowShift` for the start pose. Nothing when absent.
std::optional<FingerPlacement> ReadPlacement(const JsonReader& parent, std::string_view key, const std::string& field,
                                             bool allowShift) {
  // An object that is present but malformed still yields a placement, along with its errors.
  // ReadFinger therefore sees a badly written start as present and does not also report it as
  // missing.
  const auto json = parent.ReadObject(key, FieldPresence::Optional);
  if (!json) return std::nullopt;
  FingerPlacement placement;
  // Carries the full path, such as "left.fingers.index.target", beyond the JSON, so that later
  // steps can name the place of a problem.
  placement.field = field;
  const auto bend = json->ReadVector2("bend", FieldPresence::Optional, game::kEulerAngleRange);
  const auto spread = json->ReadNumber("spread", FieldPresence::Optional, game::kEulerAngleRange);
  const auto tip = json->ReadVector3("tip", FieldPresence::Optional, game::kRigPositionRange);
  const auto shift = json->ReadVector2("shift", FieldPresence::Optional, game::kRigPositionRange);
  // A shift on a target gets this explanation in place of the general count message, so the one
  // mistake is not reported twice.
  if (shift && !allowShift) {
    json->AddError("shift",
                   "expected bend or tip: a shift moves the start pose off the target, so the target "
                   "needs a place of its own");
  } else if ((bend ? 1 : 0) + (tip ? 1 : 0) + (shift ? 1 : 0) != 1) {
    // Bend and tip together count 2 and an empty object counts 0; both end here. Spread is left
    // out of the count because it only refines a bend.
    parent.AddError(key, fmt::format("expected exactly one of {0}", allowShift ? "bend, tip or shift" : "bend or tip"));
  }
  if (spread && !bend) json->AddError("spread", "expected spread only beside bend, which it goes with");
  // When several ways were written, bend wins over tip and tip over shift. The choice matters
  // little, as an error has been recorded by then and main stops before baking.
  if (bend) {
    placement.kind = FingerPlacement::Kind::Bend;
    placement.bend = *bend;
    placement.spread = spread.value_or(0.0f);
  } else if (tip) {
    placement.kind = FingerPlacement::Kind::Tip;
    placement.tip = *tip;
  } else if (shift) {
    placement.kind = FingerPlacement::Kind::Shift;
    placement.shift = *shift;
  }
  return placement;
}

// Reads one finger and keeps its control flag and start pose in step: a controllable finger must
// have a start, and any other finger must not.
FingerRecipe ReadFinger(const JsonReader& json, const std::string& field) {
  FingerRecipe finger;
  finger.control = json.ReadBool("control", FieldPresence::Optional).value_or(false);
  finger.endBend = json.ReadNumber("endBend", FieldPresence::Optional, game::kEulerAngleRange).value_or(0.0f);
  // Set before the target is read, so a finger without a written target still knows its field; a
  // target that is read replaces the whole placement, field included.
  finger.target.field = field + ".target";
  if (auto target = ReadPlacement(json, "target", field + ".target", false)) finger.target = std::move(*target);
  // Only the start may be a shift, as it is measured from the target. It stays empty when the key
  // is absent, which the two checks below rely on.
  finger.start = ReadPlacement(json, "start", field + ".start", true);
  if (finger.control && !finger.start)
    json.AddError("start", "expected the start pose of a controllable finger, found nothing");
  if (!finger.control && finger.start)
    json.AddError("start", "expected no start pose: only a controllable finger starts away from its target");
  return finger;
}

// Starts from the figure defaults of the given side and overwrites only what the recipe writes. A
// null `json` means the recipe leaves this hand out, and the defaults come back as they are.
HandRecipe ReadHand(const JsonReader* json, game::HandSide side) {
  const game::ArmInitialSetting& defaults = side == game::HandSide::Left
                                                ? game::ShadowFigure::DEFAULT_LEFT_ARM_INIT_SETTING
                                                : game::ShadowFigure::DEFAULT_RIGHT_ARM_INIT_SETTING;
  HandRecipe hand;
  hand.field = side == game::HandSide::Left ? "left" : "right";
  hand.armPosition = defaults.armPosition;
  hand.armRotation = defaults.armRotation;
  hand.forearmPosition = defaults.forearmPosition;
  hand.forearmRotation = defaults.forearmRotation;
  hand.wristRotation = defaults.wristRotation;
  hand.thumbRotation = defaults.thumbRotation;
  // Names the targets of all fingers up front, so those the recipe omits can be named too. The
  // index into kFingerKeys is also the index into hand.fingers, so the two must keep the same
  // order.
  for (std::size_t f = 0; f < kFingerKeys.size(); ++f)
    hand.fingers[f].target.field = fmt::format("{0}.fingers.{1}.target", hand.field, kFingerKeys[f]);
  if (json == nullptr) return hand;

  // These are held as optionals instead of being merged with the defaults at once, because the
  // place checks below must tell a written value from a default one.
  const auto armPosition = json->ReadVector3("armPosition", FieldPresence::Optional, game::kRigPositionRange);
  const auto armRotation = json->ReadVector3("armRotation", FieldPresence::Optional, game::kEulerAngleRange);
  const auto wristRotation = json->ReadVector3("wristRotation", FieldPresence::Optional, game::kEulerAngleRange);
  hand.armPosition = armPosition.value_or(hand.armPosition);
  hand.armRotation = armRotation.value_or(hand.armRotation);
  hand.wristRotation = wristRotation.value_or(hand.wristRotation);
  if (const auto place = json->ReadObject("place", FieldPresence::Optional)) {
    // A missing required vector becomes zero here. A zero direction points nowhere, so such a
    // placement must not be used; the error list tells that it is not valid.
    hand.place = HandPlacement{
        place->ReadVector3("wrist", FieldPresence::Required, game::kRigPositionRange).value_or(engine::Vector3(0.0f)),
        place->ReadVector3("fingers", FieldPresence::Required, kDirectionRange).value_or(engine::Vector3(0.0f)),
        place->ReadVector3("palm", FieldPresence::Required, kDirectionRange).value_or(engine::Vector3(0.0f)),
        place->ReadVector3("forearm", FieldPresence::Optional, kDirectionRange)};
    // The place and the arm's position and rotation are two ways to settle the same thing, so
    // writing even one of the latter beside place is refused.
    if (armPosition || armRotation)
      json->AddError("place", "expected either place or armPosition and armRotation, found both");
    // A wristRotation may stand beside place as long as place gives no forearm direction; with
    // both, the wrist would be settled twice.
    if (hand.place->forearm && wristRotation)
      json->AddError("place.forearm", "expected either place.forearm or wristRotation, found both");
  }
  hand.forearmPosition = json->ReadVector3("forearmPosition", FieldPresence::Optional, game::kRigPositionRange)
                             .value_or(hand.forearmPosition);
  hand.forearmRotation = json->ReadVector3("forearmRotation", FieldPresence::Optional, game::kEulerAngleRange)
                             .value_or(hand.forearmRotation);
  hand.thumbRotation = json->ReadQuaternion("thumbRotation", FieldPresence::Optional).value_or(hand.thumbRotation);
  // Without a fingers object each finger keeps the entry prepared above: its defaults and its
  // target field.
  if (const auto fingers = json->ReadObject("fingers", FieldPresence::Optional)) {
    for (std::size_t f = 0; f < kFingerKeys.size(); ++f) {
      const std::string field = fmt::format("{0}.fingers.{1}", hand.field, kFingerKeys[f]);
      // The whole entry is replaced, which is safe for the field name because ReadFinger builds
      // the same "left.fingers.index.target" form.
      if (const auto finger = fingers->ReadObject(kFingerKeys[f], FieldPresence::Optional))
        hand.fingers[f] = ReadFinger(*finger, field);
    }
  }
  return hand;
}

// The one-by-one order: as `steps` lists the controllable fingers, written
// "left.index", or else the left hand's before the right's, thumb first.
std::vector<StepFinger> ReadSteps(const JsonReader& json, const FigureRecipe& figure) {
  // Gathers the fingers with control set, left hand first and by finger index within a hand. This
  // is both the default order and the set that a written list must match.
  std::vector<StepFinger> controllable;
  for (const HandRecipe* hand : {&figure.left, &figure.right})
    for (std::size_t f = 0; f < hand->fingers.size(); ++f)
      if (hand->fingers[f].control)
        controllable.push_back(
            {hand == &figure.left ? game::HandSide::Left : game::HandSide::Right, static_cast<int>(f)});
  const std::optional<std::vector<std::string>> written = json.ReadStringList("steps", FieldPresence::Optional);
  // Only an absent list takes the default order. An empty array counts as written, so each
  // controllable finger is then reported as missing from it.
  if (!written) return controllable;

  // If left.index and right.index are controllable, the list "right.index", "right.index" gives
  // two errors: the second entry repeats the first, and left.index is never named.
  std::vector<StepFinger> steps;
  for (std::size_t i = 0; i < written->size(); ++i) {
    const std::string& name = (*written)[i];
    const std::string field = fmt::format("steps[{0}]", i);
    std::optional<StepFinger> named;
    // Names are compared with controllable fingers alone, so an existing finger without control is
    // refused just like a misspelt one.
    for (const StepFinger& finger : controllable)
      if (name == fmt::format("{0}.{1}", figure.hand(finger.hand).field,
                              kFingerKeys[static_cast<std::size_t>(finger.finger)]))
        named = finger;
    if (!named) {
      json.AddError(field, fmt::format("expected a controllable finger written as \"left.index\", found \"{0}\"", name));
    } else if (std::find(steps.begin(), steps.end(), *named) != steps.end()) {
      json.AddError(field, fmt::format("expected each finger once, found \"{0}\" again", name));
    } else {
      steps.push_back(*named);
    }
  }
  // With unknown and repeated names kept out above, this last check makes an error-free result a
  // reordering of the controllable fingers: none missing, none twice.
  for (const StepFinger& finger : controllable) {
    if (std::find(steps.begin(), steps.end(), finger) == steps.end())
      json.AddError("steps", fmt::format("expected every controllable finger, found no \"{0}.{1}\"",
                                         figure.hand(finger.hand).field,
                                         kFingerKeys[static_cast<std::size_t>(finger.finger)]));
  }
  return steps;
}

// Reads one figure, named after its file without folder or extension. Whether its pack and subject
// exist is not asked here, since that takes all packs; CheckFitTogether does it later.
FigureRecipe ReadFigure(const JsonReader& json, const fs::path& file) {
  FigureRecipe figure;
  figure.name = file.stem().string();
  figure.file = file.generic_string();
  figure.pack = json.ReadString("pack", FieldPresence::Required, "the name of a pack recipe").value_or("");
  figure.subject =
      json.ReadString("subject", FieldPresence::Required, "the name of a subject of that pack").value_or("");
  // Both hands are optional, yet ReadHand runs for each, so an omitted hand still gets its
  // defaults and field names.
  const auto left = json.ReadObject("left", FieldPresence::Optional);
  const auto right = json.ReadObject("right", FieldPresence::Optional);
  figure.left = ReadHand(left ? &*left : nullptr, game::HandSide::Left);
  figure.right = ReadHand(right ? &*right : nullptr, game::HandSide::Right);
  // The two rates stay empty when not written, so whoever uses the figure can tell "not given"
  // from any real fraction.
  figure.fingerPosTargetMatchingRate = json.ReadFraction("fingerPosTargetMatchingRate", FieldPresence::Optional);
  figure.shadowFillTargetMatchingRate = json.ReadFraction("shadowFillTargetMatchingRate", FieldPresence::Optional);
  // A subject "Dog" without a sound of its own gets "Subject_Dog". The subject must therefore be
  // read before this line.
  figure.sound = json.ReadString("sound", FieldPresence::Optional, "the name of a generated sound")
                     .value_or("Subject_" + figure.subject);
  figure.animation =
      json.ReadString("animation", FieldPresence::Optional, "a controller file of the shadow animations").value_or("");
  // Must follow both ReadHand calls, because the order is built from the control flags of the
  // finished hands.
  figure.steps = ReadSteps(json, figure);

  const auto controllable = [](const HandRecipe& hand) {
    return std::count_if(hand.fingers.begin(), hand.fingers.end(), [](const FingerRecipe& f) { return f.control; });
  };
  // The count is taken over both hands together, so a figure may leave one hand wholly
  // uncontrolled.
  if (controllable(figure.left) + controllable(figure.right) == 0)
    json.AddError(
        "", "expected at least one finger with \"control\": true, found none: the player would have nothing to move");
  json.ReportUnknownFields();
  return figure;
}

// ============================================================================
// Fitting together
// ============================================================================

void CheckName(std::vector<engine::DataError>& errors, const std::string& file, const std::string& field,
               const std::string& name, std::string_view what) {
  if (name.empty()) return;  // reported as missing already
  if (name.find(',') != std::string::npos || name.find('/') != std::string::npos)
    errors.push_back(
        engine::DataError{file, field, fmt::format("expected {0} without ',' or '/', found \"{1}\"", what, name)});
}

// Works in three passes: the packs fill a map from subject to pack, the figures are looked up in
// it, and the packs are walked again for subjects that no figure named. The passes cannot be
// swapped, as each needs what the one before has gathered.
void CheckFitTogether(const Recipes& recipes, std::vector<engine::DataError>& errors) {
  std::map<std::string, std::string> packOfSubject;
  for (const PackRecipe& pack : recipes.packs) {
    CheckName(errors, pack.file, "", pack.name, "a pack file name");
    for (std::size_t s = 0; s < pack.subjects.size(); ++s) {
      const std::string& subject = pack.subjects[s].name;
      const std::string field = fmt::format("subjects[{0}].name", s);
      CheckName(errors, pack.file, field, subject, "a subject name");
      // The first pack to list a subject keeps it, since emplace leaves an existing entry alone;
      // later ones are reported with the first pack's name. A subject repeated within one pack is
      // caught the same way.
      const auto [where, added] = packOfSubject.emplace(subject, pack.name);
      if (!added && !subject.empty()) {
        errors.push_back(engine::DataError{pack.file, field,
                                           fmt::format("expected a subject in no other pack, found \"{0}\", which pack "
                                                       "\"{1}\" has already",
                                                       subject, where->second)});
      }
    }
  }
  // This holds for an empty list of packs too, so a folder without packs is reported here.
  if (std::none_of(recipes.packs.begin(), recipes.packs.end(),
                   [](const PackRecipe& p) { return p.starsToUnlock == 0; }))
    errors.push_back(
        engine::DataError{"packs", "", "expected a pack with starsToUnlock 0 to start the game with, found none"});

  std::set<std::string> subjectsWithFigures;
  for (const FigureRecipe& figure : recipes.figures) {
    // A figure lacking either name cannot be matched, and looking it up would only add a
    // misleading message to the one already recorded.
    if (figure.pack.empty() || figure.subject.empty()) continue;  // reported as missing already
    const auto found = packOfSubject.find(figure.subject);
    if (found == packOfSubject.end()) {
      errors.push_back(
          engine::DataError{figure.file, "subject",
                            fmt::format("expected a subject listed by a pack recipe, found \"{0}\"", figure.subject)});
    } else if (found->second != figure.pack) {
      // The subject decides which pack is expected, because a subject may belong to one pack only;
      // the figure's own pack entry is merely compared with it.
      errors.push_back(
          engine::DataError{figure.file, "pack",
                            fmt::format("expected \"{0}\", the pack that lists subject \"{1}\", found \"{2}\"",
                                        found->second, figure.subject, figure.pack)});
    }
    // Recorded even when the pack was wrong, so that the subject is not reported as having no
    // figure on top of that.
    subjectsWithFigures.insert(figure.subject);
  }
  for (const PackRecipe& pack : recipes.packs) {
    for (std::size_t s = 0; s < pack.subjects.size(); ++s) {
      const std::string& subject = pack.subjects[s].name;
      if (!subject.empty() && !subjectsWithFigures.contains(subject)) {
        errors.push_back(
            engine::DataError{pack.file, fmt::format("subjects[{0}]", s),
                              fmt::format("expected a figure recipe for subject \"{0}\", found none", subject)});
      }
    }
  }
}

// Two recipes of one kind with one name would bake into one file.
template <typename Recipe>
void CheckUniqueNames(const std::vector<Recipe>& recipes, std::vector<engine::DataError>& errors) {
  // Names are file stems, so "figures/a/cat.json" and "figures/b/cat.json" collide although their
  // paths differ. The first file keeps the name and each later one is reported against it.
  std::map<std::string, std::string> fileOfName;
  for (const Recipe& recipe : recipes) {
    const auto [where, added] = fileOfName.emplace(recipe.name, recipe.file);
    if (!added)
      errors.push_back(engine::DataError{
          recipe.file, "", fmt::format("expected a file name of its own, found the name of {0}", where->second)});
  }
}

}  // namespace

// Gathers packs, then figures, then runs the checks across them. A file that cannot be parsed is
// skipped and the rest are still read, so a broken pack file can also lead to messages about
// figures whose subjects it would have listed.
Recipes RecipeReader::Read(std::vector<engine::DataError>& errors) const {
  Recipes recipes;
  for (const fs::path& file : ListRecipes(folder_, "packs", errors))
    if (const auto json = Open(folder_, file, errors)) recipes.packs.push_back(ReadPack(*json, file));
  for (const fs::path& file : ListRecipes(folder_, "figures", errors))
    if (const auto json = Open(folder_, file, errors)) recipes.figures.push_back(ReadFigure(*json, file));
  // The files come ordered by path, where "figures/a/dog.json" precedes "figures/b/cat.json";
  // sorting by name puts cat first, whatever subfolder it is in.
  std::sort(recipes.figures.begin(), recipes.figures.end(),
            [](const FigureRecipe& a, const FigureRecipe& b) { return a.name < b.name; });
  // Packs and figures are checked apart, so a pack and a figure may share a name.
  CheckUniqueNames(recipes.packs, errors);
  CheckUniqueNames(recipes.figures, errors);
  CheckFitTogether(recipes, errors);
  return recipes;
}

}  // namespace tools
