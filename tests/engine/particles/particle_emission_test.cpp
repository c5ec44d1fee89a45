// When a particle system emits: bursts at their times, the rate over a
// cycle's duration, looping, stopping, playing with children, the cap on
// particles, and nothing at all while it is not playing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/particles/particle_system.h"
#include "tests/engine/particles/particle_fixture.h"

namespace engine::testing {
namespace {

using Stop = ParticleStopBehaviour;

TEST_F(ParticleTest, BurstsEmitTheirCountsAsTheCycleReachesTheirTimes) {
  // The expected counts add up as the clock passes each burst: 5, then 5 + 3 = 8, then 8 + 2 = 10.
  // The burst at 1.5 is large enough that a wrong firing could not be missed.
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.bursts = {{0.0f, 5}, {0.5f, 3}, {1.0f, 2}, {1.5f, 100}};
  });
  system.Play();
  // Play only starts the clock; births belong to the steps, even for a burst at time 0.
  EXPECT_EQ(system.particleCount(), 0) << "nothing is born before the first step";
  Step();
  EXPECT_EQ(system.particleCount(), 5) << "the burst at 0 fires on the first step";
  StepSeconds(0.45);
  EXPECT_EQ(system.particleCount(), 5);
  StepSeconds(0.1);
  EXPECT_EQ(system.particleCount(), 8);
  StepSeconds(1.0);
  EXPECT_EQ(system.particleCount(), 10) << "a burst at the very end of the last cycle fires, one past it never";
  EXPECT_FALSE(system.isEmitting());
}

TEST_F(ParticleTest, ALoopStartsEveryCycleAfreshWithItsBursts) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.loop = true;
    s.duration(0.5f);
    // By 1.2 seconds the burst at the cycle's start has fired at 0, 0.5 and 1.0, but the one at
    // 0.25 only at 0.25 and 0.75, since 1.25 is still ahead: 6 + 2 = 8.
    s.bursts = {{0.0f, 2}, {0.25f, 1}};
  });
  system.Play();
  StepSeconds(1.2);  // cycles begin at 0, 0.5 and 1.0
  EXPECT_EQ(system.particleCount(), 3 * 2 + 2 * 1);
  EXPECT_TRUE(system.isEmitting());
  EXPECT_TRUE(system.isPlaying());
}

TEST_F(ParticleTest, OneLongStepPassesEveryBurstItCovers) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.loop = true;
    s.duration(0.5f);
    s.bursts = {{0.1f, 1}};
    s.rateOverTime(10.0f);
  });
  system.Play();
  // A single step has to walk through the cycles it spans instead of looking only at where it
  // ends. The bursts fall at 0.1, 0.6 and 1.1, and the time left in the third cycle is 1.3 - 1.0 =
  // 0.3.
  Step(1, 1.3);  // through cycles at 0, 0.5 and 1.0: three bursts, 13 by the rate
  EXPECT_EQ(system.particleCount(), 3 + 13);
  EXPECT_NEAR(system.time(), 0.3f, 1e-5f);
}

// The coin burst's way: the duration set while stopped decides how many the
// rate emits in the play that follows.
struct RateCase {
  // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
  // letters, digits or underscores.
  const char* name;
  float duration;
  float rate;
  int expected;
};

// Joins the particle fixture with GoogleTest's parameter interface, so that each RateCase gets a
// fresh fixture of its own.
class RateOverDurationTest : public ParticleTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateOverDurationTest, EmitsTheRateTimesTheDurationThenStops) {
  const RateCase& c = GetParam();
  ParticleSystem& system = MakeSystem([&](ParticleSystem& s) { s.rateOverTime(c.rate); });
  // The first play runs with another duration and is cut short, to show that the next play uses
  // the new duration and starts from nothing. Without the clear, the particles born in that 0.1
  // second would be added to the count.
  system.duration(5.0f);
  system.Play();
  StepSeconds(0.1);
  system.Stop(true, Stop::StopEmittingAndClear);

  system.duration(c.duration);
  system.Play();
  // The extra half second would show up as surplus particles if emission went on past the
  // duration.
  StepSeconds(c.duration + 0.5);
  EXPECT_EQ(system.particleCount(), c.expected);
  EXPECT_FALSE(system.isEmitting());
  // With no particles alive there is nothing left to keep the play on, so the zero cases are
  // exempt.
  EXPECT_TRUE(system.isPlaying() || c.expected == 0) << "a play is on while its particles live";
}

// The count is duration times rate with fractions dropped: 0.5 * 1 gives none and 2.5 * 4 gives
// 10. Neither 0.07 nor 0.3 is exact in binary, so the sum over many steps must still not lose the
// last particle to rounding.
INSTANTIATE_TEST_SUITE_P(Cases, RateOverDurationTest,
                         ::testing::Values(RateCase{"ThirtyCoins", 0.3f, 100.0f, 30},
                                           RateCase{"SevenCoins", 0.07f, 100.0f, 7},
                                           RateCase{"NoCoins", 0.0f, 100.0f, 0},
                                           RateCase{"HalfAParticleIsNone", 0.5f, 1.0f, 0},
                                           RateCase{"TwoAndAHalfSeconds", 2.5f, 4.0f, 10}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(ParticleTest, APlayThatDoesNotLoopIsOverWhenItsLastParticleDies) {
  // Emission ends at 0.5 seconds, but the particles born at the start live for 1. At 0.6 the play
  // is still on because of them; at 1.05 they are dead and it is over.
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.duration(0.5f);
    s.bursts = {{0.0f, 4}};
    s.startLifetime = 1.0f;
  });
  system.Play();
  StepSeconds(0.6);
  EXPECT_FALSE(system.isEmitting());
  EXPECT_TRUE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 4);
  StepSeconds(0.45);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());

  system.Play();
  Step();
  EXPECT_EQ(system.particleCount(), 4) << "a play that is over starts again";
}

TEST_F(ParticleTest, PlayingWhileEmittingKeepsTheCycleGoing) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) { s.bursts = {{0.0f, 3}}; });
  system.Play();
  StepSeconds(0.5);
  const float time = system.time();
  // While the system is emitting, Play is not a restart: a restart would set the time back and
  // fire the burst at 0 again, giving 6 particles.
  system.Play();
  Step();
  EXPECT_GT(system.time(), time);
  EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticleTest, ShorteningTheDurationUnderAPlayEndsItsCycle) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.duration(2.0f);
    s.rateOverTime(10.0f);
  });
  system.Play();
  StepSeconds(1.0);
  const int count = system.particleCount();
  // The clock stands at about 1.0, already beyond the new end, so the next step has to finish the
  // cycle without emitting for the time in between.
  system.duration(0.5f);
  Step();
  EXPECT_FALSE(system.isEmitting());
  EXPECT_EQ(system.particleCount(), count) << "the time already past emits nothing more";
}

TEST_F(ParticleTest, NothingIsEmittedWithoutAPlay) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.loop = true;
    s.rateOverTime(100.0f);
    s.bursts = {{0.0f, 10}};
  });
  StepSeconds(1.0);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());

  system.Play();
  StepSeconds(0.5);
  // An explicit stop differs from a play that runs out: isPlaying turns false although particles
  // are still alive.
  system.Stop();
  EXPECT_FALSE(system.isPlaying()) << "a stop ends the play at once";
  EXPECT_FALSE(system.isEmitting());
  const int stopped = system.particleCount();
  StepSeconds(1.0);
  EXPECT_EQ(system.particleCount(), stopped) << "stopped, it emits no more; what flies flies on";
}

TEST_F(ParticleTest, PlayingOnAwakeStartsWhenTheObjectBecomesActive) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.playOnAwake = true;
    s.bursts = {{0.0f, 6}};
  });
  EXPECT_TRUE(system.isPlaying());
  Step();
  EXPECT_EQ(system.particleCount(), 6);

  // Deactivating takes effect at once, without a step, and activating again counts as a new
  // awakening that replays the burst at 0.
  system.gameObject().SetActive(false);
  EXPECT_EQ(system.particleCount(), 0) << "an inactive system is cleared";
  EXPECT_FALSE(system.isPlaying());
  system.gameObject().SetActive(true);
  Step();
  EXPECT_EQ(system.particleCount(), 6) << "and plays again when it comes back";
}

TEST_F(ParticleTest, ADisabledSystemRefusesToPlayAndSaysWhy) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) { s.bursts = {{0.0f, 6}}; });
  // Both ways of making particles are refused, each with a warning that names the object.
  system.enabled(false);
  system.Play();
  system.Emit(3);
  StepSeconds(0.2);
  EXPECT_FALSE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_TRUE(log.Contains(log::Level::Warning, "'Particles': cannot play while disabled"));
  EXPECT_TRUE(log.Contains(log::Level::Warning, "'Particles': cannot emit while disabled"));
}

TEST_F(ParticleTest, EmitBirthsAtOnceWhetherPlayingOrNot) {
  ParticleSystem& system = MakeSystem();
  system.Emit(4);
  EXPECT_EQ(system.particleCount(), 4);
  EXPECT_FALSE(system.isPlaying());
  // A count of zero or less is ignored and takes no particles away.
  system.Emit(0);
  system.Emit(-3);
  EXPECT_EQ(system.particleCount(), 4);
}

// ---- With children -------------------------------------------------------------------

class ParticleFamilyTest : public ParticleTest {
 protected:
  // Builds a root with a child, a grandchild below that, and a second child whose object is
  // inactive. Their systems share one looping setup, so none of them runs out by itself and a play
  // that ends was ended by the test.
  void SetUp() override {
    ParticleTest::SetUp();
    const Configure bursting = [](ParticleSystem& s) {
      s.loop = true;
      s.bursts = {{0.0f, 2}};
    };
    LoadTestScene([&](Scene&) {
      GameObject& root = GameObject::Create("Root");
      parent = &AddSystem(root, bursting);
      GameObject& childObject = GameObject::Create("Child", root.transform());
      child = &AddSystem(childObject, bursting);
      GameObject& grandchildObject = GameObject::Create("Grandchild", childObject.transform());
      grandchild = &AddSystem(grandchildObject, bursting);
      GameObject& hiddenObject = GameObject::Create("Hidden", root.transform());
      hidden = &AddSystem(hiddenObject, bursting);
      hiddenObject.SetActive(false);
    });
  }

  // Set inside the scene callback of SetUp, so these are null until it has run.
  ParticleSystem* parent = nullptr;
  ParticleSystem* child = nullptr;
  ParticleSystem* grandchild = nullptr;
  ParticleSystem* hidden = nullptr;
};

TEST_F(ParticleFamilyTest, PlayReachesEveryActiveSystemBelowUnlessToldNot) {
  child->Play(false);
  EXPECT_TRUE(child->isPlaying());
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_FALSE(grandchild->isPlaying());

  // The child is already playing here, so reaching the grandchild also shows that the walk down
  // does not end at a system that plays.
  parent->Play();
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_TRUE(grandchild->isPlaying());
  EXPECT_FALSE(hidden->isPlaying()) << "a system on an inactive object is left alone";
  EXPECT_FALSE(log.Contains(log::Level::Warning, "cannot play")) << "children that cannot play are skipped quietly";
}

// One way of stopping the parent and the state expected afterwards. The child's values hold for
// the grandchild too, since a stop reaches both or neither.
struct StopCase {
  const char* name;
  bool withChildren;
  Stop behaviour;
  int parentCount;  // after the stop
  int childCount;
  bool childPlays;
};

class ParticleStopTest : public ParticleFamilyTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ParticleStopTest, StopEndsTheEmissionOfThoseItReaches) {
  const StopCase& c = GetParam();
  parent->Play();
  Step();
  // The counts in the table assume that a burst of 2 has been born, so the test ends here if it
  // has not.
  ASSERT_EQ(child->particleCount(), 2);

  parent->Stop(c.withChildren, c.behaviour);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_EQ(parent->particleCount(), c.parentCount);
  EXPECT_EQ(child->particleCount(), c.childCount);
  EXPECT_EQ(grandchild->particleCount(), c.childCount);
  EXPECT_EQ(child->isPlaying(), c.childPlays);
  EXPECT_EQ(grandchild->isPlaying(), c.childPlays);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleStopTest,
    ::testing::Values(StopCase{"EmittingEndsAndParticlesFlyOn", true, Stop::StopEmitting, 2, 2, false},
                      StopCase{"AndClearRemovesThemAll", true, Stop::StopEmittingAndClear, 0, 0, false},
                      StopCase{"WithoutChildrenOnlyItself", false, Stop::StopEmittingAndClear, 0, 2, true}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(ParticleFamilyTest, ClearEmptiesButKeepsPlaying) {
  parent->Play();
  Step();
  // Clearing without children leaves the child's 2 particles; the default below goes down the
  // whole tree. Neither ends the play.
  parent->Clear(false);
  EXPECT_EQ(parent->particleCount(), 0);
  EXPECT_EQ(child->particleCount(), 2);
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
  EXPECT_EQ(grandchild->particleCount(), 0);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_TRUE(child->isEmitting());
}

// ---- The cap -------------------------------------------------------------------------------

TEST_F(ParticleTest, NeverHoldsMoreThanMaxParticles) {
  // Each source alone would pass the cap: the burst brings 8 and the rate about 50 in half a
  // second. A direct Emit is held to the same limit.
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.maxParticles(5);
    s.loop = true;
    s.bursts = {{0.0f, 8}};
    s.rateOverTime(100.0f);
  });
  system.Play();
  StepSeconds(0.5);
  EXPECT_EQ(system.particleCount(), 5);
  system.Emit(3);
  EXPECT_EQ(system.particleCount(), 5);

  // Lowering the cap removes the surplus at once, without waiting for a step or for particles to
  // die.
  system.maxParticles(2);
  EXPECT_EQ(system.particleCount(), 2);
  system.maxParticles(-1);
  EXPECT_EQ(system.maxParticles(), 2);
  EXPECT_TRUE(log.Contains(log::Level::Error, "max particles cannot be negative; got -1, kept 2"));
}

// ---- Settings refused ------------------------------------------------------------------------

TEST_F(ParticleTest, ADurationOrRateThatIsNoNumberOfSecondsIsRefused) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) { s.duration(2.0f); });
  // NaN is not less than 0, so a plain test for negative values would let it through. Each bad
  // value goes to both setters, which is why each message is counted 3 times.
  for (const float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    system.duration(bad);
    system.rateOverTime(bad);
  }
  EXPECT_EQ(system.duration(), 2.0f);
  // The rate was not set by this test, so the value kept after the refusals is the 0 it had
  // before.
  EXPECT_EQ(system.rateOverTime(), 0.0f);
  EXPECT_EQ(log.Count("a duration must be a finite number of seconds"), 3);
  EXPECT_EQ(log.Count("an emission rate must be a finite number"), 3);
  EXPECT_TRUE(log.Contains(log::Level::Error, "'Particles': a duration must be a finite number of seconds, 0 or "
                                              "more; got -1, kept 2"));
}

}  // namespace
}  // namespace engine::testing
