// The desktop's ad network as the game's mediation adapter meets it: answers
// after the latency and on a later frame, fills by a seeded draw, the
// interstitial that can be closed only after its delay, the rewarded video's
// reward and close in each order, shows with nothing loaded, the network
// turned off, the banner, and touches that stay with the ad on screen.
#include "game/services/sim/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace game::sim {
namespace {

using Order = AdNetworkSettings::RewardOrder;
using Showing = SimulatedAdNetwork::Showing;

// The fixture creates the network in a test scene, hooks up recording listeners and then calls
// Init with these units. Each answer is appended to heard with its frame and real time, so a test
// makes calls, steps frames and checks the order, the frame gap or the delay between entries. Most
// tests start from settings without latency and change just what they study, which leaves one Step
// between a call and its answer. Ads are closed with simulated touches on the close button, so
// input handling is part of what is tested.
const std::vector<std::string> kAllUnits = {"rewardedvideo", "interstitial", "banner"};

// The frame serves the tests that forbid an answer in the asking frame; the time, in real seconds,
// serves those that measure a delay.
struct Heard {
  std::string what;
  std::int64_t frame;
  double time;
};

class SimulatedAdNetworkTest : public engine::testing::EngineTest {
 protected:
  // With no latency a single Step is enough to bring an answer. The fill rates stay at their
  // defaults, and tests that do not set them count on a load being filled.
  static AdNetworkSettings Quick() {
    AdNetworkSettings settings;
    settings.latency = 0.0;
    return settings;
  }

  // The network in a scene of its own, started with every ad unit, its
  // answers written down as they come.
  SimulatedAdNetwork& Start(const AdNetworkSettings& settings) {
    SimulatedAdNetwork* made = nullptr;
    LoadTestScene([&](engine::Scene&) { made = &SimulatedAdNetwork::Create(settings); });
    network = made;
    // The listeners go in before Init because the network starts loading videos on its own from
    // there, and nothing it raises should be missed.
    network->SetListeners(Recording());
    network->Init("test-app-key", kAllUnits);
    return *network;
  }

  AdNetworkSdk::Listeners Recording() {
    // Builds a listener that takes the frame and time when it runs, not when it is made. The name
    // is kept as a bare pointer, which is fine for the string literals passed here.
    const auto hear = [this](const char* what) {
      return [this, what] { heard.push_back({what, engine::Time::frameCount(), engine::Time::realtimeSinceStartup()}); };
    };
    AdNetworkSdk::Listeners listeners;
    listeners.rewardedVideoOpened = hear("video opened");
    listeners.rewardedVideoClosed = hear("video closed");
    listeners.rewardedVideoRewarded = hear("video rewarded");
    listeners.rewardedVideoShowFailed = hear("video show failed");
    // Only the failure of an interstitial load is recorded; a filled one leaves no entry in heard,
    // so tests ask IsInterstitialReady instead.
    listeners.interstitialLoadFailed = hear("interstitial load failed");
    listeners.interstitialShown = hear("interstitial shown");
    listeners.interstitialClosed = hear("interstitial closed");
    listeners.bannerLoaded = hear("banner loaded");
    listeners.bannerLoadFailed = hear("banner load failed");
    return listeners;
  }

  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const Heard& h : heard) names.push_back(h.what);
    return names;
  }

  // Taps like a player: down on the point, up on the next frame.
  void Tap(engine::Vector2 point) {
    Press(0, point);
    Step();
    Release(0);
    Step();
  }

  void TapClose() {
    // The button exists as soon as the ad is up, before it may be used, which lets a test tap it
    // too early on purpose.
    engine::Button* button = network->closeButton();
    ASSERT_NE(button, nullptr) << "no ad is up";
    const auto corners = engine::RectTransform::Of(button->gameObject()).GetWorldCorners();
    Tap(engine::Vector2((corners[0] + corners[2]) * 0.5f));
  }

  // Steps until the frame's listeners have run, at most a few seconds.
  void StepUntil(const std::function<bool()>& done) {
    // The condition is asked again after the loop, so it must be free of side effects. A failed
    // ASSERT leaves just this helper; the calling test runs on.
    for (int frame = 0; frame < 600 && !done(); ++frame) Step();
    ASSERT_TRUE(done()) << "the network never got there";
  }

  // Not owned. Start sets it; a test that builds its own scene has to set it before using
  // TapClose.
  SimulatedAdNetwork* network = nullptr;
  std::vector<Heard> heard;
};

// ============================================================================
// Answers: later, on another frame, filled by the draw
// ============================================================================

TEST_F(SimulatedAdNetworkTest, ALoadAnswersAfterTheLatencyOfRealTimeAndNeverInsideTheCall) {
  AdNetworkSettings settings = Quick();
  settings.latency = 0.5;
  // A failed load is the one interstitial load result that heard records, so a fill rate of zero
  // makes the answer visible.
  settings.interstitialFillRate = 0.0;
  Start(settings);
  const double asked = engine::Time::realtimeSinceStartup();
  network->LoadInterstitial();
  EXPECT_TRUE(heard.empty()) << "the answer came inside the call";

  // Real time counts even while the game's clock stands still.
  engine::Time::timeScale(0.0f);
  // 0.45 s and then 0.1 s more put the two checks on either side of the 0.5 s latency.
  StepSeconds(0.45);
  EXPECT_TRUE(heard.empty()) << "the answer came before the latency";
  StepSeconds(0.1);
  ASSERT_EQ(Events(), std::vector<std::string>{"interstitial load failed"});
  // The tiny allowance covers rounding in the subtraction of two doubles, not an early answer.
  EXPECT_GE(heard[0].time - asked, 0.5 - 1e-9);
}

// Asks for an interstitial in every other Update of its own, which runs
// before the network's when it was made first, as the game's ads manager's may.
class LoadsInItsUpdate : public engine::Behaviour {
 public:
  // Null until the test has called Init; updates before that ask for nothing.
  AdNetworkSdk* network = nullptr;
  std::vector<std::int64_t> askedOnFrames;

 protected:
  void Update() override {
    // The null test comes first, so asks_ does not advance until there is a network. From then on
    // updates 0, 2 and 4 ask and those between leave a frame for the answer.
    if (network == nullptr || (asks_++ % 2) != 0) return;
    askedOnFrames.push_back(engine::Time::frameCount());
    network->LoadInterstitial();
  }

 private:
  int asks_ = 0;
};

TEST_F(SimulatedAdNetworkTest, WithNoLatencyAnAnswerStillComesOnTheFrameAfterTheCall) {
  AdNetworkSettings settings = Quick();
  settings.interstitialFillRate = 0.0;
  LoadsInItsUpdate* asker = nullptr;
  LoadTestScene([&](engine::Scene&) {
    // The asker is made first, so its request is already waiting when the network updates in the
    // same frame. A network that looked at elapsed time alone would answer right there, since the
    // latency is zero.
    asker = &engine::GameObject::Create("Asker").AddComponent<LoadsInItsUpdate>();
    network = &SimulatedAdNetwork::Create(settings);
  });
  network->SetListeners(Recording());
  network->Init("key", kAllUnits);
  asker->network = network;
  Step(6);
  // Six steps hold three requests, on the first, third and fifth, each answered one step later.
  ASSERT_EQ(heard.size(), 3u);
  for (std::size_t i = 0; i < heard.size(); ++i)
    EXPECT_EQ(heard[i].frame, asker->askedOnFrames[i] + 1) << "load " << i << " was answered in the frame that asked";
}

TEST_F(SimulatedAdNetworkTest, ALoadAskedForByAListenerIsAnsweredOnALaterFrameEvenWithNoLatency) {
  AdNetworkSettings settings = Quick();
  settings.interstitialFillRate = 0.0;
  Start(settings);
  AdNetworkSdk::Listeners listeners = Recording();
  // Replaces one recording listener with one that asks again from inside the answer. A queue that
  // kept running while it had due entries would never leave the frame.
  listeners.interstitialLoadFailed = [this] {
    heard.push_back({"failed", engine::Time::frameCount(), 0.0});
    network->LoadInterstitial();
  };
  network->SetListeners(listeners);
  network->LoadInterstitial();
  // Four steps give four answers: the first to the call above, each other one to the load its
  // predecessor asked for. The time is left at 0.0 because frames alone are compared.
  Step(4);
  ASSERT_EQ(heard.size(), 4u);
  for (std::size_t i = 1; i < heard.size(); ++i)
    EXPECT_EQ(heard[i].frame, heard[i - 1].frame + 1) << "answer " << i << " came in the frame that asked for it";
}

// Rates of 0 and 1 leave nothing to chance, so the expected result holds for whatever seed the
// settings carry.
struct FillCase {
  const char* name;
  double rate;
  bool fills;
};

class SimulatedAdNetworkFillRateTest : public SimulatedAdNetworkTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SimulatedAdNetworkFillRateTest, EveryKindOfAdFillsAlwaysOrNever) {
  AdNetworkSettings settings = Quick();
  settings.interstitialFillRate = settings.rewardedFillRate = settings.bannerFillRate = GetParam().rate;
  Start(settings);
  for (int load = 0; load < 20; ++load) {
    network->LoadInterstitial();
    network->LoadBanner();
    Step();
    EXPECT_EQ(network->IsInterstitialReady(), GetParam().fills);
    // There is no load call for videos: the network fetches them itself, and the one Step has to
    // be enough for that as well.
    EXPECT_EQ(network->IsRewardedVideoAvailable(), GetParam().fills);
    EXPECT_EQ(network->bannerShowing(), GetParam().fills);
  }
  const std::vector<std::string> events = Events();
  const auto count = [&](const char* what) { return std::count(events.begin(), events.end(), what); };
  // A banner answers both ways, so its two counts together make up the 20 loads. A filled
  // interstitial is not recorded, so just its failures are counted.
  EXPECT_EQ(count("banner loaded"), GetParam().fills ? 20 : 0);
  EXPECT_EQ(count("banner load failed"), GetParam().fills ? 0 : 20);
  EXPECT_EQ(count("interstitial load failed"), GetParam().fills ? 0 : 20);
}

INSTANTIATE_TEST_SUITE_P(Rates, SimulatedAdNetworkFillRateTest,
                         ::testing::Values(FillCase{"Never", 0.0, false}, FillCase{"Always", 1.0, true}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(SimulatedAdNetworkTest, ASeededShareOfLoadsFillsTheSameWayEachRun) {
  AdNetworkSettings settings = Quick();
  settings.bannerFillRate = 0.3;
  settings.seed = 7;
  // Which of 1000 banner loads, one a frame, filled.
  const auto draw = [&](const AdNetworkSettings& s) {
    // The earlier draw's entries must go before the new network starts, or they would be read as
    // part of this one.
    heard.clear();
    Start(s);
    for (int load = 0; load < 1000; ++load) {
      network->LoadBanner();
      Step();
    }
    std::vector<bool> fills;
    // Banner answers are the only events this run records, so entry i belongs to load i; the size
    // check of 1000 below confirms that none is missing or extra.
    for (const Heard& h : heard) fills.push_back(h.what == std::string("banner loaded"));
    return fills;
  };
  const std::vector<bool> first = draw(settings);
  ASSERT_EQ(first.size(), 1000u);
  const double share = static_cast<double>(std::count(first.begin(), first.end(), true)) / 1000.0;
  // For 1000 loads at 0.3 the standard deviation is about 0.0145, so 0.05 is more than three of
  // them. The seed is fixed, so the outcome does not vary from run to run.
  EXPECT_NEAR(share, 0.3, 0.05);
  EXPECT_EQ(draw(settings), first) << "the same seed should fill the same loads";
  settings.seed = 8;
  // Compares the whole sequence, not the share, since two seeds may well fill the same number of
  // loads.
  EXPECT_NE(draw(settings), first) << "another seed should fill other loads";
}

// ============================================================================
// Interstitials
// ============================================================================

TEST_F(SimulatedAdNetworkTest, AnInterstitialIsShownThenClosableOnlyAfterItsDelay) {
  AdNetworkSettings settings = Quick();
  settings.interstitialCloseDelay = 3.0;
  Start(settings);
  network->LoadInterstitial();
  Step();
  ASSERT_TRUE(network->IsInterstitialReady());
  network->ShowInterstitial();
  EXPECT_TRUE(heard.empty());
  Step();
  ASSERT_EQ(Events(), std::vector<std::string>{"interstitial shown"});
  ASSERT_EQ(network->showing(), Showing::Interstitial);
  EXPECT_FALSE(network->IsInterstitialReady()) << "a shown interstitial is used up";
  // The close delay is measured from the shown event, not from the call to ShowInterstitial.
  const double shownAt = heard[0].time;

  // A tap where the close button will be does nothing before the delay.
  StepSeconds(2.5);
  EXPECT_FALSE(network->canClose());
  TapClose();
  EXPECT_EQ(network->showing(), Showing::Interstitial);

  StepUntil([&] { return network->canClose(); });
  // The clock moves in whole frames and the condition is looked at after a step, so the moment can
  // be seen up to a couple of frames late.
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - shownAt, 3.0, 2 * kFrameTime);
  TapClose();
  // The release in the tap's second frame takes the ad down at once, while the closed event waits
  // for the frame after.
  EXPECT_EQ(network->showing(), Showing::None);
  EXPECT_EQ(Events(), std::vector<std::string>{"interstitial shown"}) << "the close came inside the tap's frame";
  Step();
  EXPECT_EQ(Events(), (std::vector<std::string>{"interstitial shown", "interstitial closed"}));
}

TEST_F(SimulatedAdNetworkTest, AnAdCountsAsShowingFromTheShowItTookThoughItsOverlayComesUpOnlyAfterTheLatency) {
  AdNetworkSettings settings = Quick();
  settings.latency = 0.5;
  Start(settings);
  network->LoadInterstitial();
  StepSeconds(0.6);
  ASSERT_TRUE(network->IsInterstitialReady());
  network->ShowInterstitial();
  EXPECT_EQ(network->showing(), Showing::Interstitial);
  EXPECT_FALSE(network->canClose());

  // A video asked for meanwhile fails, and the interstitial comes up as it would.
  network->ShowRewardedVideo();
  // Both answers fall due 0.5 s after their calls and come in the order of the calls, so the
  // interstitial is shown first and the video's failure follows.
  StepSeconds(0.6);
  EXPECT_EQ(Events(), (std::vector<std::string>{"interstitial shown", "video show failed"}));
  EXPECT_EQ(network->showing(), Showing::Interstitial);
  // The overlay came up about 0.1 s before this point, so a full close delay from here is certain
  // to have passed.
  StepSeconds(settings.interstitialCloseDelay);
  EXPECT_TRUE(network->canClose());
}

TEST_F(SimulatedAdNetworkTest, AClosedAdLeavesNothingBehindForTheFramesOfPlayToWalk) {
  Start(Quick());
  // Counts objects rather than asking what is showing, so an overlay has to be removed on closing,
  // not just put out of sight.
  const auto objects = [&] { return network->gameObject().GetComponentsInChildren<engine::Transform>(true).size(); };
  const std::size_t bare = objects();
  network->LoadInterstitial();
  Step();
  network->ShowInterstitial();
  Step();
  ASSERT_GT(objects(), bare);
  StepUntil([&] { return network->canClose(); });
  TapClose();
  // Checked without a further Step: the overlay is gone by the end of the tap itself.
  EXPECT_EQ(objects(), bare);

  network->ShowRewardedVideo();
  Step();
  ASSERT_GT(objects(), bare);
  // No wait is needed here, because a video can be closed from the start.
  TapClose();
  EXPECT_EQ(objects(), bare);
}

TEST_F(SimulatedAdNetworkTest, AShowWithNothingReadyShowsNothingAndLosesNothing) {
  Start(Quick());
  // Unlike a video, an interstitial asked for with none loaded raises no failure event; the call
  // simply has no effect.
  network->ShowInterstitial();
  Step(3);
  EXPECT_EQ(network->showing(), Showing::None);
  EXPECT_TRUE(heard.empty());

  // A ready interstitial stays ready while a video is up.
  network->LoadInterstitial();
  Step();
  ASSERT_TRUE(network->IsRewardedVideoAvailable());
  network->ShowRewardedVideo();
  Step();
  ASSERT_EQ(network->showing(), Showing::RewardedVideo);
  network->ShowInterstitial();
  Step();
  EXPECT_EQ(network->showing(), Showing::RewardedVideo);
  // The refused show must not use up the loaded ad, so it can still be shown once the video is
  // gone.
  EXPECT_TRUE(network->IsInterstitialReady());
}

// ============================================================================
// Rewarded videos
// ============================================================================

struct VideoCase {
  const char* name;
  Order order;
  // True steps 5.1 s through the 5 s video, just past its end; false closes it after 2 s.
  bool watchToEnd;
  std::vector<std::string> events;
};

class SimulatedAdNetworkVideoTest : public SimulatedAdNetworkTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(SimulatedAdNetworkVideoTest, RewardAndCloseComeInTheNetworksOrderAndNeverARewardForAnEarlyClose) {
  AdNetworkSettings settings = Quick();
  settings.rewardOrder = GetParam().order;
  settings.rewardedVideoLength = 5.0;
  settings.lateRewardDelay = 0.5;
  Start(settings);
  // Gives the video load that the network starts by itself the frame it needs to be answered.
  Step();
  ASSERT_TRUE(network->IsRewardedVideoAvailable()) << "the network loads its videos by itself";
  network->ShowRewardedVideo();
  Step();
  ASSERT_EQ(network->showing(), Showing::RewardedVideo);
  EXPECT_TRUE(network->canClose()) << "a video can always be closed";

  StepSeconds(GetParam().watchToEnd ? 5.1 : 2.0);
  EXPECT_EQ(network->videoWatchedToEnd(), GetParam().watchToEnd);
  TapClose();
  EXPECT_EQ(network->showing(), Showing::None);
  const double closedAt = engine::Time::realtimeSinceStartup();
  // Two seconds is four times the 0.5 s reward delay, so a reward that should not come would have
  // turned up in the events by now.
  StepSeconds(2.0);  // long past any late reward
  EXPECT_EQ(Events(), GetParam().events);

  for (const Heard& h : heard) {
    // The delay matters in this order alone. In its closed-early row no reward is heard, so the
    // check has nothing to measure there.
    if (h.what == std::string("video rewarded") && GetParam().order == Order::CloseThenReward) {
      EXPECT_NEAR(h.time - closedAt, 0.5, 2 * kFrameTime) << "the late reward comes its delay after the close";
    }
  }
  EXPECT_TRUE(network->IsRewardedVideoAvailable()) << "the next video loads once one is used";
}

// CloseOnly withholds the reward even from a video watched to its end. The two early closes expect
// the same events in either rewarding order, since an unfinished video earns nothing.
INSTANTIATE_TEST_SUITE_P(
    Orders, SimulatedAdNetworkVideoTest,
    ::testing::Values(
        VideoCase{"RewardThenClose", Order::RewardThenClose, true, {"video opened", "video rewarded", "video closed"}},
        VideoCase{"CloseThenReward", Order::CloseThenReward, true, {"video opened", "video closed", "video rewarded"}},
        VideoCase{"CloseOnly", Order::CloseOnly, true, {"video opened", "video closed"}},
        VideoCase{"RewardThenCloseClosedEarly", Order::RewardThenClose, false, {"video opened", "video closed"}},
        VideoCase{"CloseThenRewardClosedEarly", Order::CloseThenReward, false, {"video opened", "video closed"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(SimulatedAdNetworkTest, AVideoShownWithNoneLoadedOrWhileAnotherRunsFailsOnALaterFrame) {
  AdNetworkSettings settings = Quick();
  // With a rate of zero the network's own loading cannot supply a video before the show is asked
  // for.
  settings.rewardedFillRate = 0.0;
  Start(settings);
  network->ShowRewardedVideo();
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_EQ(Events(), std::vector<std::string>{"video show failed"});
  EXPECT_EQ(network->showing(), Showing::None);
}

TEST_F(SimulatedAdNetworkTest, ASecondVideoWhileOneRunsFailsAndLeavesTheFirstRunning) {
  Start(Quick());
  Step();
  network->ShowRewardedVideo();
  Step();
  network->ShowRewardedVideo();
  Step();
  // The list holds no close, so the refused second show did not end the first video.
  EXPECT_EQ(Events(), (std::vector<std::string>{"video opened", "video show failed"}));
  EXPECT_EQ(network->showing(), Showing::RewardedVideo);
}

// ============================================================================
// The banner, and the network turned off
// ============================================================================

TEST_F(SimulatedAdNetworkTest, ALoadedBannerShowsUntilHiddenOrDestroyedAndADestroyedLoadNeverAnswers) {
  AdNetworkSettings settings = Quick();
  settings.latency = 0.5;
  Start(settings);
  network->LoadBanner();
  // 0.4 s and then 0.2 s more fall on either side of the 0.5 s latency.
  StepSeconds(0.4);
  EXPECT_FALSE(network->bannerShowing());
  StepSeconds(0.2);
  EXPECT_TRUE(network->bannerShowing());
  network->HideBanner();
  EXPECT_FALSE(network->bannerShowing());
  // Hiding does not shut the banner off: a new load brings it back.
  network->LoadBanner();
  StepSeconds(0.6);
  EXPECT_TRUE(network->bannerShowing());

  network->DestroyBanner();
  EXPECT_FALSE(network->bannerShowing());
  network->LoadBanner();
  // Destroyed while its load is still pending. The event list below has two loads, not three, and
  // no failure, so the pending answer is dropped without a word.
  network->DestroyBanner();
  StepSeconds(1.0);
  EXPECT_FALSE(network->bannerShowing());
  EXPECT_EQ(Events(), (std::vector<std::string>{"banner loaded", "banner loaded"}));
}

TEST_F(SimulatedAdNetworkTest, TurnedOffItNeverFillsAndDrawsNothing) {
  AdNetworkSettings settings = Quick();
  settings.enabled = false;
  settings.latency = 0.5;
  Start(settings);
  network->LoadInterstitial();
  network->LoadBanner();
  StepSeconds(0.6);
  // Turned off, the network still answers each load, as a failure and after the usual latency, so
  // a caller waiting for a result is not left hanging.
  EXPECT_EQ(Events(), (std::vector<std::string>{"interstitial load failed", "banner load failed"}));
  network->ShowInterstitial();
  network->ShowRewardedVideo();
  StepSeconds(2.0);
  EXPECT_FALSE(network->IsRewardedVideoAvailable());
  EXPECT_EQ(network->showing(), Showing::None);
  EXPECT_FALSE(network->bannerShowing());
  // Takes the last root canvas in draw order, the one on top. The loop body is itself the failure,
  // so the test passes when there is no graphic on it, and otherwise names each one.
  for (const engine::Graphic* graphic : engine::Canvas::RootCanvasesInDrawOrder().back()->GraphicsInDrawOrder())
    ADD_FAILURE() << "drawn: " << graphic->gameObject().name();
}

// ============================================================================
// What it is told, and what it keeps to itself
// ============================================================================

TEST_F(SimulatedAdNetworkTest, ConsentPauseAndValidationAreRecordedAndLoggedButNeverTheAppKey) {
  SimulatedAdNetwork* made = nullptr;
  LoadTestScene([&](engine::Scene&) { made = &SimulatedAdNetwork::Create(Quick()); });
  made->Init("k3y-SECRET-0042", kAllUnits);
  made->SetConsent(false);
  made->OnApplicationPause(true);
  made->ShouldTrackNetworkState(true);
  made->ValidateIntegration();
  EXPECT_EQ(made->consent(), false);
  EXPECT_TRUE(made->paused());
  EXPECT_EQ(made->tracksNetworkState(), true);
  EXPECT_TRUE(made->integrationValidated());
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "consent refused"));
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "application paused"));
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "integration validated"));
  // Looks for pieces of the key rather than the whole, so a shortened or partly masked key in a
  // message fails too.
  for (const std::string& message : log.messages())
    for (const char* piece : {"k3y", "SECRET", "0042"})
      EXPECT_EQ(message.find(piece), std::string::npos) << "the app key leaked: " << message;
}

// ============================================================================
// Touches
// ============================================================================

TEST_F(SimulatedAdNetworkTest, ATouchOnAnInterstitialNeverReachesTheGameBeneathIt) {
  // Declared in the test body because the button's listener holds a reference to it long after the
  // scene loader has returned.
  int gameClicks = 0;
  SimulatedAdNetwork* made = nullptr;
  LoadTestScene([&](engine::Scene&) {
    // The game's canvas: one button over the whole screen.
    engine::GameObject& canvas = engine::GameObject::Create("Game Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& button = engine::GameObject::Create("Game Button", canvas.transform());
    engine::RectTransform& rect = engine::RectTransform::Of(button);
    rect.anchorMin(engine::Vector2(0.0f));
    rect.anchorMax(engine::Vector2(1.0f));
    rect.sizeDelta(engine::Vector2(0.0f));
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().onClick.Subscribe([&] { ++gameClicks; });
    made = &SimulatedAdNetwork::Create(Quick());
  });
  network = made;
  network->SetListeners(Recording());
  network->Init("key", kAllUnits);
  const engine::Vector2 middle(270.0f, 480.0f);
  // Proves that the button works at this very point; otherwise a count that stays the same under
  // the ad would show nothing.
  Tap(middle);
  ASSERT_EQ(gameClicks, 1) << "the game's button should take a tap while no ad is up";

  network->LoadInterstitial();
  Step();
  network->ShowInterstitial();
  Step();
  ASSERT_EQ(network->showing(), Showing::Interstitial);
  Tap(middle);
  EXPECT_EQ(gameClicks, 1) << "the tap went through the interstitial";
  EXPECT_TRUE(engine::EventSystem::IsPointerOverInterfaceObject(middle));
  const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(middle);
  ASSERT_FALSE(hits.empty());
  // The pointer check above could be satisfied by the game's own button. The front hit has to be
  // on the network's canvas, which shows that the ad lies on top.
  EXPECT_EQ(hits.front().canvas, &network->gameObject().GetComponent<engine::Canvas>()->rootCanvas());

  StepUntil([&] { return network->canClose(); });
  TapClose();
  // The count goes from 1 to 2 through this tap alone, so the tap on the close button did not
  // reach the game either.
  Tap(middle);
  EXPECT_EQ(gameClicks, 2) << "the game's button should take taps again once the ad is closed";
}

}  // namespace
}  // namespace game::sim
