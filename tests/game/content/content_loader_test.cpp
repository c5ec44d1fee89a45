// Loading a content folder: a valid set reads back with its values, defaults
// and shared sprites; every kind of broken content is reported with its file,
// field and what was expected, and never stops the load.
#include "game/content/content_loader.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/graphics/image_file.h"
#include "tests/support/engine_test.h"

namespace game {

// GoogleTest calls a PrintTo found by argument-dependent lookup, and that lookup does not search
// the unnamed namespace below for a type declared outside it. With this one a failed matcher lists
// the errors as readable text.
void PrintTo(const ContentError& error, std::ostream* out) { *out << error.ToString(); }

namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Field;
using ::testing::HasSubstr;

// Width and height differ so that a test can tell a swapped pair from the right size:
// LowResTargetOfTheWrongSize writes 12 × 16 and expects a refusal. Its expected message spells out
// 16 × 12, so a change here has to be made there too.
constexpr int kLowResWidth = 16;
constexpr int kLowResHeight = 12;

// The images and sounds the valid set names; low-resolution targets are
// "_low" images at the expected size.
const char* const kImages[] = {
    "images/farm_icon.png",  "images/farm_background.png", "images/forest_icon.png",
    "images/cat.png",        "images/cat_outline.png",     "images/dog.png",
    "images/owl.png",        "shadows/cat_1.png",          "shadows/cat_1_step_1.png",
    "shadows/cat_1_low.png", "shadows/cat_2.png",          "shadows/cat_2_low.png",
    "shadows/dog_1.png",     "shadows/dog_1_low.png",      "shadows/owl_1.png",
    "shadows/owl_1_low.png",
};
// The valid set's figures name these files, and a named sound that is missing is an error. A sound
// added to the set's JSON therefore has to be added here as well, or every test that expects a
// clean load fails.
const char* const kSounds[] = {"sounds/meow.wav", "sounds/bark.wav", "sounds/hoot.wav"};

// Binary mode keeps each byte as it is, which Copy relies on. A file that cannot be opened gives
// an empty string and no failure of its own.
std::string ReadText(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A private copy of the valid content set in a temporary folder, with its
// images and sounds written beside it, for a test to break as it likes.
class ContentFolder {
 public:
  // Runs while a test is running, since GoogleTest has no current test at other times and the name
  // below is taken from it. The JSON is copied first and the pictures and sounds are written into
  // the copy, so the source folder is never changed.
  ContentFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    // A parameterised test has slashes in its names, as in Cases/BrokenContentTest, and these
    // would turn into nested folders; here that becomes Cases_BrokenContentTest. The cast is
    // needed because isalnum is undefined for a negative char.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    // The test's name keeps two tests of one run apart, and the process id keeps apart two runs
    // that go on at the same time.
    root_ = fs::temp_directory_path() / ("kagee_content_" + name + "_" + std::to_string(::getpid()));
    // A run that was killed never reached the destructor, and its process id can come round again.
    // Without this the copy below would meet existing files and throw.
    fs::remove_all(root_);
    fs::copy(fs::path(KAGEE_CONTENT_TEST_DATA) / "valid", root_, fs::copy_options::recursive);
    for (const char* image : kImages) {
      // Only the low-resolution targets have their size checked against the loader's, so the other
      // pictures can be a tiny 4 × 4.
      const bool lowRes = std::string_view(image).ends_with("_low.png");
      WriteImage(image, lowRes ? kLowResWidth : 4, lowRes ? kLowResHeight : 4);
    }
    for (const char* sound : kSounds) WriteSilentWav(sound);
  }
  ~ContentFolder() { fs::remove_all(root_); }
  // The destructor deletes the folder, so a second object with the same path would lose its files
  // as soon as the first one went.
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  const fs::path& root() const { return root_; }

  // Replaces the one occurrence of `from` in `file` by `to`.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    // The whole file is read, changed in memory and written back, so a pattern may span lines; its
    // line breaks and indentation then have to match the file exactly.
    std::string text = ReadText(root_ / file);
    const std::size_t at = text.find(from);
    // The second search starts one character after the first match, so even an overlapping repeat
    // counts. Without this check a pattern that no longer fits the file would leave the content
    // valid, and the test would fail later with a puzzling message. The file stays untouched and
    // the test goes on, as ADD_FAILURE does not stop it.
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
      ADD_FAILURE() << "expected exactly one \"" << from << "\" in " << file;
      return;
    }
    Write(file, text.replace(at, from.size(), to));
  }
  void Write(const std::string& file, const std::string& text) {
    // Lets a test write into a subfolder the valid set does not have, such as figures/more; an
    // ofstream does not create folders and would fail without a word.
    fs::create_directories((root_ / file).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and a
    // read straight after it sees the full text.
    std::ofstream(root_ / file, std::ios::binary) << text;
  }
  // A misspelt source reads as empty text, so this would write an empty file rather than fail.
  void Copy(const std::string& from, const std::string& to) { Write(to, ReadText(root_ / from)); }
  // The ASSERT catches a misspelt name, for which fs::remove just returns false. It leaves only
  // this function: the caller carries on with the failure recorded.
  void Remove(const std::string& file) { ASSERT_TRUE(fs::remove(root_ / file)) << file; }
  // Replaces a picture already at that path, which is how a case gives a valid file the wrong
  // size. ASSERT_TRUE needs a function returning void, so the constructor can use it only through
  // a helper like this one.
  void WriteImage(const std::string& file, int width, int height) {
    fs::create_directories((root_ / file).parent_path());
    engine::Texture2D image(fs::path(file).stem().string(), width, height);
    std::string error;
    ASSERT_TRUE(engine::SavePng(image, root_ / file, error)) << error;
  }

 private:
  // A valid PCM header with no samples: the loader only needs the file to be there.
  void WriteSilentWav(const std::string& file) {
    // The bytes are gathered in a string and go through Write, which creates the sounds folder if
    // need be and writes in binary mode.
    std::ostringstream wav;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own
    // order: 8000 is 0x1F40 and is written as 40 1F 00 00.
    const auto put32 = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) wav.put(static_cast<char>(v >> (8 * i)));
    };
    const auto put16 = [&](std::uint16_t v) {
      for (int i = 0; i < 2; ++i) wav.put(static_cast<char>(v >> (8 * i)));
    };
    wav << "RIFF";
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk with its
    // heading and 8 for the heading of the data chunk make 36. Samples would have to be added to
    // it.
    put32(36);
    wav << "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(8000);
    // Bytes per second follow from the other fields: 8000 samples × 1 channel × 2 bytes. The next
    // two numbers are the 2 bytes of one sample frame and the 16 bits of one sample, so the four
    // have to change together.
    put32(16000);
    put16(2);
    put16(16);
    wav << "data";
    // The length of the sample data in bytes; the file ends here, at 44 bytes.
    put32(0);
    Write(file, wav.str());
  }

  fs::path root_;
};

// The signature and header of a PNG picture of `width` × `height` pixels and
// nothing after them: a few bytes that would make a trusting decoder
// allocate for the whole picture.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  // The length is given because the signature is raw bytes rather than text.
  std::string png("\x89PNG\r\n\x1a\n", 8);
  // PNG numbers are big-endian, the opposite of the WAV helper above: 5000 is 0x1388 and is
  // written as 00 00 13 88.
  const auto put32 = [&](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((v >> shift) & 0xFF));
  };
  // The length of the chunk's data alone: 4 bytes of width, 4 of height and the 5 that follow. Its
  // name and checksum are not counted.
  put32(13);
  png += "IHDR";
  put32(width);
  put32(height);
  // The explicit 5 matters here: the bytes include zeros, and a string built from the bare literal
  // would stop at the first of them, after two bytes.
  png += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  put32(0);                                         // the checksum, which no reader gets to
  return png;
}

// GoogleTest builds a new fixture for each test, so each one starts from an unbroken folder and
// may change it without touching the others.
class ContentLoaderTest : public engine::testing::EngineTest {
 protected:
  // Reads the folder as it is at the moment of the call, so a test makes its changes first and
  // loads afterwards. The size given is the one the "_low" pictures were written with.
  ContentLibrary Load() const { return ContentLoader({kLowResWidth, kLowResHeight}).Load(content.root()); }

  ContentFolder content;
};

// ---- The valid set ----------------------------------------------------------------

TEST_F(ContentLoaderTest, ValidContentLoadsInFileOrderAndLinksBothWays) {
  const ContentLibrary library = Load();
  // An ASSERT, because the lines below follow pointers that a failed load could leave null; the
  // report then says why it failed.
  ASSERT_TRUE(library.ok()) << library.report();
  EXPECT_EQ(library.report(), "");

  ASSERT_EQ(library.packs().size(), 2u);
  // Farm comes first by file name and also by stars, 0 against 6, so this test cannot tell which
  // of the two decides. The next test can.
  ShadowPack* const farm = library.packs()[0];
  ShadowPack* const forest = library.packs()[1];
  EXPECT_EQ(farm->name(), "farm");
  EXPECT_EQ(forest->name(), "forest");
  EXPECT_EQ(library.FindPack("forest"), forest);
  EXPECT_EQ(library.FindPack("desert"), nullptr);

  // A pack's subjects keep the order the pack gives, not their files' order.
  ASSERT_EQ(farm->animals.size(), 2u);
  EXPECT_EQ(farm->animals[0], library.FindAnimal("dog"));
  EXPECT_EQ(farm->animals[1], library.FindAnimal("cat"));
  // The back link is filled from the pack's list: it is the other direction of the entry just
  // checked.
  EXPECT_EQ(library.FindAnimal("cat")->pack, farm);

  const ShadowAnimal* const cat = library.FindAnimal("cat");
  // The order of a subject's figures is the order they are played in, so the positions are checked
  // and not merely that both are present.
  ASSERT_EQ(cat->figures.size(), 2u);
  EXPECT_EQ(cat->figures[0], library.FindFigure("cat_1"));
  EXPECT_EQ(cat->figures[1], library.FindFigure("cat_2"));
  EXPECT_EQ(library.FindFigure("cat_2")->animal, cat);
  EXPECT_EQ(library.FindFigure("cat_2")->animalId(), "cat");
  // A figure in a subfolder is named by its file's stem alone.
  ASSERT_NE(library.FindFigure("owl_1"), nullptr);
  EXPECT_EQ(library.FindFigure("owl_1")->animal, library.FindAnimal("owl"));
  EXPECT_EQ(library.FindFigure("forest/owl_1"), nullptr);
}

TEST_F(ContentLoaderTest, PacksComeInTheOrderTheyOpenWhateverTheirFilesAreCalled) {
  // The stars now run against the file names: farm needs 9 and forest 0. One pack has to stay at
  // 0, since content without a starting pack is an error and the load would not be ok.
  content.Replace("packs/farm.json", "\"starsToUnlock\": 0", "\"starsToUnlock\": 9");
  content.Replace("packs/forest.json", "\"starsToUnlock\": 6", "\"starsToUnlock\": 0");
  const ContentLibrary library = Load();
  ASSERT_TRUE(library.ok()) << library.report();
  ASSERT_EQ(library.packs().size(), 2u);
  EXPECT_EQ(library.packs()[0]->name(), "forest");
  EXPECT_EQ(library.packs()[1]->name(), "farm");
}

TEST_F(ContentLoaderTest, PackAndSubjectFieldsReadBack) {
  const ContentLibrary library = Load();
  ASSERT_TRUE(library.ok()) << library.report();

  const ShadowPack& farm = *library.FindPack("farm");
  EXPECT_EQ(farm.id, "farm");
  EXPECT_EQ(farm.packName, "Farm");
  ASSERT_NE(farm.packIcon, nullptr);
  EXPECT_EQ(farm.packIcon->name(), "farm_icon");
  EXPECT_EQ(farm.starsToUnlock, 0);
  ASSERT_NE(farm.packBackground, nullptr);
  // EXPECT_EQ compares exactly, which works here because 1, 0.5 and 0.25 have exact binary forms.
  EXPECT_EQ(farm.packColor, (engine::Color{1.0f, 0.5f, 0.25f, 1.0f}));
  EXPECT_EQ(library.FindPack("forest")->starsToUnlock, 6);
  EXPECT_EQ(library.FindPack("forest")->packBackground, nullptr) << "optional";

  const ShadowAnimal& cat = *library.FindAnimal("cat");
  EXPECT_EQ(cat.id(), "cat");
  EXPECT_EQ(cat.picture->name(), "cat");
  ASSERT_NE(cat.outline, nullptr);
  EXPECT_EQ(cat.outline->name(), "cat_outline");
  EXPECT_EQ(cat.pictureOffset, engine::Vector2(4.0f, -2.5f));
  EXPECT_EQ(cat.pictureScale, 1.25f);
  EXPECT_THAT(cat.starPositions,
              ::testing::ElementsAre(engine::Vector2(0.2f, 0.4f), engine::Vector2(0.5f, 0.6f), engine::Vector2(0.8f, 0.4f)));

  // The owl stands for a subject with its optional fields left out, where the cat above has them
  // filled in.
  const ShadowAnimal& owl = *library.FindAnimal("owl");
  EXPECT_EQ(owl.outline, nullptr);
  EXPECT_EQ(owl.pictureOffset, engine::Vector2(0.0f));
  // The default scale is 1 and not 0: a written 0 lies outside the accepted range and is refused,
  // as PictureScaledFlat shows.
  EXPECT_EQ(owl.pictureScale, 1.0f);
  EXPECT_TRUE(owl.starPositions.empty());
}

TEST_F(ContentLoaderTest, FigureFieldsReadBackDownToTheBones) {
  const ContentLibrary library = Load();
  ASSERT_TRUE(library.ok()) << library.report();
  const ShadowFigure& figure = *library.FindFigure("cat_1");

  const ArmInitialSetting& left = figure.figureSetting.leftArmSetting.initialSetting;
  EXPECT_EQ(left.armPosition, engine::Vector3(0.1f, 0.02f, 0.0f));
  EXPECT_EQ(left.armRotation, engine::Vector3(-60.0f, -90.0f, 180.0f));
  EXPECT_EQ(left.forearmPosition, engine::Vector3(0.0f, 0.0f, -0.2f));
  EXPECT_EQ(left.forearmRotation, engine::Vector3(0.0f, 80.0f, 0.0f));
  EXPECT_EQ(left.wristRotation, engine::Vector3(0.0f, -80.0f, 10.0f));
  // Written [x, y, z, w]: the last number is w.
  EXPECT_EQ(left.thumbRotation, engine::Quaternion(0.8f, 0.0f, 0.6f, 0.0f));
  ASSERT_TRUE(left.handInitialSetting.has_value());
  // The engine's constructor takes w first, so this is [0.6, 0, 0, 0.8] in the file's order. Its
  // length is 1, as 0.36 + 0.64 = 1, which the loader demands. The next line expects bone 1 to be
  // the identity, so a value read into the neighbouring bone would show.
  EXPECT_EQ(left.handInitialSetting->GetFingerSetting(Finger::Ring).bone2Rotation,
            engine::Quaternion(0.8f, 0.6f, 0.0f, 0.0f));
  EXPECT_EQ(left.handInitialSetting->GetFingerSetting(Finger::Ring).bone1Rotation, engine::kIdentityRotation);
  ASSERT_TRUE(left.initialPose.has_value());
  EXPECT_EQ(left.initialPose->indexTip, engine::Vector3(0.01f, 0.02f, 0.03f));
  EXPECT_EQ(left.initialPose->thumbTip, engine::Vector3(0.0f)) << "a pose's absent tips stay at zero";
  ASSERT_TRUE(left.handControl.has_value());
  EXPECT_EQ(left.handControl->controls(), (std::array<bool, 5>{false, true, true, false, false}));
  EXPECT_EQ(figure.GetNbControllers(), 7) << "two on the left, five on the right";

  // The left pose is read through its own accessor and the right one through the accessor that
  // takes a side, so a mix-up of the two hands would show in either.
  EXPECT_EQ(figure.leftTargetPose().middleTip, engine::Vector3(0.15f, 0.25f, 0.35f));
  EXPECT_EQ(figure.leftTargetPose().ringTarget, engine::Vector3(0.8f));
  EXPECT_EQ(figure.GetTargetPose(HandSide::Right).pinkieTip, engine::Vector3(-0.1f, 0.05f, 0.02f));
  EXPECT_EQ(figure.figureSetting.cameraPosition, engine::Vector3(0.0f, 0.1f, 1.2f));
  EXPECT_EQ(figure.figureSetting.cameraRotation, engine::Vector3(5.0f, 180.0f, 0.0f));

  // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it is
  // empty.
  ASSERT_TRUE(figure.oneByOneSettings.has_value());
  const OneByOneSettings& oneByOne = *figure.oneByOneSettings;
  // The one-by-one start is a setting of its own: its left arm stands at 0.09 where the figure's
  // stands at 0.1. The rotation below is expected at the side's shared default.
  EXPECT_EQ(oneByOne.leftInitialPose.armPosition, engine::Vector3(0.09f, 0.03f, 0.0f));
  EXPECT_EQ(oneByOne.leftInitialPose.armRotation, ShadowFigure::DEFAULT_LEFT_ARM_ROTATION);
  EXPECT_EQ(oneByOne.rightInitialPose.armPosition, ShadowFigure::DEFAULT_RIGHT_ARM_POSITION);
  ASSERT_EQ(oneByOne.steps.size(), 2u);
  EXPECT_EQ(oneByOne.steps[0].hand, HandSide::Left);
  EXPECT_EQ(oneByOne.steps[0].finger, Finger::Index);
  EXPECT_EQ(oneByOne.steps[0].targetPos, engine::Vector3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(oneByOne.steps[0].targetShadowTexture->name(), "cat_1_step_1");
  EXPECT_EQ(oneByOne.steps[1].hand, HandSide::Right);
  EXPECT_EQ(oneByOne.steps[1].finger, Finger::Pinkie);

  // The f on the literals is needed, as the comparison is exact: 0.9 stored as a float is not
  // equal to the double 0.9.
  EXPECT_EQ(figure.fingerPosTargetMatchingRate, 0.9f);
  EXPECT_EQ(figure.shadowFillTargetMatchingRate, 0.85f);
  EXPECT_EQ(figure.targetShadowTexture->name(), "cat_1");
  ASSERT_NE(figure.targetShadowTextureLowRes, nullptr);
  EXPECT_EQ(figure.targetShadowTextureLowRes->width(), kLowResWidth);
  EXPECT_EQ(figure.targetShadowTextureLowRes->height(), kLowResHeight);
  ASSERT_NE(figure.sound, nullptr);
  EXPECT_EQ(figure.sound->name(), "meow");
  // The path kept in the sound has to lead to the file by itself, without the content folder being
  // added to it again.
  EXPECT_TRUE(fs::is_regular_file(figure.sound->file())) << figure.sound->file();
  // The content names its files relative to its folder, while the figure holds the full path.
  // Comparing as fs::path goes element by element, so a doubled separator makes no difference.
  EXPECT_EQ(fs::path(figure.animationController), content.root() / "animations/cat_1.json");
}

TEST_F(ContentLoaderTest, AbsentSettingsTakeTheSharedDefaults) {
  const ContentLibrary library = Load();
  ASSERT_TRUE(library.ok()) << library.report();

  // No figure setting at all: the whole default.
  const ShadowFigure& bare = *library.FindFigure("cat_2");
  const ArmInitialSetting& bareLeft = bare.figureSetting.leftArmSetting.initialSetting;
  const ArmInitialSetting& bareRight = bare.figureSetting.rightArmSetting.initialSetting;
  EXPECT_EQ(bareLeft.armPosition, ShadowFigure::DEFAULT_LEFT_ARM_POSITION);
  EXPECT_EQ(bareRight.armPosition, ShadowFigure::DEFAULT_RIGHT_ARM_POSITION);
  EXPECT_EQ(bareRight.armRotation, ShadowFigure::DEFAULT_RIGHT_ARM_ROTATION);
  EXPECT_EQ(bareLeft.thumbRotation, ShadowFigure::DEFAULT_THUMB_ROTATION);
  // An absent hand setting stays absent, rather than being filled in with default bone rotations
  // as the arm's fields are.
  EXPECT_FALSE(bareLeft.handInitialSetting.has_value());
  EXPECT_EQ(bare.figureSetting.cameraPosition, ShadowFigure::DEFAULT_CAM_POSITION);
  EXPECT_EQ(bare.figureSetting.cameraRotation, ShadowFigure::DEFAULT_CAM_ROTATION);
  // By default every finger is controllable: five on each of two hands.
  EXPECT_EQ(bare.GetNbControllers(), 10);
  EXPECT_FALSE(bare.oneByOneSettings.has_value());
  EXPECT_EQ(bare.fingerPosTargetMatchingRate, 0.95f);
  EXPECT_EQ(bare.shadowFillTargetMatchingRate, 0.95f);
  EXPECT_EQ(bare.animationController, "");

  // One field of one arm given: the rest of that arm and the other arm are the side's defaults.
  const FigureSetting& partial = library.FindFigure("dog_1")->figureSetting;
  // The dog's figure gives this one value beside the hand control that a written arm must have.
  // The checks after it show that the defaults are merged field by field, so giving one field does
  // not reset the rest of the arm to zero.
  EXPECT_EQ(partial.leftArmSetting.initialSetting.armPosition, engine::Vector3(0.07f, 0.03f, 0.01f));
  EXPECT_EQ(partial.leftArmSetting.initialSetting.armRotation, ShadowFigure::DEFAULT_LEFT_ARM_ROTATION);
  EXPECT_EQ(partial.leftArmSetting.initialSetting.forearmPosition, ShadowFigure::DEFAULT_FOREARM_POSITION);
  EXPECT_EQ(partial.rightArmSetting.initialSetting.armPosition, ShadowFigure::DEFAULT_RIGHT_ARM_POSITION);
  EXPECT_EQ(partial.rightArmSetting.initialSetting.wristRotation, ShadowFigure::DEFAULT_WRIST_ROTATION);
  // The right arm takes the default with all five fingers, so the left one, which has its own hand
  // control, brings in four: 5 + 4 = 9.
  EXPECT_EQ(library.FindFigure("dog_1")->GetNbControllers(), 9);
}

TEST_F(ContentLoaderTest, OneImagePathIsOneSpriteEvenWrittenDifferently) {
  const ContentLibrary library = Load();
  ASSERT_TRUE(library.ok()) << library.report();
  const ShadowAnimal& cat = *library.FindAnimal("cat");
  const ShadowFigure& first = *library.FindFigure("cat_1");
  const ShadowFigure& second = *library.FindFigure("cat_2");  // names "./images/cat.png"

  // Comparing the bare pointers asks whether it is the same object. Two sprites decoded from one
  // file would look alike and still fail here.
  EXPECT_EQ(first.picture.get(), cat.picture.get());
  EXPECT_EQ(second.picture.get(), cat.picture.get()) << "one sprite, so one sticker";
  EXPECT_EQ(first.oneByOneSettings->steps[1].targetShadowTexture.get(), first.targetShadowTexture.get());
  EXPECT_EQ(first.sound.get(), second.sound.get());
  // The counterpart of the checks above: different paths must give different sprites, or a cache
  // that returned one sprite for everything would pass.
  EXPECT_NE(first.targetShadowTexture.get(), second.targetShadowTexture.get());
}

// ---- Broken content -----------------------------------------------------------------

struct BrokenContent {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits and underscores only.
  const char* name;
  // Gets the running test's own fresh folder, so no case depends on another and their order in the
  // table is free.
  std::function<void(ContentFolder&)> breakIt;
  ContentError expected;  // its message need only be contained in the one reported
};

// Without this GoogleTest would show the parameter as a dump of its raw bytes in test listings and
// failures.
void PrintTo(const BrokenContent& broken, std::ostream* out) { *out << broken.name; }

// The cases wrap it in std::string before adding a field name, because two plain character
// pointers cannot be joined with +.
const char* const kLeftInitial = "figureSetting.leftArmSetting.initialSetting";

const BrokenContent kBrokenContent[] = {
    // Files that do not read as content.
    {"MalformedJson",
     [](ContentFolder& c) { c.Replace("figures/cat_2.json", "\"sound\": \"sounds/meow.wav\",", "\"sound\" \"x\","); },
     {"figures/cat_2.json", "", "malformed JSON: parse error at line 4, column"}},
    {"DocumentNotAnObject",
     [](ContentFolder& c) { c.Write("figures/cat_2.json", "[]"); },
     {"figures/cat_2.json", "", "expected a JSON object {...}, found an empty array"}},
    {"WrongTypeAtTheTop",
     [](ContentFolder& c) { c.Replace("packs/forest.json", "\"starsToUnlock\": 6", "\"starsToUnlock\": \"6\""); },
     {"packs/forest.json", "starsToUnlock", "expected a whole number of 0 or more, found the string \"6\""}},
    {"WrongTypeDeepDown",
     [](ContentFolder& c) {
       // Two numbers where three are needed. The expected field shows that a fault is named by its
       // whole path from the top of the document, not just by the innermost name.
       c.Replace("figures/cat_1.json", "\"armPosition\": [0.1, 0.02, 0.0]", "\"armPosition\": [0.1, 0.02]");
     },
     {"figures/cat_1.json", std::string(kLeftInitial) + ".armPosition",
      "expected three numbers [x, y, z] from -5 to 5, found the array [0.1,0.02]"}},
    {"NumberTooLargeForADouble",
     [](ContentFolder& c) {
       // 1e400 is well-formed JSON but larger than any double, which ends near 1.8e308. It is to
       // be reported against its field, and neither as malformed JSON nor read as infinity.
       c.Replace("figures/cat_1.json", "\"shadowFillTargetMatchingRate\": 0.85",
                 "\"shadowFillTargetMatchingRate\": 1e400");
     },
     {"figures/cat_1.json", "shadowFillTargetMatchingRate",
      "expected a number from 0 to 1, found a number out of range"}},
    {"NumberTooLargeForADoubleInAPoint",
     [](ContentFolder& c) {
       // The same overflow inside an array and with a minus sign: the message then also tells
       // which element it was, here [0].
       c.Replace("figures/cat_1.json", "\"armPosition\": [0.1, 0.02, 0.0]", "\"armPosition\": [-1e400, 0.02, 0.0]");
     },
     {"figures/cat_1.json", std::string(kLeftInitial) + ".armPosition",
      "expected three numbers [x, y, z] from -5 to 5, found a number out of range at [0]"}},
    {"NegativeStarCount",
     [](ContentFolder& c) { c.Replace("packs/forest.json", "\"starsToUnlock\": 6", "\"starsToUnlock\": -1"); },
     {"packs/forest.json", "starsToUnlock", "expected a whole number of 0 or more, found the number -1"}},
    {"RateAsAPercentage",
     [](ContentFolder& c) {
       // 85 is an ordinary number that only the range check can refuse, so its message quotes the
       // value, which the overflowing case above cannot do.
       c.Replace("figures/cat_1.json", "\"shadowFillTargetMatchingRate\": 0.85",
                 "\"shadowFillTargetMatchingRate\": 85");
     },
     {"figures/cat_1.json", "shadowFillTargetMatchingRate", "expected a number from 0 to 1, found the number 85"}},
    {"ColourOutOfRange",
     [](ContentFolder& c) { c.Replace("packs/farm.json", "[1.0, 0.5, 0.25, 1.0]", "[255, 128, 64, 255]"); },
     {"packs/farm.json", "packColor", "expected four numbers from 0 to 1 [r, g, b, a]"}},
    {"QuaternionNotOfUnitLength",
     [](ContentFolder& c) { c.Replace("figures/cat_1.json", "[0.0, 0.6, 0.0, 0.8]", "[0, 0, 0, 0]"); },
     {"figures/cat_1.json", std::string(kLeftInitial) + ".thumbRotation",
      "expected a quaternion of unit length [x, y, z, w], found the array [0,0,0,0]"}},
    {"MissingRequiredField",
     [](ContentFolder& c) { c.Replace("packs/forest.json", "\"packName\": \"Forest\",", ""); },
     {"packs/forest.json", "packName", "expected a string, found nothing"}},
    {"RequiredFieldWrittenAsNull",
     [](ContentFolder& c) { c.Replace("packs/forest.json", "\"Forest\"", "null"); },
     {"packs/forest.json", "packName", "expected a string, found null"}},
    {"MisspeltOptionalField",
     [](ContentFolder& c) { c.Replace("subjects/cat.json", "\"pictureScale\"", "\"pictureScal\""); },
     {"subjects/cat.json", "pictureScal", "unknown field; expected one of: figures, outline, picture,"}},
    {"UnknownFingerInAStep",
     [](ContentFolder& c) { c.Replace("figures/cat_1.json", "\"finger\": \"pinkie\"", "\"finger\": \"toe\""); },
     {"figures/cat_1.json", "oneByOneSettings.steps[1].finger",
      "expected one of \"thumb\", \"index\", \"middle\", \"ring\", \"pinkie\", found \"toe\""}},

    // Values far from anything the rig can be placed at.
    {"ArmFarFromTheRig",
     [](ContentFolder& c) {
       // 1e30 fits a float, so nothing overflows and only the limit of 5 stops it. The message
       // shows the value as parsed and written out again, hence 1e+30 and no spaces where the file
       // has 1e30.
       c.Replace("figures/cat_1.json", "\"armPosition\": [0.1, 0.02, 0.0]", "\"armPosition\": [1e30, 0.02, 0.0]");
     },
     {"figures/cat_1.json", std::string(kLeftInitial) + ".armPosition",
      "expected three numbers [x, y, z] from -5 to 5, found the array [1e+30,0.02,0.0]"}},
    {"WristTurnedAMillionDegrees",
     [](ContentFolder& c) { c.Replace("figures/cat_1.json", "[0.0, -80.0, 10.0]", "[0.0, -80.0, 1000000]"); },
     {"figures/cat_1.json", std::string(kLeftInitial) + ".wristRotation",
      "expected three numbers [x, y, z] from -720 to 720"}},
    {"FingertipTargetInAnotherTown",
     [](ContentFolder& c) { c.Replace("figures/cat_1.json", "[-0.1, 0.05, 0.02]}", "[-0.1, 0.05, 2000]}"); },
     {"figures/cat_1.json", "figureSetting.rightArmSetting.targetPose.pinkieTip",
      "expected three numbers [x, y, z] from -5 to 5"}},
    {"StepTargetFarFromTheRig",
     [](ContentFolder& c) { c.Replace("figures/cat_1.json", "\"targetPos\": [0.1, 0.2, 0.3]", "\"targetPos\": [0.1, 0.2, -30]"); },
     {"figures/cat_1.json", "oneByOneSettings.steps[0].targetPos", "expected three numbers [x, y, z] from -5 to 5"}},
    {"CameraFarFromTheRig",
     [](ContentFolder& c) { c.Replace("figures/cat_1.json", "[0.0, 0.1, 1.2]", "[0.0, 0.1, 1.2e7]"); },
     {"figures/cat_1.json", "figureSetting.cameraPosition", "expected three numbers [x, y, z] from -5 to 5"}},
    {"PictureScaledFlat",
     [](ContentFolder& c) { c.Replace("subjects/cat.json", "\"pictureScale\": 1.25", "\"pictureScale\": 0"); },
     {"subjects/cat.json", "pictureScale", "expected a number from 0.001 to 100, found the number 0"}},
    {"PictureScaledPastAHundred",
     [](ContentFolder& c) { c.Replace("subjects/cat.json", "\"pictureScale\": 1.25", "\"pictureScale\": 1e6"); },
     {"subjects/cat.json", "pictureScale", "expected a number from 0.001 to 100, found the number 1000000"}},
    {"StarPlacedInPixelsRatherThanWithinTheRow",
     [](ContentFolder& c) { c.Replace("subjects/cat.json", "[0.2, 0.4], [0.5, 0.6]", "[0.2, 0.4], [0, 70]"); },
     {"subjects/cat.json", "starPositions",
      "expected an array of points [[x, y], ...], each number from 0 to 1"}},
    {"StarLeftOfTheRow",
     [](ContentFolder& c) { c.Replace("subjects/cat.json", "[0.2, 0.4]", "[-0.1, 0.4]"); },
     {"subjects/cat.json", "starPositions",
      "expected an array of points [[x, y], ...], each number from 0 to 1"}},
    {"PictureLargerThanAnyTheGameReads",
     [](ContentFolder& c) { c.Write("images/farm_icon.png", PngHeaderOnly(5000, 5000)); },
     {"packs/farm.json", "packIcon", "a picture of 5000 × 5000 pixels, larger than the largest read, 4096 × 4096"}},
    {"PictureOfNoPixels",
     [](ContentFolder& c) { c.Write("images/farm_icon.png", PngHeaderOnly(0, 16)); },
     {"packs/farm.json", "packIcon", "expected a PNG image at images/farm_icon.png, found a file that does not decode"}},

    // Rules of the game's content.
    {"SubjectWithoutFigures",
     [](ContentFolder& c) {
       // The figure's file is removed along with its entry; left behind, it would be a figure no
       // subject lists, which is a second fault.
       c.Replace("subjects/dog.json", "[\"dog_1\"]", "[]");
       c.Remove("figures/dog_1.json");
     },
     {"subjects/dog.json", "figures", "expected at least one figure name, found an empty array"}},
    {"PackWithoutSubjects",
     [](ContentFolder& c) { c.Replace("packs/forest.json", "[\"owl\"]", "[]"); },
     {"packs/forest.json", "animals", "expected at least one subject name, found an empty array"}},
    {"FigurePictureNotItsSubjects",
     [](ContentFolder& c) { c.Replace("figures/dog_1.json", "\"images/dog.png\"", "\"images/cat.png\""); },
     {"figures/dog_1.json", "picture",
      "expected the picture of its subject \"dog\" (images/dog.png), found images/cat.png"}},
    {"ArmWithoutHandControl",
     [](ContentFolder& c) { c.Replace("figures/dog_1.json", "\"handControl\"", "\"handControls\""); },
     {"figures/dog_1.json", std::string(kLeftInitial) + ".handControl",
      "expected an object with five booleans, found nothing"}},
    {"HandControlMissingAFinger",
     [](ContentFolder& c) { c.Replace("figures/dog_1.json", ",\n          \"pinkieControl\": true", ""); },
     {"figures/dog_1.json", std::string(kLeftInitial) + ".handControl.pinkieControl",
      "expected true or false, found nothing"}},
    {"OneByOnePoseWithoutHandControl",
     [](ContentFolder& c) {
       // The raw string has to match the file to the last space of its indentation. The comma
       // before handControl goes with it, so the file still parses and what is missing is the
       // field alone.
       c.Replace("figures/cat_1.json", R"("armPosition": [0.09, 0.03, 0.0],
      "handControl": {
        "thumbControl": false,
        "indexControl": true,
        "middleControl": false,
        "ringControl": false,
        "pinkieControl": false
      })",
                 R"("armPosition": [0.09, 0.03, 0.0])");
     },
     {"figures/cat_1.json", "oneByOneSettings.leftInitialPose.handControl",
      "expected an object with five booleans, found nothing"}},
    {"DuplicatePackId",
     [](ContentFolder& c) { c.Replace("packs/forest.json", "\"id\": \"forest\"", "\"id\": \"farm\""); },
     {"packs/forest.json", "id", "expected an id no other pack has, found \"farm\", the id of pack \"farm\" too"}},
    {"DuplicateAssetName",
     [](ContentFolder& c) { c.Copy("figures/cat_2.json", "figures/more/cat_2.json"); },
     {"figures/more/cat_2.json", "",
      "expected a file name of its own (a file's name is its asset's name), found \"cat_2\", the name of "
      "figures/cat_2.json too"}},
    {"PackIdWithComma",
     [](ContentFolder& c) { c.Replace("packs/forest.json", "\"id\": \"forest\"", "\"id\": \"for,est\""); },
     {"packs/forest.json", "id", "expected a non-empty id without \",\", found \"for,est\""}},
    {"SubjectNameWithComma",
     [](ContentFolder& c) {
       // Copy and Remove together rename the file, and the pack is changed to list the new name.
       // Otherwise the pack would also name a subject that does not exist.
       c.Copy("subjects/owl.json", "subjects/o,wl.json");
       c.Remove("subjects/owl.json");
       c.Replace("packs/forest.json", "[\"owl\"]", "[\"o,wl\"]");
     },
     {"subjects/o,wl.json", "", "expected a file name without \",\" (it is the subject's id), found \"o,wl\""}},
    {"NoStartingPack",
     [](ContentFolder& c) { c.Replace("packs/farm.json", "\"starsToUnlock\": 0", "\"starsToUnlock\": 3"); },
     {"packs", "", "expected a pack with starsToUnlock 0 to start the game with, found none"}},
    {"NoPackAtAll",
     [](ContentFolder& c) {
       // With no pack left, no subject is listed by one either. That may bring further errors,
       // which the test allows: the expected one only has to be among those reported.
       c.Remove("packs/farm.json");
       c.Remove("packs/forest.json");
     },
     {"packs", "", "expected at least one pack file, found none"}},
    {"LowResTargetMissing",
     [](ContentFolder& c) {
       // The comma is part of what is cut out, so the document stays valid JSON and the loader
       // gets as far as missing the field.
       c.Replace("figures/cat_2.json", "\"targetShadowTextureLowRes\": \"shadows/cat_2_low.png\",", "");
     },
     {"figures/cat_2.json", "targetShadowTextureLowRes",
      "expected the path of a PNG image relative to the content folder, found nothing"}},
    {"LowResTargetOfTheWrongSize",
     [](ContentFolder& c) { c.WriteImage("shadows/cat_2_low.png", kLowResHeight, kLowResWidth); },
     {"figures/cat_2.json", "targetShadowTextureLowRes",
      "expected an image of 16 × 12 pixels, the size of the low-resolution shadow render, found 12 × 16"}},

    // References to what is not there.
    {"PackNamesAMissingSubject",
     [](ContentFolder& c) { c.Replace("packs/forest.json", "[\"owl\"]", "[\"owl\", \"bat\"]"); },
     {"packs/forest.json", "animals[1]",
      "expected the name of a subject file under subjects/, found \"bat\", which names none"}},
    {"SubjectNamesAMissingFigure",
     [](ContentFolder& c) { c.Remove("figures/dog_1.json"); },
     {"subjects/dog.json", "figures[0]", "found \"dog_1\", which names none"}},
    {"MissingImageFile",
     [](ContentFolder& c) { c.Remove("images/owl.png"); },
     {"subjects/owl.json", "picture", "expected a PNG image at images/owl.png, found no such file"}},
    {"ImageThatDoesNotDecode",
     [](ContentFolder& c) { c.Write("images/farm_icon.png", "not a picture"); },
     {"packs/farm.json", "packIcon",
      "expected a PNG image at images/farm_icon.png, found a file that does not decode"}},
    {"ImageOutsideTheContentFolder",
     [](ContentFolder& c) { c.Replace("subjects/owl.json", "\"images/owl.png\"", "\"../owl.png\""); },
     {"subjects/owl.json", "picture",
      "expected the path of a PNG image relative to the content folder, found \"../owl.png\""}},
    {"MissingSoundFile",
     [](ContentFolder& c) { c.Remove("sounds/bark.wav"); },
     {"figures/dog_1.json", "sound", "expected a WAV sound at sounds/bark.wav, found no such file"}},
    {"MissingAnimationController",
     [](ContentFolder& c) { c.Remove("animations/cat_1.json"); },
     {"figures/cat_1.json", "animationController",
      "expected an animation controller file at animations/cat_1.json, found no such file"}},
    {"ShadowAnimationThatDoesNotLoad",
     [](ContentFolder& c) { c.Replace("animations/cat_1.json", "clips/cat_stretch.json", "clips/cat_yawn.json"); },
     {"figures/cat_1.json", "animationController", "expected an animation controller that loads, found:\n"}},
    {"ShadowAnimationMovingWhatNoHandHas",
     [](ContentFolder& c) { c.Replace("animations/clips/cat_stretch.json", "motion.wristX", "motion.tail"); },
     {"figures/cat_1.json", "animationController", "motion.tail"}},

    // Back references that would be ambiguous or empty.
    {"SubjectListedByTwoPacks",
     [](ContentFolder& c) { c.Replace("packs/forest.json", "[\"owl\"]", "[\"owl\", \"cat\"]"); },
     {"packs/forest.json", "animals[1]",
      "expected a subject that no other pack lists, found \"cat\", already listed by pack \"farm\""}},
    {"FigureListedByTwoSubjects",
     [](ContentFolder& c) { c.Replace("subjects/owl.json", "[\"owl_1\"]", "[\"owl_1\", \"cat_1\"]"); },
     {"subjects/owl.json", "figures[1]",
      "expected a figure that no other subject lists, found \"cat_1\", already listed by subject \"cat\""}},
    {"SubjectListedByNoPack",
     [](ContentFolder& c) { c.Replace("packs/farm.json", "[\"dog\", \"cat\"]", "[\"cat\"]"); },
     {"subjects/dog.json", "", "expected to be listed under \"animals\" by one pack, found no pack listing \"dog\""}},
    {"FigureListedByNoSubject",
     [](ContentFolder& c) { c.Copy("figures/cat_2.json", "figures/lonely.json"); },
     {"figures/lonely.json", "", "expected to be listed under \"figures\" by one subject"}},
    {"TwoStickersOfOneName",
     [](ContentFolder& c) {
       // The two pictures lie in different folders but share the file name dog. The subject and
       // its figure both move to the new picture, since a figure whose picture is not its
       // subject's would be a fault of another kind.
       c.WriteImage("images/night/dog.png", 4, 4);
       c.Replace("subjects/owl.json", "\"images/owl.png\"", "\"images/night/dog.png\"");
       c.Replace("figures/forest/owl_1.json", "\"images/owl.png\"", "\"images/night/dog.png\"");
     },
     {"subjects/owl.json", "picture",
      "expected a picture whose file name no other subject's picture has, found images/night/dog.png, named like "
      "images/dog.png of subject \"dog\""}},
};

// Takes the folder and Load from the ordinary fixture and adds only the parameter, so each broken
// case starts from the same valid set that the tests above prove to load.
class BrokenContentTest : public ContentLoaderTest, public ::testing::WithParamInterface<BrokenContent> {};

TEST_P(BrokenContentTest, IsReportedWithItsFileFieldAndExpectation) {
  // Must come before Load, which reads the files at once.
  GetParam().breakIt(content);
  const ContentLibrary library = Load();
  const ContentError& expected = GetParam().expected;
  EXPECT_FALSE(library.ok());
  // One reported error has to match in all three parts; a right file in one and a right message in
  // another do not count. File and field must be equal, while the message need only contain the
  // expected text. Other errors may stand beside it, as one fault can cause several.
  EXPECT_THAT(library.errors(),
              Contains(AllOf(Field(&ContentError::file, expected.file), Field(&ContentError::field, expected.field),
                             Field(&ContentError::message, HasSubstr(expected.message)))))
      << library.report();
}

// Names each case after its row, so a failure reads as MalformedJson rather than as a number that
// shifts when a row is added, and one case can be picked out with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContentTest, ::testing::ValuesIn(kBrokenContent),
                         [](const auto& instance) { return std::string(instance.param.name); });

// ---- The report ---------------------------------------------------------------------

TEST_F(ContentLoaderTest, EveryProblemOfEveryFileIsReportedOneLineEachGroupedByFile) {
  // The changes are made out of the report's order: the dog's figure is broken first and again
  // after the pack, yet both its lines have to stand together. They also show that a fault deep in
  // the figure setting does not hide a later one in the same file.
  content.Replace("figures/dog_1.json", ",\n          \"pinkieControl\": true", "");
  content.Replace("packs/forest.json", "[\"owl\"]", "[\"owl\", \"bat\"]");
  content.Replace("figures/dog_1.json", "\"sounds/bark.wav\"", "3");
  content.Remove("images/cat_outline.png");

  const ContentLibrary library = Load();
  // The whole text is compared, so unlike the cases above this test also fails on an error too
  // many. Any change to the loader's wording or to the order of the files has to be repeated here.
  EXPECT_EQ(library.report(),
            "figures/dog_1.json: figureSetting.leftArmSetting.initialSetting.handControl.pinkieControl: "
            "expected true or false, found nothing\n"
            "figures/dog_1.json: sound: expected the path of a WAV sound relative to the content folder, "
            "found the number 3\n"
            "packs/forest.json: animals[1]: expected the name of a subject file under subjects/, "
            "found \"bat\", which names none\n"
            "subjects/cat.json: outline: expected a PNG image at images/cat_outline.png, found no such file\n");
  // What could be read is there all the same, for a tool to show.
  EXPECT_EQ(library.packs().size(), 2u);
  // The missing picture costs the cat only its outline; the subject itself is still in the
  // library.
  EXPECT_EQ(library.FindAnimal("cat")->outline, nullptr);
}

TEST_F(ContentLoaderTest, AMissingContentFolderIsOneError) {
  // Builds its own loader because the fixture's Load reads just the folder that exists.
  const ContentLibrary library = ContentLoader({kLowResWidth, kLowResHeight}).Load(content.root() / "nowhere");
  // Exactly one error: the load is expected to end there, without also complaining that there are
  // no packs, as it does for a folder that is there but holds none.
  ASSERT_EQ(library.errors().size(), 1u);
  EXPECT_EQ(library.errors()[0].message, "expected a content folder, found none");
  EXPECT_TRUE(library.packs().empty());
}

}  // namespace
}  // namespace game
