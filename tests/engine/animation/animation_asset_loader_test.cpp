// Loading animation files: what a good file gives, that files are shared,
// and how each kind of mistake is reported.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/animation/animator_fixture.h"

namespace engine {
namespace {

using testing::AnimatorTest;

// The smallest clip the loader accepts: a length and nothing else. It serves the tests that need a
// clip file to exist but don't care what it plays.
constexpr std::string_view kClip = R"({"length": 1})";

// Adds nothing to the fixture; it gives these tests a suite name of their own while they use its
// folder, its loader and Write.
class AnimationAssetLoaderTest : public AnimatorTest {};

TEST_F(AnimationAssetLoaderTest, AWellFormedControllerGivesItsStatesTransitionsAndClips) {
  // The events are written latest first, and the middle key names its own interpolation while the
  // other two inherit the curve's. The checks at the end of the test depend on both.
  Write("clips/wave.clip.json", R"({"length": 2, "loop": true, "curves": [
    {"path": "Arm", "property": "localEulerAngles.z", "interpolation": "constant",
     "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 45, "interpolation": "linear"}, {"time": 2, "value": 0}]}
  ], "events": [{"time": 1.5, "operation": "Snap"}, {"time": 0.5, "operation": "Count"}]})");
  // The default state is the second in the list, so a loader that ignored "defaultState" and took
  // the first one would be caught. The transition points back to the first state by name.
  Write("hand.json", R"({
    "name": "Hand",
    "parameters": [{"name": "Level", "type": "int", "default": 2}],
    "defaultState": "Wave",
    "states": [
      {"name": "Rest"},
      {"name": "Wave", "clip": "clips/wave.clip.json", "speed": 1.5,
       "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 0.5, "duration": 0.25,
                        "conditions": [{"parameter": "Level", "mode": "greater", "threshold": 3}]}]}
    ]
  })");
  const AnimationLoadResult<AnimatorController> result = loader.LoadAnimatorController(folder / "hand.json");
  // The asset is dereferenced on the next line, so a failed load has to stop the test here. The
  // joined errors then say why it failed.
  ASSERT_TRUE(result.ok()) << JoinErrors(result.errors);
  const AnimatorController& controller = *result.asset;
  EXPECT_EQ(controller.name(), "Hand");
  // defaultState() is an index into states(), not a name; the loader has already looked the name
  // up.
  EXPECT_EQ(controller.states()[controller.defaultState()].name, "Wave");
  EXPECT_EQ(controller.parameters()[0].defaultInt, 2);

  const AnimatorState& wave = controller.states()[1];
  EXPECT_EQ(wave.speed, 1.5f);
  ASSERT_EQ(wave.transitions.size(), 1u);
  const AnimatorStateTransition& toRest = wave.transitions[0];
  // "Rest" has been resolved to its position in the list, which is 0.
  EXPECT_EQ(toRest.destination, 0u);
  EXPECT_TRUE(toRest.hasExitTime);
  EXPECT_EQ(toRest.exitTime, 0.5f);
  EXPECT_EQ(toRest.duration, 0.25f);
  ASSERT_EQ(toRest.conditions.size(), 1u);
  EXPECT_EQ(toRest.conditions[0].mode, AnimatorConditionMode::Greater);
  // The parameter is an int, yet its threshold is held as a float, hence the comparison with 3.0f.
  EXPECT_EQ(toRest.conditions[0].threshold, 3.0f);

  ASSERT_NE(wave.clip, nullptr);
  const AnimationClip& clip = *wave.clip;
  // The file is wave.clip.json, so the name is what stands before the first dot and not just the
  // file name less ".json". Overrides address clips by this name.
  EXPECT_EQ(clip.name(), "wave") << "a clip without a name is named after its file";
  EXPECT_TRUE(clip.isLooping());
  ASSERT_EQ(clip.curves().size(), 1u);
  EXPECT_EQ(clip.curves()[0].path, "Arm");
  // The suffix ".z" has become axis 2, counted from x as 0. The last member stays empty for a
  // transform property.
  EXPECT_EQ(clip.curves()[0].property, (AnimatedProperty{PropertyKind::LocalEulerAngles, 2, {}}));
  // The interpolation of a key governs the stretch after it. From 0 to 1 the first key holds 0,
  // where a line would give 22.5 at 0.5. From 1 to 2 the middle key draws a line from 45 to 0,
  // which gives 22.5 at 1.5, where a constant key would still give 45.
  EXPECT_FLOAT_EQ(clip.curves()[0].curve.Evaluate(0.5f), 0.0f) << "the curve's own interpolation is constant";
  EXPECT_FLOAT_EQ(clip.curves()[0].curve.Evaluate(1.5f), 22.5f) << "a key's interpolation wins over the curve's";
  ASSERT_EQ(clip.events().size(), 2u);
  EXPECT_EQ(clip.events()[0].operation, "Count") << "events are kept in time order";
}

TEST_F(AnimationAssetLoaderTest, AFileIsLoadedOnceAndShared) {
  Write("clip.json", kClip);
  Write("a.json", R"({"states": [{"name": "S", "clip": "clip.json"}]})");
  // The same clip under another spelling. The two paths have to be brought to one form before the
  // loader looks for a file it already has, or the clip would be loaded twice.
  Write("b.json", R"({"states": [{"name": "S", "clip": "./clip.json"}]})");
  const auto a = loader.LoadAnimatorController(folder / "a.json");
  const auto b = loader.LoadAnimatorController(folder / "b.json");
  ASSERT_TRUE(a.ok() && b.ok());
  // Compares the pointers and not the contents: two equal clips held separately would fail.
  EXPECT_EQ(a.asset->states()[0].clip, b.asset->states()[0].clip);
  EXPECT_EQ(loader.LoadAnimatorController(folder / "a.json").asset, a.asset);
  // The entry point that also accepts overrides shares what the plain controller entry point has
  // loaded, so mixing the two calls does not make a second copy.
  EXPECT_EQ(loader.LoadRuntimeAnimatorController(folder / "a.json").asset, a.asset);
}

TEST_F(AnimationAssetLoaderTest, MistakesAreReportedWithFileFieldAndWhatWasExpected) {
  // Chooses the entry point, and with it the file that is opened: k.json for a clip, c.json for a
  // controller and o.json for an override. A new case has to use the matching name, or it will
  // fail for a missing file instead of for its own mistake.
  enum class Kind { Clip, Controller, Override };
  // One mistake: the files to write, the call to make and the error to look for. errorFile can
  // differ from the file that was opened, as when c.json names bad.json and the fault lies in the
  // latter.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    Kind kind;
    std::string errorFile;  // the file the error names, within the test folder
    // The path to the faulty value inside the file, compared exactly. It is empty when the file as
    // a whole is at fault, for instance when it is not JSON or is a folder.
    std::string field;
    std::string expected;   // a part of the message
  };
  // A member without its enclosing braces. A case puts "{" in front and goes on with a comma and
  // its states, so that the text becomes one object.
  const std::string trigger = R"("parameters": [{"name": "Go", "type": "trigger"}])";
  // Near neighbours in this table test different checks. 1e400 does not fit a double and is
  // refused as a number, while 1e30 fits and is refused by the range up to 1000000. A length of 0
  // is inside the range 0 to 3600 but still fails, because a length must be above 0. The year is
  // 365 × 24 × 3600 = 31536000 seconds. Two keys at 0.5 count as out of order, since times must
  // strictly increase.
  const Case cases[] = {
      {"malformed JSON", {{"c.json", R"({"states": [)"}}, Kind::Controller, "c.json", "", "malformed JSON"},
      {"no such file", {}, Kind::Controller, "c.json", "", "cannot read the file: there is no such file"},
      {"a folder where the controller belongs", {{"c.json/", ""}}, Kind::Controller, "c.json", "",
       "cannot read the file: it is a folder"},
      {"a number too large for a double in a controller",
       {{"c.json", R"({"states": [{"name": "A", "speed": 1e400}]})"}}, Kind::Controller, "c.json", "states[0].speed",
       "found a number out of range"},
      {"a number too large for a double in a clip",
       {{"k.json", R"({"length": 1, "curves": [{"property": "active", "keys": [{"time": 0, "value": -1e400}]}]})"}},
       Kind::Clip, "k.json", "curves[0].keys[0].value", "found a number out of range"},
      {"not an object", {{"c.json", "[1, 2]"}}, Kind::Controller, "c.json", "", "expected a JSON object"},
      {"no states", {{"c.json", R"({"states": []})"}}, Kind::Controller, "c.json", "states", "at least one state"},
      {"unknown parameter in a condition",
       {{"c.json", "{" + trigger + R"(, "states": [{"name": "A", "transitions": [{"to": "A",
           "conditions": [{"parameter": "Gone"}]}]}]})"}},
       Kind::Controller, "c.json", "states[0].transitions[0].conditions[0].parameter",
       R"(expected a declared parameter ("Go"), found "Gone")"},
      {"transition to a missing state",
       {{"c.json", "{" + trigger + R"(, "states": [{"name": "A", "transitions": [{"to": "B",
           "conditions": [{"parameter": "Go"}]}]}]})"}},
       Kind::Controller, "c.json", "states[0].transitions[0].to", R"(expected the name of a state ("A"), found "B")"},
      {"missing default state", {{"c.json", R"({"defaultState": "Z", "states": [{"name": "A"}]})"}}, Kind::Controller,
       "c.json", "defaultState", "expected the name of a state"},
      {"clip file that does not exist", {{"c.json", R"({"states": [{"name": "A", "clip": "gone.json"}]})"}},
       Kind::Controller, "c.json", "states[0].clip", "expected a clip file at"},
      {"a fault inside a state's clip", {{"c.json", R"({"states": [{"name": "A", "clip": "bad.json"}]})"},
                                         {"bad.json", R"({"length": 0})"}},
       Kind::Controller, "bad.json", "length", "expected a length in seconds above 0, found 0"},
      {"transition that would always fire", {{"c.json", R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})"}},
       Kind::Controller, "c.json", "states[0].transitions[0]", "needs conditions"},
      {"comparison on a trigger",
       {{"c.json", "{" + trigger + R"(, "states": [{"name": "A", "transitions": [{"to": "A",
           "conditions": [{"parameter": "Go", "mode": "greater", "threshold": 1}]}]}]})"}},
       Kind::Controller, "c.json", "states[0].transitions[0].conditions[0].mode", "a trigger parameter takes \"if\""},
      {"int compared without a threshold",
       {{"c.json", R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A", "transitions": [
           {"to": "A", "conditions": [{"parameter": "N", "mode": "less"}]}]}]})"}},
       Kind::Controller, "c.json", "states[0].transitions[0].conditions[0].threshold", "expected a whole number"},
      {"parameter of an unknown type", {{"c.json", R"({"parameters": [{"name": "N", "type": "string"}], "states": [{"name": "A"}]})"}},
       Kind::Controller, "c.json", "parameters[0].type", R"(expected one of "float", "int", "bool", "trigger")"},
      {"parameter declared twice",
       {{"c.json", R"({"parameters": [{"name": "N", "type": "int"}, {"name": "N", "type": "bool"}], "states": [{"name": "A"}]})"}},
       Kind::Controller, "c.json", "parameters[1].name", "already declared"},
      {"state declared twice", {{"c.json", R"({"states": [{"name": "A"}, {"name": "A"}]})"}}, Kind::Controller, "c.json",
       "states[1].name", "already declared"},
      {"unregistered state behaviour", {{"c.json", R"({"states": [{"name": "A", "behaviours": ["Dance"]}]})"}},
       Kind::Controller, "c.json", "states[0].behaviours", R"(found "Dance")"},
      {"negative speed", {{"c.json", R"({"states": [{"name": "A", "speed": -1}]})"}}, Kind::Controller, "c.json",
       "states[0].speed", "expected a number from 0 to 100, found the number -1"},
      {"key far past anything animated",
       {{"k.json", R"({"length": 1, "curves": [{"property": "active", "keys": [{"time": 0, "value": 1e30}]}]})"}},
       Kind::Clip, "k.json", "curves[0].keys[0].value", "expected a number from -1000000 to 1000000, found the number 1e+30"},
      {"clip of a year", {{"k.json", R"({"length": 31536000})"}}, Kind::Clip, "k.json", "length",
       "expected a number from 0 to 3600, found the number 31536000"},
      {"transition of a year",
       {{"c.json", R"({"parameters": [{"name": "Go", "type": "trigger"}], "states": [{"name": "A", "transitions": [
           {"to": "A", "duration": 31536000, "conditions": [{"parameter": "Go"}]}]}]})"}},
       Kind::Controller, "c.json", "states[0].transitions[0].duration", "expected a number from 0 to 3600"},
      {"misspelt field", {{"c.json", R"({"states": [{"name": "A", "sped": 2}]})"}}, Kind::Controller, "c.json",
       "states[0].sped", "unknown field"},
      {"override where a controller is expected", {{"c.json", R"({"controller": "x.json", "clips": {}})"}},
       Kind::Controller, "c.json", "", "found an override controller"},
      {"curve on an unknown property",
       {{"k.json", R"({"length": 1, "curves": [{"property": "localRotation.w", "keys": [{"time": 0, "value": 1}]}]})"}},
       Kind::Clip, "k.json", "curves[0].property", R"(found "localRotation.w")"},
      {"keys out of order",
       {{"k.json", R"({"length": 1, "curves": [{"property": "active",
           "keys": [{"time": 0.5, "value": 1}, {"time": 0.5, "value": 0}]}]})"}},
       Kind::Clip, "k.json", "curves[0].keys[1].time", "expected a time after the previous key's 0.5"},
      {"key beyond the clip's end",
       {{"k.json", R"({"length": 1, "curves": [{"property": "active", "keys": [{"time": 2, "value": 1}]}]})"}},
       Kind::Clip, "k.json", "curves[0].keys[0].time", "from 0 to the clip's length 1"},
      {"curve without keys", {{"k.json", R"({"length": 1, "curves": [{"property": "active", "keys": []}]})"}}, Kind::Clip,
       "k.json", "curves[0].keys", "at least one key"},
      {"two curves on one property",
       {{"k.json", R"({"length": 1, "curves": [{"path": "A", "property": "active", "keys": [{"time": 0, "value": 1}]},
                                                 {"path": "A", "property": "active", "keys": [{"time": 0, "value": 0}]}]})"}},
       Kind::Clip, "k.json", "curves[1]", "already has a curve"},
      {"unknown interpolation",
       {{"k.json", R"({"length": 1, "curves": [{"property": "active", "interpolation": "cubic", "keys": [{"time": 0, "value": 1}]}]})"}},
       Kind::Clip, "k.json", "curves[0].interpolation", R"(expected "linear" or "constant", found "cubic")"},
      {"event without an operation", {{"k.json", R"({"length": 1, "events": [{"time": 0.5}]})"}}, Kind::Clip, "k.json",
       "events[0].operation", "expected a string, found nothing"},
      {"clip without a length", {{"k.json", R"({"loop": true})"}}, Kind::Clip, "k.json", "length", "expected a number"},
      {"override of a clip the controller does not play",
       {{"base.json", R"({"states": [{"name": "A", "clip": "clip.json"}]})"}, {"clip.json", std::string(kClip)},
        {"o.json", R"({"controller": "base.json", "clips": {"nope": "clip.json"}})"}},
       Kind::Override, "o.json", "clips.nope", R"(plays no clip named "nope"; it plays "clip")"},
      {"override of a missing controller", {{"o.json", R"({"controller": "none.json", "clips": {}})"}}, Kind::Override,
       "o.json", "controller", "expected an animator controller file at"},
      {"override with a missing clip",
       {{"base.json", R"({"states": [{"name": "A", "clip": "clip.json"}]})"}, {"clip.json", std::string(kClip)},
        {"o.json", R"({"controller": "base.json", "clips": {"clip": "other.json"}})"}},
       Kind::Override, "o.json", "clips.clip", "expected a clip file at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, since many cases write the same names. A c.json left by an
    // earlier case would make "no such file" find a file.
    const testing::TemporaryFolder caseFolder;
    for (const auto& [name, text] : c.files) {
      // A name ending in "/" is a folder.
      std::filesystem::create_directories((caseFolder / name).parent_path());
      // For "c.json/" the parent path is "c.json" itself, so the line above has already made the
      // folder and there is no text to write.
      if (name.ends_with('/')) continue;
      // The stream is a temporary and closes at the end of this statement, so the text is on disk
      // before the loader opens the file.
      std::ofstream(caseFolder / name) << text;
    }
    // A loader keeps what it has loaded and shares it, so each case starts with a new one and
    // cannot be answered from an earlier case's files.
    AnimationAssetLoader fresh;
    std::vector<AnimationAssetError> errors;
    bool loaded = false;
    // Each result lives only inside its own branch, so the two things the checks need are copied
    // out of it.
    switch (c.kind) {
      case Kind::Clip: {
        const auto result = fresh.LoadAnimationClip(caseFolder / "k.json");
        loaded = result.ok();
        errors = result.errors;
        break;
      }
      case Kind::Controller: {
        const auto result = fresh.LoadAnimatorController(caseFolder / "c.json");
        loaded = result.ok();
        errors = result.errors;
        break;
      }
      case Kind::Override: {
        const auto result = fresh.LoadRuntimeAnimatorController(caseFolder / "o.json");
        loaded = result.ok();
        errors = result.errors;
        break;
      }
    }
    // Checked apart from the errors, because a loader that reports a mistake and still hands over
    // an asset would pass the search below.
    EXPECT_FALSE(loaded);
    // Built the same way as the path given to the loader, since the file names are compared as
    // text. The loader has to report a path in the spelling it was reached by.
    const std::string wantedFile = (caseFolder / c.errorFile).string();
    // One single error must match in all three respects; the right field in one error and the
    // right message in another are not enough. File and field must be equal, while the message
    // need only contain the expected part. Further errors are allowed, because one mistake may
    // lead to others.
    const bool found = std::any_of(errors.begin(), errors.end(), [&](const AnimationAssetError& e) {
      return e.file == wantedFile && e.field == c.field && e.message.find(c.expected) != std::string::npos;
    });
    EXPECT_TRUE(found) << "wanted " << c.errorFile << ": " << c.field << ": ..." << c.expected << "...\ngot:\n"
                       << JoinErrors(errors);
  }
}

TEST_F(AnimationAssetLoaderTest, EveryMistakeOfAFileIsReportedAtOnce) {
  // Four independent mistakes: a negative length, the unknown field "lop", the unknown property
  // "size" and a key without a value. The last two share a curve, so the loader must go on to the
  // keys even after it has refused the property.
  Write("many.json", R"({"length": -1, "lop": true, "curves": [{"property": "size", "keys": [{"time": 0}]}]})");
  const auto result = loader.LoadAnimationClip(folder / "many.json");
  std::vector<std::string> fields;
  for (const AnimationAssetError& error : result.errors) fields.push_back(error.field);
  // Sorting leaves the loader free to report in whatever order it finds the mistakes. The
  // comparison is still of whole lists, so a missing, extra or repeated error fails. A new mistake
  // added to the file belongs at its sorted place in the expected list.
  std::sort(fields.begin(), fields.end());
  EXPECT_EQ(fields, (std::vector<std::string>{"curves[0].keys[0].value", "curves[0].property", "length", "lop"}));
}

}  // namespace
}  // namespace engine
