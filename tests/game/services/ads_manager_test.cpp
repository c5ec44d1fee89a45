// The ads manager over a network the test plays: how the ads start and hear
// consent; when interstitials may show and how they stop time; how every
// rewarded video ends, with exactly one result and one close, whatever the
// network answers; and how failed loads are retried ever more slowly.
#include "game/services/ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"
#include "game/services/iron_source_mediation_adapter.h"
#include "game/services/orvell_promo.h"
#include "game/sound/sound_manager.h"
#include "tests/game/services/scripted_ad_network_sdk.h"
#include "tests/game/services/scripted_java_bridge.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Time;
using Listeners = AdNetworkSdk::Listeners;

// Plays the ad network's part against the real manager and mediation adapter: a test fires
// listener events and steps time, then checks the calls the network received, the callers'
// callbacks, the time scale and the sound muters. The fixture brings the manager up with its ads
// already started, so the calls of the start are in network.calls before a test begins.
// Parameterized suites run one scenario over several restarts, time scales, network answers or ad
// kinds. The fixture never sets the interval, so this constant has to equal the manager's default.
constexpr float kInterval = 30.0f;

// Holds the scripted network, the adapter over it and the manager in the scene. Tests that compare
// the whole call list clear it first, while others count one call by its text.
class AdsManagerTest : public engine::testing::EngineTest {
 protected:
  // The SDK and the app key go into the adapter before the scene loads, because the manager starts
  // the ads while it comes up and the key is part of that first init call.
  void SetUp() override {
    EngineTest::SetUp();
    adapter->sdk = &network;
    adapter->androidAppKey = "KEY";
    // Another listener of the adapter's, there before the manager.
    adapter->onBannerAdLoadedEvent.Subscribe([this] { ++bannersLoaded; });
    LoadTestScene([this](engine::Scene&) {
      ads = &engine::GameObject::Create("AdsManager").AddComponent<AdsManager>();
      ads->mediationAdapter = adapter;
      ads->autoUpdateInterstitialTimer = true;
    });
    // Counts the manager's own event, apart from the callbacks handed to ShowRewardedVideo.
    ads->onRewardedVideoShown.Subscribe([this] { ++rewardsShown; });
  }

  // Starts a video whose result and close are written to `heard`.
  bool ShowVideo(std::vector<std::string>& heard) {
    // Both callbacks keep a reference to the caller's list, so the list has to live until the
    // video has ended. The return value tells whether the video was accepted; a refused one writes
    // nothing.
    return ads->ShowRewardedVideo(
        [&heard](bool rewarded) { heard.push_back(rewarded ? "result true" : "result false"); },
        [&heard] { heard.push_back("close"); });
  }

  // Lets the countdown run out.
  void RunOutTheCountdown() { StepSeconds(kInterval + 1.0); }

  void ShowAndCloseAnInterstitial() {
    // The events come straight from the network, so no ready ad and no run-out countdown is needed
    // here.
    network.Fire(&Listeners::interstitialShown);
    Step();
    network.Fire(&Listeners::interstitialClosed);
  }

  // Declared before the adapter that points to it, so it is destroyed after the fixture's hold on
  // the adapter is gone.
  testing::ScriptedAdNetworkSdk network;
  std::shared_ptr<IronSourceMediationAdapter> adapter = std::make_shared<IronSourceMediationAdapter>();
  AdsManager* ads = nullptr;
  int rewardsShown = 0;
  int bannersLoaded = 0;
};

// ============================================================================
// Creation and consent
// ============================================================================

TEST_F(AdsManagerTest, StartsTheAdsWithConsentGrantedThenOnlyUpdatesTheConsent) {
  EXPECT_TRUE(ads->isStarted());
  // The order is part of the check: consent has to reach the network before init, and the loads
  // come after it.
  EXPECT_EQ(network.calls, (std::vector<std::string>{"consent true", "init KEY rewardedvideo,interstitial,banner",
                                                     "track network true", "load interstitial", "load banner"}));
  network.calls.clear();
  orvell::OrvellPromo::onGDPRResult.Raise(orvell::OnGDPRResultArgs(false));
  // A later answer passes the consent on and loads the banner again, without a second init or
  // another interstitial load.
  EXPECT_EQ(network.calls, (std::vector<std::string>{"consent false", "load banner"}));

  network.calls.clear();
  // With the banner at launch turned off, the same consent event must no longer load one.
  ads->showBannerAtLaunch = false;
  orvell::OrvellPromo::onGDPRResult.Raise(orvell::OnGDPRResultArgs(true));
  engine::Runtime::SetApplicationPaused(true);
  engine::Runtime::SetApplicationPaused(false);
  EXPECT_EQ(network.calls, (std::vector<std::string>{"consent true", "pause true", "pause false"}));
}

// Destroys the manager while a video runs and an interstitial is on screen, so both the sound and
// the time scale are in its hands at that moment.
TEST_F(AdsManagerTest, DestroyedMidAdItGivesTheGameBackItsSoundAndTimeAndHearsNoMore) {
  std::vector<std::string> heard;
  ASSERT_TRUE(ShowVideo(heard));
  // Set before the interstitial shows, so that 0.5 is the scale to give back; a plain reset to 1
  // would fail the check below.
  Time::timeScale(0.5f);
  network.Fire(&Listeners::interstitialShown);
  // The video and the interstitial together still count as one muter.
  EXPECT_EQ(SoundManager::muters().size(), 1u);
  engine::Destroy(ads->gameObject());
  Step();
  EXPECT_TRUE(SoundManager::muters().empty());
  EXPECT_EQ(Time::timeScale(), 0.5f);

  network.calls.clear();
  orvell::OrvellPromo::onGDPRResult.Raise(orvell::OnGDPRResultArgs(true));
  network.Fire(&Listeners::rewardedVideoClosed);
  // Two seconds outlast the wait for a late reward, so a wait left running by the destroyed
  // manager would show up as a result in heard.
  StepSeconds(2.0);
  EXPECT_TRUE(network.calls.empty());
  EXPECT_TRUE(heard.empty());
  network.Fire(&Listeners::bannerLoaded);
  // The fixture's own subscription has to survive, which means that the manager removes its
  // handlers only and does not empty the events.
  EXPECT_EQ(bannersLoaded, 1) << "the adapter's other listeners still hear it";
  EXPECT_TRUE(adapter->onRewardedVideoAdClosedEvent.empty());
}

// ============================================================================
// Interstitials
// ============================================================================

TEST_F(AdsManagerTest, ShowsAnInterstitialOnlyWhenOneIsReadyAndTheCountdownHasRunOut) {
  struct Case {
    bool ready;
    bool runOut;
    std::vector<std::string> calls;
  };
  // An ad that is not ready is asked for whether or not the countdown has run out. A ready one is
  // shown only after the countdown, and before that nothing is sent at all.
  const std::vector<Case> cases = {
      {false, true, {"load interstitial"}},
      {false, false, {"load interstitial"}},
      {true, false, {}},
      {true, true, {"show interstitial"}},
  };
  for (const Case& c : cases) {
    // Starts each case from a full countdown, as the case before may have run it out.
    ads->ResetTimerInterstitial(false);
    if (c.runOut) RunOutTheCountdown();
    network.interstitialReady = c.ready;
    network.calls.clear();
    ads->ShowInterstitialIfPossible();
    EXPECT_EQ(network.calls, c.calls) << "ready " << c.ready << ", countdown run out " << c.runOut;
  }
}

// The argument of the reset tells the two kinds apart: true, for a reset on play, starts a
// countdown that has never run, while false starts it over in any state.
TEST_F(AdsManagerTest, TheCountdownRunsOnGameTimeAndResetsAsAsked) {
  EXPECT_EQ(ads->interstitialTimer(), -1.0f) << "never started";
  ads->ResetTimerInterstitial(true);
  EXPECT_EQ(ads->interstitialTimer(), kInterval) << "a first reset on play starts it";
  StepSeconds(10.0);
  EXPECT_NEAR(ads->interstitialTimer(), 20.0f, 0.05f);
  ads->ResetTimerInterstitial(true);
  EXPECT_NEAR(ads->interstitialTimer(), 20.0f, 0.05f) << "a reset on play leaves a running countdown";

  Time::timeScale(0.5f);
  // Ten real seconds at half speed take 5 off the countdown, from 20 to 15; at scale 0 the next
  // ten take nothing.
  StepSeconds(10.0);
  EXPECT_NEAR(ads->interstitialTimer(), 15.0f, 0.05f);
  Time::timeScale(0.0f);
  StepSeconds(10.0);
  EXPECT_NEAR(ads->interstitialTimer(), 15.0f, 0.05f);
  Time::timeScale(1.0f);

  // With the automatic update off, frames alone leave the countdown as it is, and one call by hand
  // takes off exactly one frame.
  ads->autoUpdateInterstitialTimer = false;
  StepSeconds(1.0);
  EXPECT_NEAR(ads->interstitialTimer(), 15.0f, 0.05f);
  const float before = ads->interstitialTimer();
  ads->UpdateInterstitialTimer();
  EXPECT_NEAR(before - ads->interstitialTimer(), kFrameTime, 1e-5) << "one step by the last frame's time";

  ads->ResetTimerInterstitial(false);
  EXPECT_EQ(ads->interstitialTimer(), kInterval);
  // An interval of 0 lets an interstitial show straight after a reset, without a frame in between.
  ads->interstitialIntervalSeconds(0.0f);
  ads->ResetTimerInterstitial(false);
  EXPECT_TRUE(ads->CanDisplayIntertitial());
}

// The events that have to start the countdown over, each played out by the switch in the pacing
// test.
enum class Restart { SceneCreation, InterstitialClose, RewardedVideoStart, RewardedVideoResult };

std::string RestartName(Restart restart) {
  switch (restart) {
    case Restart::SceneCreation:
      return "SceneCreation";
    case Restart::InterstitialClose:
      return "InterstitialClose";
    case Restart::RewardedVideoStart:
      return "RewardedVideoStart";
    case Restart::RewardedVideoResult:
      return "RewardedVideoResult";
  }
  // Reached only by a value outside the enumerators, as each of them returns above.
  return "Unknown";
}

class InterstitialPacing : public AdsManagerTest, public ::testing::WithParamInterface<Restart> {};

// The countdown is run out first, so an event that failed to restart it would let the interstitial
// show at the first attempt.
TEST_P(InterstitialPacing, NoInterstitialShowsBeforeAWholeIntervalSinceTheCountdownRestarted) {
  ads->ResetTimerInterstitial(false);
  RunOutTheCountdown();
  std::vector<std::string> heard;
  switch (GetParam()) {
    case Restart::SceneCreation:
      ads->ResetTimerInterstitial(false);
      break;
    case Restart::InterstitialClose:
      ShowAndCloseAnInterstitial();
      break;
    case Restart::RewardedVideoStart:
      ASSERT_TRUE(ShowVideo(heard));
      // Neither a reward nor a close follows, so the restart can only come from the start of the
      // video.
      network.Fire(&Listeners::rewardedVideoOpened);  // and the player watches on
      break;
    case Restart::RewardedVideoResult:
      ASSERT_TRUE(ShowVideo(heard));
      network.Fire(&Listeners::rewardedVideoOpened);
      // Fifteen seconds pass before the reward. If only the start of the video restarted the
      // countdown, 15 + 29.5 = 44.5 seconds would have gone by at the first attempt and the ad
      // would show too early.
      StepSeconds(kInterval / 2.0);
      network.Fire(&Listeners::rewardedVideoRewarded);
      break;
  }
  network.interstitialReady = true;
  // The two attempts come 29.5 and 30.5 seconds after the restart, half a second on either side of
  // the interval.
  StepSeconds(kInterval - 0.5);
  ads->ShowInterstitialIfPossible();
  EXPECT_EQ(network.Count("show interstitial"), 0);
  StepSeconds(1.0);
  ads->ShowInterstitialIfPossible();
  EXPECT_EQ(network.Count("show interstitial"), 1);
}

INSTANTIATE_TEST_SUITE_P(Restarts, InterstitialPacing,
                         ::testing::Values(Restart::SceneCreation, Restart::InterstitialClose,
                                           Restart::RewardedVideoStart, Restart::RewardedVideoResult),
                         [](const auto& testCase) { return RestartName(testCase.param); });

// One interstitial shown at a given time scale, with the scale expected back after it closes.
struct FreezeCase {
  const char* what;
  float earlierShowAt;  // the time scale at an interstitial before; 0: none before
  float scaleAtShow;
  // Differs from scaleAtShow when the game was already paused: a scale of 0 is not remembered, so
  // the last running scale comes back, or 1 if there was none.
  float restored;
};

class InterstitialFreeze : public AdsManagerTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(InterstitialFreeze, StopsTimeAndTheCountdownWhileShownAndRestoresTheRememberedScale) {
  const FreezeCase& c = GetParam();
  // An earlier interstitial leaves its scale remembered, which is what a paused game falls back
  // on: 0.5 shown before and 0 now gives 0.5.
  if (c.earlierShowAt != 0.0f) {
    Time::timeScale(c.earlierShowAt);
    ShowAndCloseAnInterstitial();
  }
  ads->ResetTimerInterstitial(false);
  // Takes a little off the countdown, so the full interval expected after the close can only come
  // from a restart.
  StepSeconds(1.0);
  Time::timeScale(c.scaleAtShow);
  network.Fire(&Listeners::interstitialShown);
  EXPECT_TRUE(ads->isCurrentlyShowingAnInterstitial()) << c.what;
  EXPECT_EQ(Time::timeScale(), 0.0f) << c.what;
  const float left = ads->interstitialTimer();
  Time::timeScale(1.0f);  // even if something let the game's time run meanwhile
  StepSeconds(2.0);
  // The scale is 1 during these two seconds, so the countdown must stop because an interstitial is
  // showing, not merely because time stands still.
  EXPECT_EQ(ads->interstitialTimer(), left) << c.what << ": the countdown waits while one shows";

  network.calls.clear();
  network.Fire(&Listeners::interstitialClosed);
  EXPECT_FALSE(ads->isCurrentlyShowingAnInterstitial()) << c.what;
  // The scale was changed to 1 in the meantime, so the slowed cases prove that the remembered 0.5
  // is written back.
  EXPECT_EQ(Time::timeScale(), c.restored) << c.what;
  EXPECT_EQ(ads->interstitialTimer(), kInterval) << c.what;
  EXPECT_EQ(network.calls, std::vector<std::string>{"load interstitial"}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    TimeScales, InterstitialFreeze,
    ::testing::Values(FreezeCase{"a running game", 0.0f, 1.0f, 1.0f}, FreezeCase{"a slowed game", 0.0f, 0.5f, 0.5f},
                      FreezeCase{"a paused game: the start value", 0.0f, 0.0f, 1.0f},
                      FreezeCase{"a paused game after a slowed one", 0.5f, 0.0f, 0.5f}),
    [](const auto& testCase) { return testing::TestName(testCase.param.what); });

// ============================================================================
// Rewarded videos
// ============================================================================

enum class Answer { Open, Reward, Close, ShowFail, Wait };

// One thing the network does, or a pause before the next; the seconds matter for Wait alone.
struct Beat {
  Answer answer;
  double seconds = 0.0;  // for a wait
};

// A script of network answers and everything the caller must hear from it, in order.
struct VideoCase {
  const char* what;
  std::vector<Beat> script;
  // Must not be empty, since the test reads its first entry to know whether a reward is expected.
  std::vector<std::string> heard;
  int dropped;  // rewards that came with no video running
};

class RewardedVideoResults : public AdsManagerTest, public ::testing::WithParamInterface<VideoCase> {};

// Plays the script after a video has been accepted, then lets the remaining waits run out before
// checking, so a result that comes only from a timeout is included as well.
TEST_P(RewardedVideoResults, EveryVideoEndsWithOneResultThenOneCloseAndTheGameHeardAgain) {
  const VideoCase& c = GetParam();
  std::vector<std::string> heard;
  ASSERT_TRUE(ShowVideo(heard)) << c.what;
  EXPECT_EQ(network.Count("show rewarded video"), 1) << c.what;
  EXPECT_EQ(SoundManager::muters().size(), 1u) << c.what << ": silent while the video runs";
  for (const Beat& beat : c.script) {
    switch (beat.answer) {
      case Answer::Open:
        network.Fire(&Listeners::rewardedVideoOpened);
        break;
      case Answer::Reward:
        network.Fire(&Listeners::rewardedVideoRewarded);
        break;
      case Answer::Close:
        network.Fire(&Listeners::rewardedVideoClosed);
        break;
      case Answer::ShowFail:
        network.Fire(&Listeners::rewardedVideoShowFailed);
        break;
      case Answer::Wait:
        StepSeconds(beat.seconds);
        break;
    }
    // Each answer gets a frame of its own before the next one, so the manager's update runs
    // between them.
    Step();
  }
  // Runs past the open timeout, which ends the video that never opens and would also expose a
  // second result or close arriving late.
  StepSeconds(AdsManager::OPEN_TIMEOUT + 1.0);
  EXPECT_EQ(heard, c.heard) << c.what;
  EXPECT_TRUE(SoundManager::muters().empty()) << c.what;
  // The result is the first entry and the close the second, so the front decides whether the event
  // should have fired once or not at all.
  EXPECT_EQ(rewardsShown, c.heard.front() == "result true" ? 1 : 0) << c.what;
  EXPECT_EQ(log.Count("reward came with no video running; dropped"), c.dropped) << c.what;
  EXPECT_FALSE(ads->isRewardedVideoRunning()) << c.what;
  EXPECT_FALSE(ads->isRewardedVideoOpen()) << c.what;
}

// The result comes before the close even when the network sends the close first, as in the case
// with the late reward.
const std::vector<std::string> kRewarded = {"result true", "close"};
const std::vector<std::string> kNotRewarded = {"result false", "close"};

// A reward 0.5 seconds after the close still counts, while one after 1.2 seconds is dropped. A
// video given up after the open timeout has already reported its failure, so its later opening,
// reward and close change nothing and the reward is counted as dropped. In the last case the
// opening ends that timeout: the following 5 seconds go well past it, yet the video is still
// rewarded.
INSTANTIATE_TEST_SUITE_P(
    Answers, RewardedVideoResults,
    ::testing::Values(
        VideoCase{"reward then close", {{Answer::Open}, {Answer::Wait, 5.0}, {Answer::Reward}, {Answer::Close}},
                  kRewarded, 0},
        VideoCase{"close then reward within a second",
                  {{Answer::Open}, {Answer::Close}, {Answer::Wait, 0.5}, {Answer::Reward}}, kRewarded, 0},
        VideoCase{"close and nothing", {{Answer::Open}, {Answer::Close}}, kNotRewarded, 0},
        VideoCase{"a reward more than a second after the close",
                  {{Answer::Open}, {Answer::Close}, {Answer::Wait, 1.2}, {Answer::Reward}}, kNotRewarded, 1},
        VideoCase{"a second reward", {{Answer::Open}, {Answer::Reward}, {Answer::Reward}, {Answer::Close}},
                  kRewarded, 1},
        VideoCase{"a second close", {{Answer::Open}, {Answer::Reward}, {Answer::Close}, {Answer::Close}}, kRewarded,
                  0},
        VideoCase{"rewarded without opening", {{Answer::Reward}, {Answer::Close}}, kRewarded, 0},
        VideoCase{"the video fails to show", {{Answer::ShowFail}}, kNotRewarded, 0},
        VideoCase{"the video never opens", {}, kNotRewarded, 0},
        VideoCase{"the video opens after it was given up",
                  {{Answer::Wait, AdsManager::OPEN_TIMEOUT + 0.2}, {Answer::Open}, {Answer::Reward}, {Answer::Close}},
                  kNotRewarded, 1},
        VideoCase{"the video opens just in time",
                  {{Answer::Wait, AdsManager::OPEN_TIMEOUT - 1.0}, {Answer::Open}, {Answer::Wait, 5.0},
                   {Answer::Reward}, {Answer::Close}},
                  kRewarded, 0}),
    [](const auto& testCase) { return testing::TestName(testCase.param.what); });

TEST_F(AdsManagerTest, AVideoClosedUnrewardedFailsOneSecondOfRealTimeLaterEvenWithTimeStopped) {
  std::vector<std::string> heard;
  ASSERT_TRUE(ShowVideo(heard));
  network.Fire(&Listeners::rewardedVideoOpened);
  // Game time stands still from here on, so only a wait in real time can end the video.
  Time::timeScale(0.0f);
  network.Fire(&Listeners::rewardedVideoClosed);
  // Checked 0.1 seconds before the wait ends and again 0.1 seconds after it; until then the sound
  // stays muted.
  StepSeconds(AdsManager::LATE_REWARD_WAIT - 0.1);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(SoundManager::muters().size(), 1u);
  StepSeconds(0.2);
  EXPECT_EQ(heard, kNotRewarded);
  EXPECT_TRUE(SoundManager::muters().empty());
}

// The refusal must leave no trace: the callbacks are not kept, so a reward, a close and a full
// open timeout afterwards reach nobody.
TEST_F(AdsManagerTest, AVideoThatIsNotAvailableIsRefusedAndCallsNobodyBack) {
  network.rewardedAvailable = false;
  std::vector<std::string> heard;
  EXPECT_FALSE(ShowVideo(heard));
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "ShowRewardedVideo ; IsRewardedVideoAvailable = False"));
  EXPECT_EQ(network.Count("show rewarded video"), 0);
  EXPECT_TRUE(SoundManager::muters().empty());
  network.Fire(&Listeners::rewardedVideoRewarded);
  network.Fire(&Listeners::rewardedVideoClosed);
  StepSeconds(AdsManager::OPEN_TIMEOUT + 1.0);
  EXPECT_TRUE(heard.empty());
}

// A video takes up the manager from the accepted call until its close, through the wait for
// opening and the time after the reward. The refused caller's callbacks must not replace the first
// caller's, so second stays empty while first hears its result and close.
TEST_F(AdsManagerTest, ASecondVideoIsRefusedUntilTheFirstHasClosedAndTheFirstCallerKeepsItsCallbacks) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  ASSERT_TRUE(ShowVideo(first));
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "ShowRewardedVideo ; IsRewardedVideoAvailable = True"));
  EXPECT_FALSE(ShowVideo(second)) << "while it waits to open";
  network.Fire(&Listeners::rewardedVideoOpened);
  network.Fire(&Listeners::rewardedVideoRewarded);
  EXPECT_FALSE(ShowVideo(second)) << "rewarded but still on screen";
  network.Fire(&Listeners::rewardedVideoClosed);
  EXPECT_EQ(first, kRewarded);
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(network.Count("show rewarded video"), 1);

  EXPECT_TRUE(ShowVideo(second)) << "once the first has closed";
}

// The first video closes at 0 and is rewarded at 0.5 seconds, which ends it early. Had its
// one-second wait been left running, it would fire half a second into the second video and fail
// it.
TEST_F(AdsManagerTest, TheWaitForALateRewardOfOneVideoDoesNotEndTheNext) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  ASSERT_TRUE(ShowVideo(first));
  network.Fire(&Listeners::rewardedVideoOpened);
  network.Fire(&Listeners::rewardedVideoClosed);
  StepSeconds(0.5);
  network.Fire(&Listeners::rewardedVideoRewarded);
  ASSERT_EQ(first, kRewarded);

  ASSERT_TRUE(ShowVideo(second));
  network.Fire(&Listeners::rewardedVideoOpened);
  // A whole wait is stepped through, so the leftover end of the first one falls inside it.
  StepSeconds(AdsManager::LATE_REWARD_WAIT);
  EXPECT_TRUE(second.empty()) << "the first video's wait is over with it";
  network.Fire(&Listeners::rewardedVideoRewarded);
  network.Fire(&Listeners::rewardedVideoClosed);
  EXPECT_EQ(second, kRewarded);
  EXPECT_EQ(first, kRewarded);
}

// ============================================================================
// Failed loads
// ============================================================================

struct RetryCase {
  const char* ad;
  // Points to the listener that reports the failed load; the tests also compare it to tell the
  // banner from the interstitial.
  testing::ScriptedAdNetworkSdk::Listener failed;
  const char* load;
};

// Runs the same retry checks for the interstitial and the banner, which differ only in the event
// that fails, the call that loads and the way a success is noticed.
class LoadBackOff : public AdsManagerTest, public ::testing::WithParamInterface<RetryCase> {
 protected:
  // The network says it has the ad after all.
  void Succeed() {
    if (GetParam().failed == &Listeners::bannerLoadFailed) {
      network.Fire(&Listeners::bannerLoaded);
    } else {
      // No event is fired here: the manager has to notice the ready interstitial during the one
      // frame in which the flag is up. It goes down again so that the failures that follow find no
      // ad ready.
      network.interstitialReady = true;
      Step();
      network.interstitialReady = false;
    }
  }

  // After a failure, the next load comes `delay` seconds later, not before.
  void ExpectRetryAfter(double delay) {
    // Counted before the failure, so a load made at once in answer to it would be caught as too
    // soon.
    const int loads = network.Count(GetParam().load);
    network.Fire(GetParam().failed);
    // The two checks lie 0.1 seconds before and after the expected moment.
    StepSeconds(delay - 0.1);
    EXPECT_EQ(network.Count(GetParam().load), loads) << GetParam().ad << ": too soon for a " << delay << " s wait";
    StepSeconds(0.2);
    EXPECT_EQ(network.Count(GetParam().load), loads + 1) << GetParam().ad << ": no retry after " << delay << " s";
  }
};

TEST_P(LoadBackOff, RetriesAfterWaitsThatDoubleUpToAMinuteOfRealTimeAndStartOverOnASuccess) {
  Time::timeScale(0.0f);  // the waits run in real time
  // Each wait doubles the one before; after 32 the next would be 64, so it is held at 60 and stays
  // there. Every failure is fired only after the previous retry has gone out, which is what makes
  // the wait grow.
  for (const double delay : {2.0, 4.0, 8.0, 16.0, 32.0, 60.0, 60.0}) ExpectRetryAfter(delay);
  Succeed();
  // Back at 2 and then 4, so the success has cleared the whole row of failures.
  ExpectRetryAfter(2.0);
  ExpectRetryAfter(4.0);
  EXPECT_TRUE(log.Contains(engine::log::Level::Info,
                           std::string("The ") + GetParam().ad + " failed to load; next try in 60 s"));
}

// Two failures in a row must count as one: a single load follows after 2 seconds, and the next
// wait is 4 and not 8.
TEST_P(LoadBackOff, AFailureWhileARetryWaitsAddsNoOtherRetry) {
  const int loads = network.Count(GetParam().load);
  network.Fire(GetParam().failed);
  network.Fire(GetParam().failed);
  // With no interstitial ready this call would normally ask for a load, but a waiting retry has to
  // hold it back, or the count below would be one too high.
  if (GetParam().failed == &Listeners::interstitialLoadFailed) ads->ShowInterstitialIfPossible();
  StepSeconds(2.1);
  EXPECT_EQ(network.Count(GetParam().load), loads + 1) << GetParam().ad;
  ExpectRetryAfter(4.0);
}

INSTANTIATE_TEST_SUITE_P(Ads, LoadBackOff,
                         ::testing::Values(RetryCase{"interstitial", &Listeners::interstitialLoadFailed,
                                                     "load interstitial"},
                                           RetryCase{"banner", &Listeners::bannerLoadFailed, "load banner"}),
                         [](const auto& testCase) { return testing::TestName(testCase.param.ad); });

// Hiding and destroying must each cancel the retry that the failure has just set up, or the banner
// would load again after the player stopped seeing it.
TEST_F(AdsManagerTest, AHiddenOrDestroyedBannerIsNotLoadedAgainByAWaitingRetry) {
  for (const bool hide : {true, false}) {
    network.Fire(&Listeners::bannerLoadFailed);
    if (hide) {
      ads->HideBanner();
    } else {
      ads->DestroyBanner();
    }
    const int loads = network.Count("load banner");
    // Steps past the longest possible wait, so the result does not depend on how far the waits
    // have grown.
    StepSeconds(AdLoadRetry::MAX_DELAY + 1.0);
    EXPECT_EQ(network.Count("load banner"), loads) << (hide ? "hidden" : "destroyed");
  }
}

}  // namespace
}  // namespace game
