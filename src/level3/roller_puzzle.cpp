/*
 * Runs a drag puzzle in which four rollers ink the patches beneath them. A press starts a drag,
 * each pointer move shifts the roller and inks what its drum touches, and a release ends the drag.
 * No separate progress is kept: a roller is finished when none of its six patches is still on
 * frame 1. Finishing rollers 1 and 2 unlocks 3 and 4, and finishing those calls the solved
 * handler.
 */
#include "level3/roller_puzzle.h"

#include <array>
#include <ranges>

namespace level3 {
namespace {

using rt::Event;
using rt::numbered;

// A roller that reaches an end of its rail springs back from it.
struct RailEnd {
  // Reaching or passing this position triggers the spring back; backTo is where the roller then
  // lands, inside the rail.
  double at;
  double backTo;
};

struct Roller {
  int firstPatch;
  int inkedFrame;
  RailEnd right;
};

constexpr RailEnd kLeftEnd{-300, -230};
constexpr RailEnd kMiddle{-10, -20};
constexpr RailEnd kRightEnd{200, 190};
// Indexed by roller number less one. Rollers 1 to 4 own patches 1-6, 13-18, 7-12 and 19-24; the
// first two turn back at the middle, the others at the far right.
constexpr std::array<Roller, 4> kRollers{{{1, 3, kMiddle}, {13, 3, kMiddle}, {7, 2, kRightEnd}, {19, 2, kRightEnd}}};
constexpr int kPatchesEach = 6;
constexpr double kPullPerMove = 0.3;  // of the way to the pointer

// The view is lazy and looks each patch up on the board as it is walked, so it must not outlive
// the board.
auto patchesOf(rt::Clip& board, int roller) {
  const int first = kRollers.at(roller - 1).firstPatch;
  return std::views::iota(first, first + kPatchesEach) |
         std::views::transform([&board](int number) { return &board[numbered("s", number)]; });
}

}  // namespace

// Roller 1 at -100 with the pointer at 0 moves 0.3 of the 100 between them, to -70. With the
// pointer at 300 it would reach 20, past its end at -10, and so lands on -20.
double rollerFollows(int roller, double x, double pointerX) {
  const RailEnd right = kRollers.at(roller - 1).right;
  x += kPullPerMove * (pointerX - x);
  if (x <= kLeftEnd.at) return kLeftEnd.backTo;
  return x >= right.at ? right.backTo : x;
}

RollerPuzzle::RollerPuzzle(rt::Clip& board, rt::Handler solved) : board_(board), solved_(std::move(solved)) {
  for (int roller = 1; roller <= std::ssize(kRollers); ++roller) setReady(roller, roller <= 2);
}

rt::Clip& RollerPuzzle::rollerClip(int roller) const { return board_[numbered("m", roller)]; }

void RollerPuzzle::setReady(int roller, bool ready) {
  rt::Clip& clip = rollerClip(roller);
  clip.inputEnabled = ready;
  clip["cue"].visible = ready;
  clip.on(Event::Press, [this, roller] { startDrag(roller); });
}

void RollerPuzzle::startDrag(int roller) {
  // The move listener doubles as the sign that a drag is running, so a second press cannot start
  // another.
  if (board_.listensFor(Event::StageMove)) return;
  rollerClip(roller)["cue"].visible = false;
  board_.on(Event::StageMove, [this, roller] { roll(roller); });
  board_.on(Event::StageRelease, [this, roller] { endDrag(roller); });
}

void RollerPuzzle::roll(int roller) {
  rt::Clip& clip = rollerClip(roller);
  clip.pose.x = rollerFollows(roller, clip.pose.x, board_.pointer().x);
  // A roller that finished during this drag still follows the pointer until release, but must not
  // run the completion steps again.
  if (finished(roller)) return;
  for (rt::Clip* patch : patchesOf(board_, roller)) {
    if (clip["drum"].pixelsTouch(*patch)) patch->gotoAndStop(kRollers.at(roller - 1).inkedFrame);
  }
  if (!finished(roller)) return;
  setReady(roller, false);
  // The right pair takes no input until the left pair is done, so these two being finished means
  // all four are. The drag is ended before solved_ runs, leaving no stage listeners behind.
  if (finished(3) && finished(4)) {
    endDrag(roller);
    solved_();
  } else if (roller <= 2 && finished(1) && finished(2)) {
    setReady(3, true);
    setReady(4, true);
  }
}

void RollerPuzzle::endDrag(int roller) {
  rollerClip(roller)["cue"].visible = !finished(roller);
  board_.off(Event::StageMove);
  board_.off(Event::StageRelease);
}

bool RollerPuzzle::finished(int roller) const {
  return std::ranges::none_of(patchesOf(board_, roller), [](const rt::Clip* patch) { return patch->shows(1); });
}

}  // namespace level3
