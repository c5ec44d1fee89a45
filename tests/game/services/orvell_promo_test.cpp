// The promotion bridge on the plug-in's path: what the game calls on the
// plug-in, how the plug-in's answers become OrvellPromo's events (always in
// a later frame on the main thread), and what happens without a plug-in.
#include "game/services/orvell_promo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/services/orvell_java_names.h"
#include "tests/game/services/scripted_java_bridge.h"
#include "tests/support/engine_test.h"

namespace game::orvell {
namespace {

namespace names = java;

// Plays the plug-in's side of the promotion bridge: a test calls OrvellPromo, looks up the
// recorded call in plugin, answers through a proxy passed with it, and steps a frame before
// reading heard. In the promotion call proxy 0 takes the result and proxy 1 the close. The
// bridge's events and its plug-in are static, so SetUp installs both before each test of the
// fixture. The last test stands outside the fixture and checks that a runtime reset drops such
// listeners.
class OrvellPromoTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([](engine::Scene&) {});
    OrvellPromo::UseNativePlugin(&plugin);
    OrvellPromo::onGDPRResult.Subscribe(
        [this](OnGDPRResultArgs args) { heard.push_back(args.HasBeenAccepted ? "gdpr accepted" : "gdpr refused"); });
    OrvellPromo::onPromotionResult.Subscribe(
        [this](OnPromotionResultArgs args) { heard.push_back("result " + std::to_string(args.PromotionResult)); });
    OrvellPromo::onPromotionClosed.Subscribe([this] { heard.emplace_back("closed"); });
  }

  testing::ScriptedJavaBridge plugin;
  std::vector<std::string> heard;
};

struct PromotionResultCase {
  int result;
  std::vector<std::string> events;
};

class PromotionResultMapping : public OrvellPromoTest,
                               public ::testing::WithParamInterface<PromotionResultCase> {};

// One answer can raise two events. Result 3 must give "gdpr accepted" and then "result 3";
// comparing whole vectors checks the order as well as the content.
TEST_P(PromotionResultMapping, RaisesTheConsentAnswerBeforeTheResult) {
  OrvellPromo::RequestOrvellPromo();
  // Last throws when no such call was recorded, so a request that never reached the plug-in fails
  // here and not as a puzzling empty list later.
  plugin.Last(names::SHOW_PROMOTION).proxy(0).Invoke(names::ON_RESULT, GetParam().result);
  EXPECT_TRUE(heard.empty()) << "nothing inside the plug-in's call";
  // The answer is held until a frame runs; without this step heard would still be empty.
  Step();
  EXPECT_EQ(heard, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(EveryResult, PromotionResultMapping,
                         ::testing::Values(PromotionResultCase{0, {"result 0"}}, PromotionResultCase{1, {"result 1"}},
                                           PromotionResultCase{2, {"result 2"}},
                                           PromotionResultCase{3, {"gdpr accepted", "result 3"}},
                                           PromotionResultCase{4, {"gdpr refused", "result 4"}},
                                           PromotionResultCase{5, {"result 5"}}),
                         [](const auto& testCase) { return "Result" + std::to_string(testCase.param.result); });

TEST_F(OrvellPromoTest, RequestsThePromotionWithAResultAndACloseProxy) {
  OrvellPromo::RequestOrvellPromo();
  // This reference points into plugin.calls. A further recorded call may reallocate that vector,
  // so nothing here may call the plug-in again while the reference is in use.
  const auto& call = plugin.Last(names::SHOW_PROMOTION);
  // Has to be an ASSERT: with fewer than two arguments, proxy(1) below would throw from at().
  ASSERT_EQ(call.arguments.size(), 2u);
  EXPECT_EQ(call.proxy(0).javaInterface(), names::INT_RESULT_CALLBACK);
  EXPECT_EQ(call.proxy(1).javaInterface(), names::SIMPLE_CALLBACK);
  call.proxy(1).Invoke(names::ON_CALLBACK, {});
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "OrvellSDK > Orvell runtime SDK version : "));
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "OrvellSDK > Android SDK native initialized."));
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "OrvellSDK > Android requesting orvell crosspromo."));
}

TEST_F(OrvellPromoTest, AskingForTheConsentCountryIsAnsweredAtOnceAndLogged) {
  // Both answers are asked for within one test, so a bridge that remembered the first answer would
  // fail on the second round.
  for (const bool inCountry : {true, false}) {
    plugin.inConsentCountry = inCountry;
    // The answer is the return value of the call, so no frame has to pass, unlike the answers that
    // come through a proxy.
    EXPECT_EQ(OrvellPromo::IsInGDPRCountry(), inCountry);
    EXPECT_TRUE(log.Contains(engine::log::Level::Info,
                             std::string("OrvellSDK > Android isInGDPRCountry : ") + (inCountry ? "True" : "False")));
  }
}

struct ConsentValueCase {
  const char* what;
  // The text rows wrap their literals in std::string: a bare literal is a const char*, which C++
  // can also convert to bool, and the row is meant to send text.
  JavaValue sent;
  const char* heard;
};

class ConsentValues : public OrvellPromoTest, public ::testing::WithParamInterface<ConsentValueCase> {};

// The answer may arrive as any kind of JavaValue. Only true, or text that reads as true, is
// accepted; everything else in the table still raises the event, but as a refusal, so the game is
// not left waiting.
TEST_P(ConsentValues, OnlyAClearYesCountsAsAccepted) {
  OrvellPromo::ShowGDPR();
  const auto& call = plugin.Last(names::OPEN_GDPR_WINDOW);
  EXPECT_EQ(call.proxy(0).javaInterface(), names::BOOL_RESULT_CALLBACK);
  call.proxy(0).Invoke(names::ON_RESULT, GetParam().sent);
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{GetParam().heard}) << GetParam().what;
}

// Case does not matter in the texts: "True" accepts and "FALSE" refuses. The number 1 refuses
// although C++ would treat it as true, because a number is not converted.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentValues,
    ::testing::Values(ConsentValueCase{"yes", true, "gdpr accepted"}, ConsentValueCase{"no", false, "gdpr refused"},
                      ConsentValueCase{"yes as text", std::string("True"), "gdpr accepted"},
                      ConsentValueCase{"no as text", std::string("FALSE"), "gdpr refused"},
                      ConsentValueCase{"unparsable text", std::string("yes please"), "gdpr refused"},
                      ConsentValueCase{"empty text", std::string(), "gdpr refused"},
                      ConsentValueCase{"a number", 1, "gdpr refused"},
                      ConsentValueCase{"nothing", std::monostate{}, "gdpr refused"}),
    [](const auto& testCase) { return testing::TestName(testCase.param.what); });

TEST_F(OrvellPromoTest, ACallOfAMethodTheProxyDoesNotOfferIsIgnoredWithAWarning) {
  OrvellPromo::RequestOrvellPromo();
  // Proxy 0 is the one that takes results, so a close callback sent to it matches no method it
  // has.
  plugin.Last(names::SHOW_PROMOTION).proxy(0).Invoke("OnCallback", 0);
  // Gives a wrongly queued event the frame it would need to show up, so that the empty list below
  // means something.
  Step();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(log.Count("has no method OnCallback"), 1);
}

TEST_F(OrvellPromoTest, WithoutANativePluginTheDesktopSimulationAnswersAtOnceWithAWarning) {
  // Replaces the scripted plug-in that SetUp installed.
  OrvellPromo::UseNativePlugin(nullptr);
  OrvellPromo::RequestOrvellPromo();
  // There is no Step before this check: the simulation raises its events inside the request,
  // whereas plug-in answers wait for a later frame.
  EXPECT_EQ(heard, (std::vector<std::string>{"result 0", "closed"}));
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "OrvellSDK > No native plug-in on this platform"));
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "OrvellSDK > Promotion shown."));
  OrvellPromo::ShowGDPR();
  // heard still holds the two lines of the promotion, so only the newest one is compared.
  EXPECT_EQ(heard.back(), "gdpr accepted");
  EXPECT_TRUE(OrvellPromo::IsInGDPRCountry());
}

}  // namespace
}  // namespace game::orvell

namespace game::orvell {
namespace {

// A listener of the promotion's events that never reached the plug-in still
// goes with the reset between runs: left behind, a later run would call a
// listener whose owner is gone.
TEST(OrvellPromoResetTest, ListenersGoWithTheResetEvenWhenThePluginWasNeverReached) {
  // Starts from a reset state, so that listeners left by an earlier test cannot take part.
  engine::Runtime::Reset();
  int heard = 0;
  OrvellPromo::onPromotionClosed.Subscribe([&heard] { ++heard; });
  OrvellPromo::onPromotionResult.Subscribe([&heard](OnPromotionResultArgs) { ++heard; });
  engine::Runtime::Reset();
  // Raised directly, without a plug-in: a listener that survived the reset would raise the count
  // above 0.
  OrvellPromo::onPromotionClosed.Raise();
  OrvellPromo::onPromotionResult.Raise(OnPromotionResultArgs(0));
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace game::orvell
