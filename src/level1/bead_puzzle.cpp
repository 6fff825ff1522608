/*
 * Lets the player drag beads one after another, with only the current bead listening for a press.
 * A press starts a chase of the pointer, one pull per frame, which ends at a contact, at a live
 * edge or on release. A contact arms the next bead or, after the last, calls the solved handler;
 * the other two ends send the bead home to try again.
 */
#include "level1/bead_puzzle.h"

namespace level1 {
namespace {

using rt::Event;
using rt::numbered;

constexpr int kBeads = 3;
constexpr double kPullPerFrame = 0.2;  // of the way to the pointer
constexpr double kLongestStep = 4;     // well under a wall's thickness, so that no flick jumps one
constexpr double kWaitingAlpha = 0.45;

}  // namespace

BeadPuzzle::BeadPuzzle(rt::Clip& board, rt::Handler solved) : board_(board), solved_(std::move(solved)) {
  for (int number = 1; number <= kBeads; ++number) board_[numbered("p", number)].pose.alpha = kWaitingAlpha;
  offerNextBead();
}

void BeadPuzzle::offerNextBead() {
  bead_ = &board_[numbered("p", placed_ + 1)];
  home_ = bead_->pose.position();
  bead_->pose.alpha = 1;
  bead_->on(Event::Press, [this] { startDrag(); });
}

void BeadPuzzle::startDrag() {
  bead_->bringToFront();
  bead_->on(Event::EnterFrame, [this] { followPointer(); });
  bead_->on(Event::StageRelease, [this] { sendHome(); });
}

void BeadPuzzle::followPointer() {
  const rt::Point from = bead_->pose.position();
  const rt::Point way = (bead_->parent()->pointer() - from) * kPullPerFrame;
  const int steps = static_cast<int>(std::ceil(std::hypot(way.x, way.y) / kLongestStep));
  // Touch is tested after each short step. A pointer 90 away gives a pull of 18, made in 5 steps
  // of 3.6; a pointer right on the bead gives 0 steps, so nothing is divided by zero.
  for (int step = 1; step <= steps; ++step) {
    bead_->pose.moveTo(from + way * (static_cast<double>(step) / steps));
    if (bead_->pixelsTouch(board_["hit1"])) return place();
    if (bead_->pixelsTouch(board_["hit2"])) {
      board_["spark"].pose.moveTo(bead_->pose.position());
      board_["spark"].gotoAndPlay(2);
      return sendHome();
    }
  }
}

void BeadPuzzle::endDrag() {
  bead_->off(Event::EnterFrame);
  bead_->off(Event::StageRelease);
}

void BeadPuzzle::sendHome() {
  endDrag();
  bead_->pose.moveTo(home_);
}

void BeadPuzzle::place() {
  endDrag();
  bead_->off(Event::Press);
  board_[numbered("bolt", ++placed_)].gotoAndPlay(2);
  board_["guide"].nextFrame();
  placed_ == kBeads ? solved_() : offerNextBead();
}

}  // namespace level1
