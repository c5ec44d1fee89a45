// Sequences: where elements land on the timeline, how they chain, loop and stop.
#include <functional>
#include <map>
#include <string>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using testing::Journal;
using testing::TweenTest;

// Builds sequences from tweens, intervals and callbacks, moves the fixture's clock by hand with
// Advance, then compares values, start times and the journal that Note callbacks write to. Nothing
// plays until Advance is called, so a timeline can be laid out in full first. Step lengths are
// mostly multiples of 0.25 s, which floats hold exactly, so the expected times can be worked out
// by hand. Probe serves the placement table; the other tests mostly animate the fixture's value or
// local floats.
class SequenceTest : public TweenTest {
 public:
  // A linear tween on a float of its own that notes the clock when it starts.
  Tween Probe(const std::string& name, float duration) {
    // Indexing the map creates the float at 0. A std::map never moves its entries, so the
    // reference the tween holds stays good as more probes are added.
    return FloatTo(probes[name], 1.0f, duration).SetEase(Ease::Linear).OnStart([this, name] { starts[name] = now; });
  }

  std::map<std::string, float> probes;
  // The clock reading at each probe's OnStart, by name; a probe that never started has no entry,
  // which also fails the comparison.
  std::map<std::string, float> starts;
};

TEST_F(SequenceTest, ElementsStartWhereTheTimelinePlacesThem) {
  using Build = std::function<void(SequenceTest&, Sequence&)>;
  struct Case {
    const char* name;
    Build build;
    std::map<std::string, float> expectedStarts;
  };
  const Case cases[] = {
      {"append chains one after another",
       [](SequenceTest& t, Sequence& s) {
         s.Append(t.Probe("a", 1.0f)).Append(t.Probe("b", 0.5f)).Append(t.Probe("c", 1.0f));
       },
       {{"a", 0.0f}, {"b", 1.0f}, {"c", 1.5f}}},
      {"join starts with the previous element, not the sequence",
       [](SequenceTest& t, Sequence& s) {
         s.Append(t.Probe("a", 1.0f)).Append(t.Probe("b", 1.0f)).Join(t.Probe("c", 0.5f));
       },
       {{"a", 0.0f}, {"b", 1.0f}, {"c", 1.0f}}},
      {"append after joins waits for the longest",
       [](SequenceTest& t, Sequence& s) {
         // All three joined elements start at 0 and the longest ends at 1.5, so d starts there and
         // not at 0.25, where the last one joined ends.
         s.Append(t.Probe("a", 0.5f)).Join(t.Probe("b", 1.5f)).Join(t.Probe("c", 0.25f)).Append(t.Probe("d", 0.5f));
       },
       {{"a", 0.0f}, {"b", 0.0f}, {"c", 0.0f}, {"d", 1.5f}}},
      {"insert at a time; append goes on from the end",
       [](SequenceTest& t, Sequence& s) {
         // The inserted b runs from 0.5 to 1.5, past the end of a, and so moves the end that
         // Append continues from.
         s.Append(t.Probe("a", 1.0f)).Insert(0.5f, t.Probe("b", 1.0f)).Append(t.Probe("c", 0.5f));
       },
       {{"a", 0.0f}, {"b", 0.5f}, {"c", 1.5f}}},
      {"join after insert starts with the inserted one",
       [](SequenceTest& t, Sequence& s) {
         s.Append(t.Probe("a", 2.0f)).Insert(0.5f, t.Probe("b", 0.25f)).Join(t.Probe("c", 0.25f));
       },
       {{"a", 0.0f}, {"b", 0.5f}, {"c", 0.5f}}},
      {"intervals leave gaps, prepending pushes everything later",
       [](SequenceTest& t, Sequence& s) {
         // The gap puts b at 1.5; the interval prepended last then shifts both elements by 0.25.
         s.Append(t.Probe("a", 1.0f)).AppendInterval(0.5f).Append(t.Probe("b", 0.5f)).PrependInterval(0.25f);
       },
       {{"a", 0.25f}, {"b", 1.75f}}},
      {"join after an interval starts with the interval",
       [](SequenceTest& t, Sequence& s) {
         s.Append(t.Probe("a", 1.0f)).AppendInterval(0.5f).Join(t.Probe("b", 0.25f));
       },
       {{"a", 0.0f}, {"b", 1.0f}}},
      {"an element's delay and loops are part of its length",
       [](SequenceTest& t, Sequence& s) {
         // The delay counts once and the loops twice: 0.25 + 2 * 0.5 = 1.25, where b starts.
         s.Append(t.Probe("a", 0.5f).SetDelay(0.25f).SetLoops(2)).Append(t.Probe("b", 0.5f));
       },
       {{"a", 0.25f}, {"b", 1.25f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset comes before the maps are cleared, because tweens left from the previous case would
    // still refer to floats in probes.
    Tweens::Reset();
    probes.clear();
    starts.clear();
    now = 0.0f;
    Sequence sequence = Tweens::Sequence();
    c.build(*this, sequence);
    // Without this step of no length, elements at 0 would start in the first real frame and note
    // 0.25.
    Advance(0.0f);  // elements at 0 start now
    // Four seconds outlast the longest timeline here, 2.5 s, so each probe must have reached 1.
    // Each start falls on a frame boundary, which lets the noted clock equal the timeline's time
    // exactly.
    Advance(0.25f, 16);
    EXPECT_EQ(starts, c.expectedStarts);
    for (const auto& [name, probe] : probes) EXPECT_FLOAT_EQ(probe, 1.0f) << name;
  }
}

TEST_F(SequenceTest, ElementsChainFromWhereThePreviousOneLeftTheValue) {
  // A start other than 0 shows when the second tween reads it: from 10 it is at 15 halfway, while
  // a start of 5 read at build time would give 12.5.
  value = 5.0f;
  Tweens::Sequence()
      .Append(FloatTo(10.0f, 1.0f).SetEase(Ease::Linear))
      .Append(FloatTo(20.0f, 1.0f).SetEase(Ease::Linear));
  // One long frame: the first element ends and the time left over plays the
  // second, which reads its start (10) only then.
  Advance(1.5f);
  EXPECT_FLOAT_EQ(value, 15.0f);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 20.0f);
}

TEST_F(SequenceTest, CallbacksAndElementsRunInTimelineOrder) {
  Tweens::Sequence()
      .AppendCallback(Note("at 0"))
      .Append(FloatTo(1.0f, 1.0f).OnStart(Note("tween start")).OnComplete(Note("tween complete")))
      .InsertCallback(0.5f, Note("at 0.5"))
      .AppendCallback(Note("at 1"))
      .OnStart(Note("sequence start"))
      .OnComplete(Note("sequence complete"))
      .OnKill(Note("sequence kill"));
  Advance(3.0f);  // all in one frame, still in the order of their times
  // Entries that share a time keep the order in which they were added: "at 0" precedes the tween's
  // start, and "at 1" follows its completion. The sequence's own start and completion enclose
  // them, and the kill comes last.
  EXPECT_EQ(TakeJournal(), (Journal{"sequence start", "at 0", "tween start", "at 0.5", "tween complete", "at 1",
                                    "sequence complete", "sequence kill"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, EndlessYoyoSequencePlaysItsTimelineBackAndForth) {
  float x = 0.0f;
  float y = 0.0f;
  Tweens::Sequence()
      .Append(FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear))
      .Append(FloatTo(y, 10.0f, 1.0f).SetEase(Ease::Linear))
      .AppendCallback(Note("turn"))
      .SetLoops(-1, LoopType::Yoyo);
  for (int frame = 1; frame <= 64; ++frame) {
    Advance(0.25f);
    // Where the playhead stands on the 2-second timeline, going out and back.
    const float cycle = std::fmod(now, 4.0f);
    // Four seconds make one trip out and back. At 3 s the playhead is back at 1, so x is still 10
    // and y has returned to 0.
    const float playhead = cycle <= 2.0f ? cycle : 4.0f - cycle;
    ASSERT_NEAR(x, 10.0f * std::min(playhead, 1.0f), 1e-4f) << "at " << now << " s";
    ASSERT_NEAR(y, 10.0f * std::max(playhead - 1.0f, 0.0f), 1e-4f) << "at " << now << " s";
  }
  // The callback at the far end fires once per turn there: 16 s hold 4 turns.
  EXPECT_EQ(TakeJournal(), Journal(4, "turn"));
}

TEST_F(SequenceTest, RestartLoopSendsElementsBackToTheirStart) {
  Tweens::Sequence()
      .AppendInterval(0.5f)
      .Append(FloatTo(10.0f, 1.0f).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnComplete(Note("complete"));
  // One loop lasts 1.5 s, the interval included, so at 1.25 s the tween is 0.75 s in.
  Advance(1.25f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  Advance(0.5f);  // 0.25 s into the second loop: the tween's turn has not come yet
  // The new loop puts the value back at once, during the interval, instead of leaving it at 10
  // until the tween's turn.
  EXPECT_FLOAT_EQ(value, 0.0f);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  Advance(1.0f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  // OnComplete fires once for the whole sequence, not once per loop.
  EXPECT_EQ(TakeJournal(), Journal{"complete"});
}

TEST_F(SequenceTest, KillStopsWhereItIsAndCompletePlaysEverythingToTheEnd) {
  struct Case {
    bool complete;
    float expectedX;
    float expectedY;
    Journal expectedJournal;
  };
  // The kill comes at 0.5 s, with x halfway and y not begun. Completing first makes y start and
  // finish and runs the callback still ahead; a plain kill skips all of these and reports only
  // itself.
  const Case cases[] = {
      {false, 5.0f, 0.0f, {"kill"}},
      {true, 10.0f, 10.0f, {"y start", "callback", "complete", "kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complete ? "kill(complete)" : "kill");
    Tweens::Reset();
    float x = 0.0f;
    float y = 0.0f;
    const Sequence sequence = Tweens::Sequence()
                                  .Append(FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear))
                                  .Append(FloatTo(y, 10.0f, 1.0f).OnStart(Note("y start")))
                                  .AppendCallback(Note("callback"))
                                  .OnComplete(Note("complete"))
                                  .OnKill(Note("kill"));
    Advance(0.5f);
    sequence.Kill(c.complete);
    EXPECT_FLOAT_EQ(x, c.expectedX);
    EXPECT_FLOAT_EQ(y, c.expectedY);
    EXPECT_EQ(TakeJournal(), c.expectedJournal);
    // More time must change nothing: a killed sequence does not go on to play y.
    Advance(1.0f);
    EXPECT_FLOAT_EQ(y, c.expectedY);
  }
}

TEST_F(SequenceTest, SequenceKilledFromItsOwnCallbackStopsThere) {
  float after = 0.0f;
  // Declared before it is built so that the callback can capture it by reference; the handle is
  // filled in by the time the callback runs, at 0.5 s.
  Sequence sequence;
  sequence = Tweens::Sequence()
                 .Append(FloatTo(1.0f, 0.5f))
                 .AppendCallback([&] { sequence.Kill(); })
                 .Append(FloatTo(after, 1.0f, 0.5f))
                 .OnComplete(Note("complete"));
  // The frame still has 0.5 s left when the callback kills the sequence, enough to play the last
  // element, yet none of it is spent and OnComplete stays silent.
  Advance(1.0f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FLOAT_EQ(after, 0.0f);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, ElementsBelongToTheirSequence) {
  const Tween element = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetTarget(&value);
  Tweens::Sequence().Append(element);
  // The element no longer counts by itself; only the sequence does.
  EXPECT_EQ(Tweens::ActiveCount(), 1);

  element.Kill();
  EXPECT_TRUE(log.Contains(log::Level::Warning, "Kill on a tween that belongs to a sequence was ignored"));
  Tweens::Kill(&value);  // by target, only top-level tweens are reached
  Advance(0.5f);
  EXPECT_TRUE(element.IsActive());
  // Halfway to 10: neither kill stopped the element or its sequence.
  EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(SequenceTest, SequencesNestAndPlayBackwardsInsideAYoyo) {
  float x = 0.0f;
  float y = 0.0f;
  const Sequence inner = Tweens::Sequence()
                             .Append(FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear))
                             .InsertCallback(0.5f, Note("inner middle"));
  Tweens::Sequence().Append(inner).Append(FloatTo(y, 10.0f, 1.0f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  Advance(1.5f);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(y, 5.0f);
  Advance(1.0f);  // back at 1.5 on the timeline
  EXPECT_FLOAT_EQ(y, 5.0f);
  // This step lands exactly on the inner callback's time, and arriving there counts as passing it.
  Advance(1.0f);  // back at 0.5
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  // Passed going out, and again coming back.
  EXPECT_EQ(TakeJournal(), Journal(2, "inner middle"));
}

TEST_F(SequenceTest, MisuseIsReportedAndChangesNothing) {
  Sequence sequence = Tweens::Sequence().Append(FloatTo(1.0f, 1.0f));
  sequence.Append(sequence);
  EXPECT_TRUE(log.Contains(log::Level::Error, "a sequence cannot contain itself"));

  Advance(0.5f);
  // Stays a top-level tween after the refusal below, so the next Advance sets it playing; that is
  // what makes the later Append fail for a different reason.
  const Tween late = FloatTo(value, 2.0f, 1.0f);
  sequence.Append(late);
  EXPECT_TRUE(log.Contains(log::Level::Error, "fixed once it has begun playing"));

  Advance(0.1f);
  Tweens::Sequence().Append(late);
  EXPECT_TRUE(log.Contains(log::Level::Error, "the tween already belongs to a sequence or has begun playing"));
  // Each bad call is reported and still returns the sequence, so one chain can try three of them.
  Tweens::Sequence().Append(Tween{}).Insert(-1.0f, FloatTo(1.0f, 1.0f)).AppendCallback(nullptr);
  EXPECT_TRUE(log.Contains(log::Level::Error, "no longer active (or an empty handle)"));
  EXPECT_TRUE(log.Contains(log::Level::Error, "the time must be a finite number of seconds, zero or more; got -1"));
  EXPECT_TRUE(log.Contains(log::Level::Error, "empty callback"));
  // Being refused twice did not kill the tween, which is only 0.1 s into its 1 s.
  EXPECT_TRUE(late.IsActive());
}

}  // namespace
}  // namespace engine
