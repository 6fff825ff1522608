/*
 * Pins down the order in which the stage runs frame scripts, timers, tweens and clicks, and what
 * happens to them when a clip is removed. The fixture shows one small page, and handlers append
 * words to a shared list that is compared with the expected order. Time moves only when a test
 * advances the stage, so results do not depend on the machine's speed. Frame scripts have to be
 * registered before showDoor, because showing the page runs them.
 */
#include "runtime/stage.h"

#include <gmock/gmock.h>

#include "runtime/display_list.h"

namespace {

using namespace rt;
using testing::ElementsAre;
using testing::IsEmpty;

// A page of three frames. The door stands on the last two; its knob is a button.
const Symbol kPage{
    .id = "page",
    .frameCount = 3,
    .labels = {{"end", 3}},
    .children = {{.name = "floor", .hitShapes = {kStageArea}},
                 {.id = "door",
                  .name = "door",
                  .on = {2, 3},
                  .origin = {100, 100},
                  .frameCount = 4,
                  .children = {{.id = "knob", .name = "knob", .frameCount = 2, .hitShapes = {{0, 0, 50, 50}}}}}}};
// The door's origin puts the knob between 100 and 150 on both axes, so this point lies on it and
// the next one on the floor alone.
constexpr Point kOnKnob{120, 120};
constexpr Point kOnFloor{400, 400};

class StageTest : public testing::Test {
 protected:
  Handler note(std::string what) {
    return [this, what = std::move(what)] { notes.push_back(what); };
  }
  void noteFrame(const char* id, int frame) {
    scripts.onFrame(id, frame, [noted = note(id + std::to_string(frame))](Clip&) { noted(); });
  }
  Clip& showDoor() {
    Clip& page = stage.root().add(kPage, &scripts);
    // The door is absent from frame 1, so the page has to move on before its children can be
    // reached.
    page.gotoAndStop(2);
    return page;
  }
  void tap(Point point) {
    stage.pointerDown(point);
    stage.pointerUp(point);
  }
  void wait(Duration time) { stage.advanceTo(stage.now() + time); }

  // Declared before the stage and so destroyed after it, as the page's clips are given a pointer
  // to these scripts.
  Scripts scripts;
  Stage stage;
  std::vector<std::string> notes;
};

TEST_F(StageTest, AParentsScriptRunsFirstAndAChildThatItMovedSkipsItsFirstFrame) {
  noteFrame("page", 2);
  // When the door's own turn comes it already stands on frame 3, so only that frame's script runs.
  scripts.onFrame("page", 2, [](Clip& page) { page["door"].gotoAndStop(3); });
  noteFrame("door", 1);
  noteFrame("door", 3);
  noteFrame("knob", 1);
  showDoor();
  EXPECT_THAT(notes, ElementsAre("page2", "door3", "knob1"));
}

TEST_F(StageTest, AGoToTheFrameShownRunsNoScriptButStillPlaysOrStops) {
  noteFrame("page", 2);
  Clip& page = showDoor();
  page.gotoAndPlay(2);
  wait(1s);
  EXPECT_THAT(notes, ElementsAre("page2"));
  EXPECT_EQ(page.label(), "end");
  // Nothing is due any more: the page has played on to its last frame and stopped there instead of
  // looping.
  EXPECT_FALSE(stage.nextDue());
}

TEST_F(StageTest, AChildIsTheSameAlongItsFramesAndNewOnComingBack) {
  Clip& page = showDoor();
  page["door"].gotoAndStop(4);
  page.gotoAndStop("end");
  EXPECT_EQ(page["door"].frame(), 4);
  // The door does not stand on frame 1, so it is removed here and the next visit makes a new one.
  page.gotoAndStop(1);
  page.gotoAndStop(3);
  EXPECT_EQ(page["door"].frame(), 1);
}

TEST_F(StageTest, TimelinesRunAt24FramesASecond) {
  const Symbol longOne{.frameCount = 1000};
  Clip& clip = stage.root().add(longOne, nullptr);
  clip.play();
  wait(10s);
  // Ten seconds are 240 steps from frame 1. Rounding a frame to 42 ms would give only 238.
  EXPECT_EQ(clip.frame(), 241);
}

TEST_F(StageTest, AClipCanRemoveItselfInItsOwnHandler) {
  Clip& page = showDoor();
  Clip& knob = page["knob"];
  // The running handler must outlive the removal: its captured string still has 100 characters at
  // the end. On the removed knob the goto and the timer have no effect, and the click skips the
  // removed door but still reaches the page.
  knob.on(Event::Click, [&, kept = std::string(100, 'x')] {
    page.gotoAndStop(1);
    knob.gotoAndStop(2);
    knob.after(1ms, note("timer of a removed clip"));
    notes.push_back(std::to_string(knob.frame()) + " " + std::to_string(kept.size()));
  });
  page["door"].on(Event::Click, note("removed door"));
  page.on(Event::Click, note("page"));
  tap(kOnKnob);
  wait(1s);
  EXPECT_THAT(notes, ElementsAre("1 100", "page"));
}

TEST_F(StageTest, TimersTweensAndStageListenersEndWithTheirClip) {
  Clip& page = showDoor();
  Timer tick = page["knob"].every(10ms, note("tick"));
  page["door"].tween({.x = 0, .over = 100ms, .then = note("tween")});
  page["door"].on(Event::EnterFrame, note("frame"));
  // Shorter than a frame of about 42 ms and than the 100 ms tween, so only the tick has come
  // before the door goes.
  wait(10ms);
  page.gotoAndStop(1);
  const Timer later = page.after(500ms, note("later"));
  wait(100ms);
  tick.cancel();
  EXPECT_TRUE(later.running());
  wait(1s);
  EXPECT_THAT(notes, ElementsAre("tick", "later"));
}

TEST_F(StageTest, TimersRunInTimeOrderAndMayCancelEachOther) {
  Clip& clip = stage.root();
  Timer second;
  clip.after(30ms, note("last"));
  Timer repeating = clip.every(10ms, [&] {
    notes.emplace_back("repeating");
    // This timer is due at the same 10 ms but was armed later, so it can still be stopped. At 20
    // ms the second note makes the repeating timer cancel itself, ahead of the last one at 30 ms.
    second.cancel();
    if (notes.size() == 2) repeating.cancel();
  });
  second = clip.after(10ms, note("cancelled"));
  wait(1s);
  EXPECT_THAT(notes, ElementsAre("repeating", "repeating", "last"));
}

TEST_F(StageTest, ArmingAgainKeepsOneHandlerInItsTurn) {
  Clip& knob = showDoor()["knob"];
  knob.on(Event::Press, note("replaced"));
  knob.on(Event::Press, note("another owner's"), this);
  // Arming again without an owner replaces the first handler but keeps its place ahead of the
  // other owner's.
  knob.on(Event::Press, note("first"));
  tap(kOnKnob);
  EXPECT_THAT(notes, ElementsAre("first", "another owner's"));
}

TEST_F(StageTest, AClickNeedsPressAndReleaseOnOneClipWithInputOn) {
  Clip& page = showDoor();
  page["knob"].on(Event::Click, note("knob"));
  page["floor"].on(Event::Click, note("floor"));
  stage.pointerDown(kOnKnob);
  stage.pointerUp(kOnFloor);
  // Coming back to the knob does not complete the click, as the release over the floor has already
  // ended the press.
  stage.pointerUp(kOnKnob);
  EXPECT_THAT(notes, IsEmpty());

  // With the door's input off, the tap falls through to the floor behind it. Later the floor in
  // front covers the knob, with the same result.
  page["door"].inputEnabled = false;
  tap(kOnKnob);
  page["door"].inputEnabled = true;
  page["floor"].bringToFront();
  tap(kOnKnob);
  page["floor"].restoreDepth();
  tap(kOnKnob);
  EXPECT_THAT(notes, ElementsAre("floor", "floor", "knob"));
}

TEST_F(StageTest, TweensFollowTheirEaseAndPathAndEndExactly) {
  struct Case {
    Tween tween;
    Point halfway;
  };
  // At half time QuadOut gives 1 - 0.25 = 0.75 and SineIn gives 1 - cos 45° = 0.2929. The via
  // point bends the path without lying on it: y is half of 80 at the middle, so 40.
  for (auto [tween, halfway] :
       {Case{{.ease = Ease::QuadOut}, {75, 0}}, Case{{.ease = Ease::SineIn}, {29.29, 0}},
        Case{{.ease = Ease::BounceOut}, {76.56, 0}}, Case{{.via = Point{50, 80}, .ease = Ease::Linear}, {50, 40}}}) {
    Clip& clip = stage.root().add(kPage, nullptr);
    tween.x = 100;
    tween.over = 1s;
    clip.tween(tween);
    wait(500ms);
    EXPECT_NEAR(clip.pose.x, halfway.x, 0.01);
    EXPECT_NEAR(clip.pose.y, halfway.y, 0.01);
    wait(500ms);
    EXPECT_EQ(clip.pose.position(), (Point{100, 0}));
    EXPECT_FALSE(stage.busy());
  }
}

}  // namespace
