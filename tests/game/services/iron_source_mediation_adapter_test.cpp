// The mediation adapter over the ad network: how it starts the network, that
// each of the network's answers becomes the one adapter event it stands for
// (a video that fails to show becomes a close), which application key this
// build uses, and that the keys never reach the log.
#include "game/services/iron_source_mediation_adapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log_capture.h"
#include "tests/game/services/scripted_ad_network_sdk.h"

namespace game {
namespace {

using Listeners = AdNetworkSdk::Listeners;

// One adapter sits over a scripted ad network that records the calls it gets as text and fires the
// network's answers on demand. Calls on their way down are compared with the recorded list, and
// answers on their way up are counted at the adapter's events once Initialize has run. No scene or
// frame is involved, so everything happens within the calls.
constexpr const char* kIosKey = "ios-key-1234567890";
constexpr const char* kAndroidKey = "android-key-0987654321";

class IronSourceMediationAdapterTest : public ::testing::Test {
 protected:
  // The adapter is fully wired before a test body runs, since Initialize needs both the network
  // and the key.
  IronSourceMediationAdapterTest() {
    adapter.sdk = &network;
    adapter.iOSAppKey = kIosKey;
    adapter.androidAppKey = kAndroidKey;
  }

  // Members are destroyed in reverse order, so the network outlives the adapter that points to it.
  testing::ScriptedAdNetworkSdk network;
  IronSourceMediationAdapter adapter;
  // Capturing begins before the test body, so no line written by a call in a test is missed.
  engine::LogCapture log;
};

TEST_F(IronSourceMediationAdapterTest, StartsTheNetworkForThisBuildsKeyWithTheThreeUnitsThenTracksTheNetwork) {
  adapter.Initialize();
  // Comparing the whole list also fixes the order and rules out extra calls: the network is
  // started first and tracking is switched on after it.
  EXPECT_EQ(network.calls,
            (std::vector<std::string>{std::string("init ") + kAndroidKey + " rewardedvideo,interstitial,banner",
                                      "track network true"}));

  // The adapter does not remember that it has started: a second Initialize sends "init" again, so
  // the list is emptied to show that round alone. The validation belongs between the start and the
  // tracking.
  network.calls.clear();
  adapter.validateIntegration = true;
  adapter.Initialize();
  EXPECT_EQ(network.calls,
            (std::vector<std::string>{std::string("init ") + kAndroidKey + " rewardedvideo,interstitial,banner",
                                      "validate integration", "track network true"}));
}

TEST_F(IronSourceMediationAdapterTest, TheDesktopBuildUsesTheAndroidKeyAndNeitherKeyIsLogged) {
  EXPECT_EQ(adapter.appKey(), kAndroidKey);
  adapter.Initialize();
  // Consent is set too, so that the search covers the log lines of this step as well as those of
  // the start.
  adapter.SetGdprConsent(true);
  for (const engine::log::Line& line : log.lines()) {
    // Both keys contain "key-", so one search finds either of them; the next line also catches the
    // iOS key's digits logged without that prefix.
    EXPECT_EQ(line.message.find("key-"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("1234567890"), std::string::npos) << line.message;
  }
}

// Holds pointers to members instead of objects: one picks the listener to fire, the other the
// event expected from it, so a table row needs no adapter of its own.
struct ForwardCase {
  const char* answer;
  testing::ScriptedAdNetworkSdk::Listener listener;
  engine::Event<> MediationAdapter::*event;
};

TEST_F(IronSourceMediationAdapterTest, EachAnswerOfTheNetworkRaisesExactlyTheEventItStandsFor) {
  // Nine answers lead to eight events, because a video that fails to show and one that is closed
  // both end in the rewarded close event.
  const std::vector<ForwardCase> cases = {
      {"video opened", &Listeners::rewardedVideoOpened, &MediationAdapter::onRewardedVideoAdOpenedEvent},
      {"video closed", &Listeners::rewardedVideoClosed, &MediationAdapter::onRewardedVideoAdClosedEvent},
      {"video rewarded", &Listeners::rewardedVideoRewarded, &MediationAdapter::onRewardedVideoAdRewardedEvent},
      {"video failed to show", &Listeners::rewardedVideoShowFailed, &MediationAdapter::onRewardedVideoAdClosedEvent},
      {"interstitial load failed", &Listeners::interstitialLoadFailed,
       &MediationAdapter::onInterstitialAdLoadFailedEvent},
      {"interstitial shown", &Listeners::interstitialShown, &MediationAdapter::onInterstitialAdShowSucceededEvent},
      {"interstitial closed", &Listeners::interstitialClosed, &MediationAdapter::onInterstitialAdClosedEvent},
      {"banner loaded", &Listeners::bannerLoaded, &MediationAdapter::onBannerAdLoadedEvent},
      {"banner load failed", &Listeners::bannerLoadFailed, &MediationAdapter::onBannerAdLoadFailedEvent},
  };
  // The events are listed apart from the cases so that those which must stay silent are counted
  // too.
  const std::vector<engine::Event<> MediationAdapter::*> events = {
      &MediationAdapter::onInterstitialAdLoadFailedEvent, &MediationAdapter::onInterstitialAdShowSucceededEvent,
      &MediationAdapter::onInterstitialAdClosedEvent,     &MediationAdapter::onRewardedVideoAdOpenedEvent,
      &MediationAdapter::onRewardedVideoAdClosedEvent,    &MediationAdapter::onRewardedVideoAdRewardedEvent,
      &MediationAdapter::onBannerAdLoadedEvent,           &MediationAdapter::onBannerAdLoadFailedEvent,
  };
  std::vector<int> raised(events.size(), 0);
  // Each handler keeps its own copy of the index but shares the counters, which therefore must
  // keep their size while the handlers are in place.
  for (std::size_t i = 0; i < events.size(); ++i) (adapter.*events[i]).Subscribe([&raised, i] { ++raised[i]; });
  adapter.Initialize();

  for (const ForwardCase& c : cases) {
    // Clearing here drops whatever earlier cases or the start have raised.
    std::fill(raised.begin(), raised.end(), 0);
    network.Fire(c.listener);
    // For "video failed to show", the counter at index 4, the rewarded close, must be 1 and the
    // other seven 0.
    for (std::size_t i = 0; i < events.size(); ++i)
      EXPECT_EQ(raised[i], events[i] == c.event ? 1 : 0) << c.answer << ", event #" << i;
  }
}

TEST_F(IronSourceMediationAdapterTest, PassesEachOperationOnAndLeavesRewardedLoadsToTheNetwork) {
  // The two answers differ, so an adapter that mixed up the two queries would fail.
  network.interstitialReady = true;
  network.rewardedAvailable = false;
  EXPECT_TRUE(adapter.IsInterstitialAvailable());
  EXPECT_FALSE(adapter.IsRewardedAvailable());
  adapter.SetGdprConsent(false);
  adapter.OnApplicationPause(true);
  adapter.RequestInterstitial();
  adapter.ShowInterstitial();
  // This request leaves no line in the list below: nine operations are called and eight are
  // recorded.
  adapter.RequestRewarded();
  adapter.ShowRewarded();
  // Showing the banner reaches the network as "load banner"; there is no separate show call in the
  // list.
  adapter.ShowBanner();
  adapter.HideBanner();
  adapter.DestroyBanner();
  EXPECT_EQ(network.calls, (std::vector<std::string>{"consent false", "pause true", "load interstitial",
                                                     "show interstitial", "show rewarded video", "load banner",
                                                     "hide banner", "destroy banner"}));
}

}  // namespace
}  // namespace game
