/*
 * Runs the timing lock on the sluice gate. The lever starts the screen and arms seven buttons;
 * each press is checked against the screen's current frame, and correct ones are collected in
 * order. The seventh ends the attempt: success sets puz and plays the opening, anything else
 * resets the buttons and waits for the lever again.
 */
#include "level3/timing_lock.h"

#include <utility>

namespace level3 {
namespace {

constexpr int kButtons = 7;
constexpr int kAtRest = 1;  // frames of the screen, the start lever and a button
constexpr int kLive = 2;
// On reaching this frame the screen jumps back to its first live frame, so the marks go round
// until the attempt is judged.
constexpr int kScreenRepeats = 192;
constexpr rt::Glow kCountedGlow{.rgb = 0xFFFFFF, .blur = 4};

// The button whose mark the screen shows on a frame, or 0.
int markOn(int frame) {
  // Each pair holds the first frame of a mark, latest first, so the first match is the current
  // one. Frame 100 fails 167, 139 and 111, then matches 84 and gives button 6; the resting frame 1
  // matches none.
  constexpr std::array<std::pair<int, int>, kButtons> kLastFirst{
      {{167, 1}, {139, 5}, {111, 4}, {84, 6}, {57, 2}, {26, 3}, {kLive, 7}}};
  for (const auto& [from, mark] : kLastFirst) {
    if (frame >= from) return mark;
  }
  return 0;
}

}  // namespace

void TimingLock::bind(Game_3& game, const char* closeUp) {
  game.scene("Symbol8copy_370").on(kScreenRepeats, [](Clip& screen) { screen.gotoAndPlay(kLive); });
  game.scene(closeUp)
      .on(1, [&game](Clip& lock) { lock.own<TimingLock>(game, lock); },
          {"mm", "ss", "m1", "m2", "m3", "m4", "m5", "m6", "m7"})
      .animation(2, 3)
      .interlude(2)
      .on(3, [&game](Clip&) { game.spots.endFun(); });
}

TimingLock::TimingLock(Game_3& game, Clip& closeUp) : game_(game), closeUp_(closeUp) {
  // A game can be saved between the last press and the opening.
  game.vars.puz ? closeUp.gotoAndPlay(2) : awaitStart();
}

void TimingLock::awaitStart() {
  closeUp_["mm"].gotoAndStop(kAtRest);
  closeUp_["mm"].on(Event::Click, [this] { startAttempt(); });
}

void TimingLock::startAttempt() {
  // The lever is disarmed during an attempt; a second pull would arm the buttons again, including
  // those already counted.
  closeUp_["mm"].off(Event::Click);
  closeUp_["mm"].gotoAndPlay(kLive);
  closeUp_["ss"].gotoAndPlay(kLive);
  for (int number = 1; number <= kButtons; ++number) button(number).on(Event::Click, [this, number] { press(number); });
}

void TimingLock::press(int number) {
  // A badly timed press is ignored without penalty, and the button stays armed for the next round
  // of the screen.
  if (number != markOn(closeUp_["ss"].frame())) return;
  Clip& pressed = button(number);
  // A counted button cannot count twice, so seven entries mean seven different buttons.
  pressed.off(Event::Click);
  pressed.gotoAndStop(kLive);
  pressed.glow = kCountedGlow;
  pressed.tween({.scale = 0.8, .over = 100ms});
  counted_.push_back(number);
  if (counted_.size() == kButtons) judgeAttempt();
}

void TimingLock::judgeAttempt() {
  closeUp_["ss"].gotoAndStop(kAtRest);
  // Success takes the order 1 to 7 and the clue hint3; the right order without the clue resets
  // like a wrong one. Marks appear as 7, 3, 2, 6, 4, 5, 1, so a sorted attempt needs at least five
  // passes: 1, then 2, then 3 to 5, then 6, then 7.
  if (game_.vars.hint3 && std::ranges::is_sorted(counted_)) {
    game_.vars.puz = true;
    return closeUp_.gotoAndPlay(2);
  }
  // Taking the list out leaves counted_ empty for the next attempt, which otherwise could never
  // stop at exactly seven.
  for (const int number : std::exchange(counted_, {})) {
    button(number).gotoAndStop(kAtRest);
    button(number).glow.reset();
    button(number).tween({.scale = 1, .over = 100ms});
  }
  awaitStart();
}

}  // namespace level3
