// The Apple plug-in's text messages become the bridge's events: which
// promotion result each load message means, and that a consent value that
// does not read as true or false counts as refused.
#include "game/services/orvell_ios_callback_receiver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "tests/game/services/scripted_java_bridge.h"
#include "tests/support/engine_test.h"

namespace game::orvell {
namespace {

// Sends the receiver each text message as the plug-in would and checks which event comes out.
// SetUp puts one receiver in a test scene and subscribes to its four events, each subscriber
// adding a short line to heard. The parameterised test then calls one message through a member
// pointer and expects heard to hold exactly one line, so a missing or an extra event fails as
// surely as a wrong one.
class OrvellIOSCallbackReceiverTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([this](engine::Scene&) {
      receiver = &engine::GameObject::Create("Receiver").AddComponent<OrvellIOSCallbackReceiver>();
    });
    receiver->onGDPRResult.Subscribe(
        [this](OnGDPRResultArgs args) { heard.push_back(args.HasBeenAccepted ? "gdpr accepted" : "gdpr refused"); });
    receiver->onPromotionResult.Subscribe(
        [this](OnPromotionResultArgs args) { heard.push_back("result " + std::to_string(args.PromotionResult)); });
    receiver->onPromotionClosed.Subscribe([this] { heard.emplace_back("closed"); });
    receiver->onSquareReady.Subscribe([this] { heard.emplace_back("square"); });
  }

  OrvellIOSCallbackReceiver* receiver = nullptr;
  std::vector<std::string> heard;
};

struct MessageCase {
  const char* what;
  // Each message takes a text, even those whose rows pass an empty one, so a single pointer type
  // serves the whole table.
  void (OrvellIOSCallbackReceiver::*message)(std::string_view);
  const char* value;
  const char* heard;
};

class IOSMessages : public OrvellIOSCallbackReceiverTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(IOSMessages, RaiseTheirEvent) {
  const MessageCase& c = GetParam();
  std::invoke(c.message, *receiver, c.value);
  // Read straight after the call with no Step between, so the receiver has to raise its event
  // inside the message itself.
  EXPECT_EQ(heard, std::vector<std::string>{GetParam().heard});
}

using Receiver = OrvellIOSCallbackReceiver;
// The video flag reads as true or false in either spelling of the first letter; "1" reads as
// neither and gives result 0, the same as "false".
INSTANTIATE_TEST_SUITE_P(
    EveryMessage, IOSMessages,
    ::testing::Values(MessageCase{"loaded with video", &Receiver::InterstitielDidLoad, "True", "result 1"},
                      MessageCase{"loaded", &Receiver::InterstitielDidLoad, "false", "result 0"},
                      MessageCase{"loaded unreadable", &Receiver::InterstitielDidLoad, "1", "result 0"},
                      MessageCase{"failed", &Receiver::InterstitielDidFailToLoad, "", "result 2"},
                      MessageCase{"closed", &Receiver::InterstitielDidClose, "", "closed"},
                      MessageCase{"consent yes", &Receiver::IsGdpr, "true", "gdpr accepted"},
                      MessageCase{"consent no", &Receiver::IsGdpr, "False", "gdpr refused"},
                      MessageCase{"consent unreadable", &Receiver::IsGdpr, "maybe", "gdpr refused"},
                      MessageCase{"consent empty", &Receiver::IsGdpr, "", "gdpr refused"},
                      MessageCase{"square", &Receiver::SquareIsReady, "", "square"}),
    [](const auto& testCase) { return testing::TestName(testCase.param.what); });

}  // namespace
}  // namespace game::orvell
