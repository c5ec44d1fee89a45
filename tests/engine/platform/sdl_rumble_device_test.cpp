// The controller rumble: with nothing plugged in an impact rumbles nothing
// (and nothing breaks); a controller plugged in later is found by the next
// impact, rumbles as the impact asks, and is forgotten once unplugged. SDL's
// virtual joysticks stand in for the controller.
#include "engine/platform/sdl/sdl_rumble_device.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/haptics/haptics.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What one rumble call asked of the two motors, with equality so that gmock can compare whole
// lists of calls.
struct MotorCall {
  Uint16 low = 0;
  Uint16 high = 0;
  friend bool operator==(const MotorCall&, const MotorCall&) = default;
};

// Turns the engine's strengths into SDL's 16-bit ones by scaling with 0xFFFF and rounding: a
// strength of 0.5 gives 32767.5 and so 32768. The tests compare exactly, so the device has to
// round the same way.
MotorCall MotorsFor(HapticImpact impact) {
  const Rumble rumble = Haptics::RumbleFor(impact);
  return {static_cast<Uint16>(std::lround(rumble.lowFrequency * 0xFFFF)),
          static_cast<Uint16>(std::lround(rumble.highFrequency * 0xFFFF))};
}

// A game controller that SDL believes is plugged in, with motors that record
// what they are told.
class VirtualController {
 public:
  explicit VirtualController(bool withMotors = true) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    // SDL hands this pointer back to Record, so the object must stay at its address while plugged
    // in; that is why copying is deleted.
    desc.userdata = this;
    // Without this callback SDL has no rumble to offer for the pad.
    if (withMotors) desc.Rumble = &VirtualController::Record;
    // A failed attach gives a negative index, which plugged() reports as not plugged in.
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
  }
  ~VirtualController() { Unplug(); }
  VirtualController(const VirtualController&) = delete;
  VirtualController& operator=(const VirtualController&) = delete;

  bool plugged() const { return deviceIndex_ >= 0; }
  void Unplug() {
    if (plugged()) SDL_JoystickDetachVirtual(deviceIndex_);
    // Marks the pad as gone, so that the destructor does not detach it a second time after a test
    // has unplugged it.
    deviceIndex_ = -1;
  }

  std::vector<MotorCall> calls;

 private:
  // Static because SDL calls it through a plain function pointer; returning 0 reports success.
  static int Record(void* self, Uint16 low, Uint16 high) {
    static_cast<VirtualController*>(self)->calls.push_back({low, high});
    return 0;
  }

  int deviceIndex_ = -1;
};

class SdlRumbleDeviceTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Haptics::device(device);
  }
  void TearDown() override {
    // Haptics is shared between tests, so it has to let go of this test's device.
    Haptics::device(nullptr);
    EngineTest::TearDown();
  }

  std::shared_ptr<SdlRumbleDevice> device = std::make_shared<SdlRumbleDevice>();
};

TEST_F(SdlRumbleDeviceTest, WithoutAControllerAnImpactRumblesNothing) {
  // A real controller would be found and rumbled, so the case proves something on a machine
  // without one.
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a joystick is plugged into this machine";
  EXPECT_FALSE(device->connected());
  Haptics::Impact(HapticImpact::Heavy);
  device->Play(Haptics::RumbleFor(HapticImpact::Heavy));  // asked directly, too
  EXPECT_THAT(Haptics::recorded(), ElementsAre(HapticImpact::Heavy)) << "the player would still feel it on a phone";
  EXPECT_FALSE(log.Contains(log::Level::Error, "")) << "no controller is no error";
}

TEST_F(SdlRumbleDeviceTest, AControllerPluggedInLaterRumblesAsTheImpactAsks) {
  // The device has now looked once and found nothing, so the impacts below show that it looks
  // again.
  EXPECT_FALSE(device->connected());
  VirtualController pad;
  ASSERT_TRUE(pad.plugged()) << SDL_GetError();

  // No connected() call comes in between: the impact itself has to find the new pad.
  Haptics::Impact(HapticImpact::Light);
  Haptics::Impact(HapticImpact::Heavy);
  EXPECT_THAT(pad.calls, ElementsAre(MotorsFor(HapticImpact::Light), MotorsFor(HapticImpact::Heavy)));
  EXPECT_TRUE(log.Contains(log::Level::Info, "Game controller \"Test pad\" connected"));
}

TEST_F(SdlRumbleDeviceTest, AnUnpluggedControllerIsForgottenAndTheNextOneFound) {
  auto first = std::make_unique<VirtualController>();
  ASSERT_TRUE(first->plugged()) << SDL_GetError();
  ASSERT_TRUE(device->connected());
  first->Unplug();
  EXPECT_FALSE(device->connected());
  Haptics::Impact(HapticImpact::Medium);
  // Unplugging ends SDL's side alone; the object and its list of calls live on until `first` is
  // destroyed.
  EXPECT_THAT(first->calls, IsEmpty());
  EXPECT_TRUE(log.Contains(log::Level::Info, "was detached"));

  VirtualController second;
  ASSERT_TRUE(second.plugged()) << SDL_GetError();
  Haptics::Impact(HapticImpact::Medium);
  EXPECT_THAT(second.calls, ElementsAre(MotorsFor(HapticImpact::Medium)));
}

TEST_F(SdlRumbleDeviceTest, AControllerWithoutMotorsIsNoHapticsDevice) {
  VirtualController pad(/*withMotors=*/false);
  ASSERT_TRUE(pad.plugged()) << SDL_GetError();
  // The pad is plugged in, yet it does not count as connected because it cannot rumble.
  EXPECT_FALSE(device->connected());
  Haptics::Impact(HapticImpact::Heavy);  // Haptics skips a device that cannot rumble
  EXPECT_THAT(pad.calls, IsEmpty());
}

}  // namespace
}  // namespace engine
