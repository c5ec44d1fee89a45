/*
 * Turns figure settings and recipes into JSON files and puts them, with pictures, sounds and
 * animations, under one root folder. Small functions each build the JSON of one structure, Text
 * lays the whole out, and WriteText stores it; the ordered JSON type keeps fields in the order
 * they are added here. Prepare has to come before any writing, since it deletes what the folders
 * hold. A failure is added to the shared error list and does not stop the run, so the caller has
 * to look there.
 */
#include "app/tools/figure_baker/content_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/tools/figure_baker/png_writer.h"

namespace tools {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Prepare deletes each of these with everything in it, so a folder with files kept by hand must
// not be listed. The first part of each path in ContentPaths has to appear here, or its folder is
// not created.
constexpr std::array<std::string_view, 9> kOwnedFolders{"packs",  "subjects",    "figures", "shadows",   "stickers",
                                                        "icons",  "backgrounds", "sounds",  "animations"};
// Indexed by finger number, and also the stem of the JSON keys: entry 0 gives "thumbTip",
// "thumbTarget" and "thumbSetting". Changing a name or the order changes the file format.
constexpr std::array<std::string_view, game::kFingerCount> kFingerNames{"thumb", "index", "middle", "ring", "pinkie"};

// Three stars in a shallow arc along the reward card's row of stars, as
// anchors within that row (0 to 1 across and up): the middle one a little higher.
const std::array<std::array<float, 2>, 3> kStarPositions{{{0.22f, 0.42f}, {0.5f, 0.58f}, {0.78f, 0.42f}}};

// The shortest decimal that reads back as `value` (the loader reads a double
// and narrows it, so the check is made the same way).
double Number(float value) {
  // Works on the float's own shortest text. 0.1f widened directly to a double would print as
  // 0.10000000149011612, but its shortest text is "0.1", which is read back as the double 0.1 and
  // prints just so.
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  double shortest = 0.0;
  std::from_chars(text.data(), written.ptr, shortest);
  // Reading to a double and then narrowing rounds twice, which could land on a neighbouring float;
  // in that case the exactly widened value is used, longer but faithful.
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

// Components go through Number because the JSON type stores doubles, and a bare float would be
// written with its widened digits.
Json Vector(const engine::Vector3& v) { return Json::array({Number(v.x), Number(v.y), Number(v.z)}); }
Json Quaternion(const engine::Quaternion& q) {
  return Json::array({Number(q.x), Number(q.y), Number(q.z), Number(q.w)});  // w last
}
Json Colour(const engine::Color& c) { return Json::array({Number(c.r), Number(c.g), Number(c.b), Number(c.a)}); }

Json Pose(const game::HandPose& pose) {
  // Must list the fields in the order of kFingerNames, as the second loop below pairs them by
  // index.
  const std::array<engine::Vector3, game::kFingerCount> targets{pose.thumbTarget, pose.indexTarget, pose.middleTarget,
                                                                pose.ringTarget, pose.pinkieTarget};
  Json json = Json::object();
  for (std::size_t f = 0; f < kFingerNames.size(); ++f)
    json[std::string(kFingerNames[f]) + "Tip"] = Vector(pose.GetTarget(static_cast<int>(f)));
  // A second loop, rather than one that adds both keys, keeps all the Tip fields ahead of the
  // Target fields in the file.
  for (std::size_t f = 0; f < kFingerNames.size(); ++f)
    json[std::string(kFingerNames[f]) + "Target"] = Vector(targets[f]);
  return json;
}

Json Bones(const game::HandInitialSetting& setting) {
  Json json = Json::object();
  for (std::size_t f = 0; f < kFingerNames.size(); ++f) {
    const game::FingerInitialSetting& finger = setting.GetFingerSetting(static_cast<int>(f));
    json[std::string(kFingerNames[f]) + "Setting"] = Json{{"bone1Rotation", Quaternion(finger.bone1Rotation)},
                                                          {"bone2Rotation", Quaternion(finger.bone2Rotation)},
                                                          {"bone3Rotation", Quaternion(finger.bone3Rotation)}};
  }
  return json;
}

Json Control(const game::HandControl& control) {
  return Json{{"thumbControl", control.thumbControl},
              {"indexControl", control.indexControl},
              {"middleControl", control.middleControl},
              {"ringControl", control.ringControl},
              {"pinkieControl", control.pinkieControl}};
}

Json InitialSetting(const game::ArmInitialSetting& initial) {
  Json setting{
      {"armPosition", Vector(initial.armPosition)},         {"armRotation", Vector(initial.armRotation)},
      {"forearmPosition", Vector(initial.forearmPosition)}, {"forearmRotation", Vector(initial.forearmRotation)},
      {"wristRotation", Vector(initial.wristRotation)},     {"thumbRotation", Quaternion(initial.thumbRotation)}};
  // These three parts may be unset; the key is then left out altogether instead of being written
  // as null.
  if (initial.handInitialSetting) setting["handInitialSetting"] = Bones(*initial.handInitialSetting);
  if (initial.initialPose) setting["initialPose"] = Pose(*initial.initialPose);
  if (initial.handControl) setting["handControl"] = Control(*initial.handControl);
  return setting;
}

Json Arm(const game::ArmSetting& arm) {
  return Json{{"initialSetting", InitialSetting(arm.initialSetting)}, {"targetPose", Pose(arm.targetPose)}};
}

Json OneByOne(const game::FigureSetting& setting, const std::vector<BakedStep>& steps) {
  Json list = Json::array();
  // The steps keep the order of the list. Each `finger` must be a valid index into kFingerNames,
  // as it is not checked here.
  for (const BakedStep& step : steps) {
    list.push_back(Json{{"hand", step.hand == game::HandSide::Left ? "left" : "right"},
                        {"finger", std::string(kFingerNames[static_cast<std::size_t>(step.finger)])},
                        {"targetPos", Vector(step.targetPos)},
                        {"targetShadowTexture", step.shadow}});
  }
  return Json{{"leftInitialPose", InitialSetting(setting.leftArmSetting.initialSetting)},
              {"rightInitialPose", InitialSetting(setting.rightArmSetting.initialSetting)},
              {"steps", list}};
}

// Like dump(2), but an array of plain values stays on one line, so that a
// vector reads as [x, y, z] and a baked figure as its fields.
void Print(const Json& json, int indent, std::string& out) {
  // Empty arrays and objects count as plain, so they print as [] or {} on the line they stand on.
  const auto nested = [](const Json& value) { return value.is_structured() && !value.empty(); };
  if (!nested(json)) {
    out += json.dump();
    return;
  }
  // Only the direct items matter. An array of three star positions is spread out, one position to
  // a line, while each position, such as [0.5, 0.58], stays whole. An object with any fields is
  // always spread out.
  if (json.is_array() && std::none_of(json.begin(), json.end(), nested)) {
    out += '[';
    for (std::size_t i = 0; i < json.size(); ++i) out += (i == 0 ? "" : ", ") + json[i].dump();
    out += ']';
    return;
  }
  const std::string margin(static_cast<std::size_t>(indent), ' ');
  out += json.is_array() ? "[\n" : "{\n";
  for (auto item = json.begin(); item != json.end(); ++item) {
    // The margin is written here and not at the start of Print, because a nested value opens on
    // the same line as its key.
    out += margin + "  ";
    // Only objects have keys, and asking an array's iterator for one throws. Dumping the key as
    // JSON adds its quotes and escapes.
    if (json.is_object()) out += Json(item.key()).dump() + ": ";
    Print(*item, indent + 2, out);
    // JSON allows no comma after the last item, hence the look ahead.
    out += std::next(item) == json.end() ? "\n" : ",\n";
  }
  out += margin + (json.is_array() ? "]" : "}");
}

std::string Text(const Json& json) {
  std::string out;
  Print(json, 0, out);
  return out + "\n";
}

}  // namespace

void ContentWriter::Prepare() {
  for (const std::string_view folder : kOwnedFolders) {
    // A new code for each folder, so that one failure does not carry over to the next. A folder
    // that does not exist yet is no error for remove_all, and if the removal fails the creation is
    // skipped, so the message tells of the first problem.
    std::error_code error;
    fs::remove_all(root_ / folder, error);
    if (!error) fs::create_directories(root_ / folder, error);
    if (error)
      errors_.push_back(
          engine::DataError{(root_ / folder).string(), "", "cannot clear the folder: " + error.message()});
  }
}

void ContentWriter::WriteFigure(const FigureRecipe& recipe, const game::FigureSetting& setting,
                                const std::vector<BakedStep>& steps) {
  // The JSON library reads a braced list of pairs that each start with a string as an object,
  // which is what makes the nested braces objects and not arrays.
  Json figure{{"figureSetting",
               {{"leftArmSetting", Arm(setting.leftArmSetting)}, {"rightArmSetting", Arm(setting.rightArmSetting)}}},
              {"oneByOneSettings", OneByOne(setting, steps)}};
  // A rate the recipe does not give is left out of the file, not replaced by a number here.
  if (recipe.fingerPosTargetMatchingRate)
    figure["fingerPosTargetMatchingRate"] = Number(*recipe.fingerPosTargetMatchingRate);
  if (recipe.shadowFillTargetMatchingRate)
    figure["shadowFillTargetMatchingRate"] = Number(*recipe.shadowFillTargetMatchingRate);
  // Only paths are recorded; the pictures are written separately through WriteImage and must use
  // the same ContentPaths names. A figure "dog" refers to shadows/dog.png and shadows/dog_low.png.
  figure["targetShadowTexture"] = ContentPaths::Shadow(recipe.name);
  figure["targetShadowTextureLowRes"] = ContentPaths::LowResShadow(recipe.name);
  figure["sound"] = ContentPaths::Sound(recipe.sound);
  if (!recipe.animation.empty()) figure["animationController"] = ContentPaths::Animation(recipe.animation);
  // Named after the subject, not the figure, so all figures of one subject share a sticker.
  figure["picture"] = ContentPaths::Sticker(recipe.subject);
  WriteText(ContentPaths::Figure(recipe.name), Text(figure));
}

void ContentWriter::WriteSubject(const std::string& subject, const std::vector<std::string>& figures) {
  Json stars = Json::array();
  for (const auto& [x, y] : kStarPositions) stars.push_back(Json::array({Number(x), Number(y)}));
  const Json json{{"picture", ContentPaths::Sticker(subject)},
                  {"outline", ContentPaths::Outline(subject)},
                  {"figures", figures},
                  {"starPositions", stars}};
  WriteText(ContentPaths::Subject(subject), Text(json));
}

void ContentWriter::WritePack(const PackRecipe& pack) {
  // Subjects are listed by bare name in recipe order, unlike the icon and background below, which
  // are paths.
  Json subjects = Json::array();
  for (const SubjectRecipe& subject : pack.subjects) subjects.push_back(subject.name);
  const Json json{{"id", pack.name},
                  {"packName", pack.packName},
                  {"packIcon", ContentPaths::Icon(pack.name)},
                  {"starsToUnlock", pack.starsToUnlock},
                  {"packBackground", ContentPaths::Background(pack.name)},
                  {"packColor", Colour(pack.packColor)},
                  {"animals", subjects}};
  WriteText(ContentPaths::Pack(pack.name), Text(json));
}

void ContentWriter::WriteImage(const std::string& relative, const engine::Texture2D& image) {
  std::string error;
  if (!WritePng(image, root_ / relative, error))
    errors_.push_back(engine::DataError{(root_ / relative).string(), "", "cannot write the picture: " + error});
}

void ContentWriter::CopySound(const fs::path& sound, const std::string& name) {
  const std::string relative = ContentPaths::Sound(name);
  std::error_code error;
  // Overwriting lets a sound be copied again under the same name. copy_file creates no folders, so
  // "sounds" must already exist.
  fs::copy_file(sound, root_ / relative, fs::copy_options::overwrite_existing, error);
  if (error)
    errors_.push_back(
        engine::DataError{(root_ / relative).string(), "", "cannot copy " + sound.string() + ": " + error.message()});
}

void ContentWriter::CopyAnimations(const fs::path& folder) {
  std::error_code error;
  // Copying onto an existing folder merges the contents straight into it, without an extra level
  // named after the source.
  fs::copy(folder, root_ / "animations", fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error)
    errors_.push_back(engine::DataError{(root_ / "animations").string(), "",
                                        "cannot copy " + folder.string() + ": " + error.message()});
}

void ContentWriter::WriteText(const std::string& relative, const std::string& text) {
  // Binary mode keeps line ends as a bare "\n" on every platform. If the file cannot be opened,
  // the stream stays failed through the write, so the check below reports that too.
  std::ofstream stream(root_ / relative, std::ios::binary | std::ios::trunc);
  stream << text;
  if (!stream) errors_.push_back(engine::DataError{(root_ / relative).string(), "", "cannot write the file"});
}

}  // namespace tools
