// Two-state buttons: a click toggles, sounds and redraws; the state is
// stored under the toggle's key and read back when it starts; the sound
// toggle holds the global mute while off, and the vibration toggle switches
// the haptics.
#include "game/ui/toggle_button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "engine/haptics/haptics.h"
#include "engine/runtime/runtime.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/toggle_sound_button.h"
#include "game/ui/toggle_vibration_button.h"
#include "tests/game/sound/sound_fixture.h"

namespace game::testing {
namespace {

using engine::AudioListener;
using engine::Haptics;
using engine::StoredSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shown reads the names of these two sprites, and no case looks at their pixels.
const auto kOnSprite = std::make_shared<const engine::Sprite>("on", nullptr);
const auto kOffSprite = std::make_shared<const engine::Sprite>("off", nullptr);

// A toggle on its button, with its picture and its label on child objects,
// beside the sound manager.
class ToggleTest : public SoundTest {
 protected:
  // Makes the toggle inside the scene's build callback and carries its address out through `made`,
  // so the callback must have run by the time BuildSounds returns. The step then lets the toggle
  // start and read its stored state, so a case that needs a stored value has to set it before
  // calling this.
  template <typename Toggle>
  Toggle& BuildToggle(const std::string& key, bool defaultValue = false) {
    Toggle* made = nullptr;
    BuildSounds(2, [&](SoundManager&) {
      engine::GameObject& object = engine::GameObject::Create("Toggle");
      made = &MakeToggle<Toggle>(object, key, defaultValue);
    });
    Step();  // it starts
    return *made;
  }

  // Puts the icon and the label on children of the toggle's own object, so copying that object
  // copies them too. ACopiedToggleDrawsItsOwnPicture relies on this.
  template <typename Toggle>
  static Toggle& MakeToggle(engine::GameObject& object, const std::string& key, bool defaultValue) {
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle._button = &object.AddComponent<engine::Button>();
    toggle._image = &engine::GameObject::Create("Icon", object.transform()).AddComponent<engine::Image>();
    toggle._text = &engine::GameObject::Create("Label", object.transform()).AddComponent<engine::Text>();
    toggle._onSprite = kOnSprite;
    toggle._offSprite = kOffSprite;
    toggle._onTextId = "ON";
    toggle._offTextId = "OFF";
    // Key and default must be in place before the toggle starts, because its first state comes
    // from them.
    toggle._key = key;
    toggle._defaultValue = defaultValue;
    return toggle;
  }

  // What the toggle shows: its sprite's and its label's on or off.
  static std::string Shown(const ToggleButton& toggle) {
    // The sprite names are lower case and the label ids upper case, so a half-finished redraw is
    // easy to spot: "on/OFF" would mean that only the label had changed.
    return toggle._image->sprite->name() + "/" + toggle._text->text;
  }
};

TEST_F(ToggleTest, AClickTogglesSoundsAndRedraws) {
  ToggleVibrationButton& toggle = BuildToggle<ToggleVibrationButton>("Vibration", true);
  EXPECT_EQ(Shown(toggle), "on/ON");

  toggle.Click();
  EXPECT_FALSE(Haptics::enabled());
  EXPECT_EQ(Shown(toggle), "off/OFF") << "redrawn after the toggle";
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(StoredSettings::GetInt("Vibration", -1), 0);
  EXPECT_EQ(EffectsHeard(), 1);
  // With haptics switched off, an impact must leave no trace in the record, which shows that the
  // toggle reaches the haptics and not just its own picture.
  Haptics::Impact(engine::HapticImpact::Light);
  EXPECT_THAT(Haptics::recorded(), IsEmpty());

  toggle.Click();
  EXPECT_TRUE(Haptics::enabled());
  EXPECT_EQ(Shown(toggle), "on/ON");
  EXPECT_EQ(StoredSettings::GetInt("Vibration", -1), 1);
}

struct StartCase {
  const char* name;
  int stored;  // under the key; kNothingStored: absent
  bool defaultValue;
  bool on;
};
// Must differ from every value a case really stores. -1 would not do, since NegativeIsOff stores
// it.
constexpr int kNothingStored = -100;

class ToggleStartTest : public ToggleTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ToggleStartTest, StartsFromTheStoredStateOrItsDefault) {
  const StartCase& c = GetParam();
  // Stored before the toggle is built, as it reads the key when it starts. With the sentinel the
  // key stays absent and the default decides.
  if (c.stored != kNothingStored) StoredSettings::SetInt("Vibration", c.stored);
  const ToggleVibrationButton& toggle = BuildToggle<ToggleVibrationButton>("Vibration", c.defaultValue);
  EXPECT_EQ(Haptics::enabled(), c.on);
  EXPECT_EQ(Shown(toggle), c.on ? "on/ON" : "off/OFF");
}

// In each row with a stored value the default is the opposite of the expected state, so a toggle
// that ignored the store would fail. StoredOn, for instance, has default false and expects on.
INSTANTIATE_TEST_SUITE_P(Stored, ToggleStartTest,
                         ::testing::Values(StartCase{"NothingDefaultOn", kNothingStored, true, true},
                                           StartCase{"NothingDefaultOff", kNothingStored, false, false},
                                           StartCase{"StoredOff", 0, true, false},
                                           StartCase{"StoredOn", 1, false, true},
                                           StartCase{"AboveZeroIsOn", 5, false, true},
                                           StartCase{"NegativeIsOff", -1, true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ToggleTest, WithoutAKeyItStartsFromItsFieldsAndNeverStores) {
  StoredSettings::SetInt("", 1);  // a value an empty key must never read, nor write
  ToggleSoundButton& toggle = BuildToggle<ToggleSoundButton>("", true);
  // The default passed in is true, yet the value stays false: without a key the default is not
  // applied either.
  EXPECT_FALSE(toggle.currentValue);
  EXPECT_THAT(SoundManager::muters(), IsEmpty()) << "its state was never set";
  EXPECT_EQ(Shown(toggle), "off/OFF");

  // Two clicks bring the value back to false. Had they been stored, the second would have left 0
  // in place of the 1 checked below.
  toggle.Click();
  toggle.Click();
  EXPECT_FALSE(toggle.currentValue);
  EXPECT_EQ(StoredSettings::GetInt("", -1), 1);
}

TEST_F(ToggleTest, EnablingRedrawsWhatChangedMeanwhile) {
  ToggleVibrationButton& toggle = BuildToggle<ToggleVibrationButton>("Vibration", true);
  toggle.enabled(false);
  // Changes the haptics behind the disabled toggle's back. Its picture still says on until
  // enabling it redraws from the current haptics state.
  Haptics::enabled(false);
  toggle.enabled(true);
  EXPECT_EQ(Shown(toggle), "off/OFF");
}

TEST_F(ToggleTest, ACopiedToggleDrawsItsOwnPicture) {
  ToggleVibrationButton& original = BuildToggle<ToggleVibrationButton>("Vibration", true);
  engine::GameObject& copyObject = engine::Instantiate(original.gameObject());
  // Gives the copy a frame to start before it is inspected and clicked.
  Step();
  auto& copy = *copyObject.GetComponent<ToggleVibrationButton>();
  // An assertion that stops the case, since the separate pictures checked below mean nothing if
  // both toggles share one image.
  ASSERT_NE(copy._image, original._image);
  EXPECT_EQ(copy._image->transform().parent(), &copyObject.transform());

  copy.Click();
  // Both toggles switch the same global haptics, but a click redraws only the toggle that was
  // clicked, so the original's picture lags behind the real state. If the click had toggled twice,
  // the haptics would be on again.
  EXPECT_EQ(Shown(copy), "off/OFF");
  EXPECT_EQ(Shown(original), "on/ON") << "until it is enabled or clicked itself";
  EXPECT_FALSE(Haptics::enabled()) << "one click, one toggle";
}

// ---- The sound toggle ----------------------------------------------------------------

TEST_F(ToggleTest, TheSoundToggleOffHoldsTheMuteAlongsideOtherHolders) {
  ToggleSoundButton& toggle = BuildToggle<ToggleSoundButton>("Sound", true);
  EXPECT_TRUE(toggle.currentValue);
  EXPECT_EQ(AudioListener::volume(), 1.0f);

  toggle.Click();
  EXPECT_THAT(SoundManager::muters(), ElementsAre(&toggle));
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  EXPECT_EQ(StoredSettings::GetInt("Sound", -1), 0);

  // Only the address of `ads` matters: it identifies the holder, and the same address must be
  // passed to release the mute. The holders go from the toggle, to the toggle and the ad, to the
  // ad alone, to none, and the volume returns to 1 only at the last step.
  const int ads = 0;  // an ad starts playing
  SoundManager::MuteAudio(&ads);
  toggle.Click();
  EXPECT_TRUE(toggle.currentValue);
  EXPECT_EQ(AudioListener::volume(), 0.0f) << "the ad still holds the mute";
  SoundManager::UnmuteAudio(&ads);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(ToggleTest, TheSoundToggleHoldsTheMuteOnceHoweverOftenItIsSetOff) {
  StoredSettings::SetInt("Sound", 0);
  ToggleSoundButton& toggle = BuildToggle<ToggleSoundButton>("Sound", true);
  EXPECT_EQ(AudioListener::volume(), 0.0f) << "stored off: silent from the start";
  // Sets off a toggle that is already off, once directly and once by initialising it again.
  // ElementsAre demands exactly one entry, so a repeated hold would fail here, and a single click
  // must then be enough to bring the sound back.
  toggle.WriteValue(false);
  toggle.Init();
  EXPECT_THAT(SoundManager::muters(), ElementsAre(&toggle));

  toggle.Click();
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(ToggleTest, ASoundToggleThatGoesAwayLetsGoOfItsMuteOnly) {
  ToggleSoundButton& toggle = BuildToggle<ToggleSoundButton>("Sound", true);
  toggle.Click();  // off: holds the mute
  const int ads = 0;
  SoundManager::MuteAudio(&ads);
  engine::Destroy(toggle.gameObject());
  // The destruction gets a frame to take effect before the holders are checked. The reference
  // `toggle` must not be used from here on.
  Step();
  EXPECT_THAT(SoundManager::muters(), ElementsAre(&ads)) << "the ad's hold stays";
  SoundManager::UnmuteAudio(&ads);
  EXPECT_EQ(AudioListener::volume(), 1.0f) << "no hold is left behind by the toggle";
}

}  // namespace
}  // namespace game::testing
