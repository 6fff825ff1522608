/*
 * Runs a sliding game in which two neighbouring tiles swap only while their row's bridge spans
 * them. A knob click turns the bridge in the Harbour rules first and then tweens its clip to the
 * angle returned, while the swap board asks the same rules through canSwap. At the goal the knobs
 * go dead before the solved handler runs.
 */
#include "level1/bridge_puzzle.h"

#include <utility>

namespace level1 {

using namespace std::chrono_literals;

enum Tile { Water = 1, Sailboat, Steamer };  // the frames of a tile

bool Harbour::canSwap(int a, int b) const {
  // Tiles count from 1, so 3 and 4 differ by one but lie in rows 0 and 1 and are refused.
  const int row = (a - 1) / 3;
  if (std::abs(a - b) != 1 || row != (b - 1) / 3) return false;
  // Tiles 4 and 5 need 0 degrees, 5 and 6 need 180; at 90 or 270 neither pair swaps.
  const bool leftPair = std::min(a, b) % 3 == 1;
  return angles.at(row) % 360 == (leftPair ? 0 : 180);
}

BridgePuzzle::BridgePuzzle(room::Level& level, rt::Clip& board, rt::Handler onSolved)
    : board_(board),
      tiles_(level, board,
             {.stem = "r",
              .pictures = {Water, Water, Sailboat, Water, Water, Steamer, Sailboat, Water, Water},
              .goal = {Sailboat, Water, Water, Steamer, Water, Water, Water, Water, Sailboat},
              .glow = {.rgb = 0xFFC400, .blur = 14},
              .canSwap = [this](int a, int b) { return harbour_.canSwap(a, b); },
              .goalReached =
                  [this, onSolved = std::move(onSolved)] {
                    for (int row = 1; row <= Harbour::kRows; ++row)
                      board_[rt::numbered("n", row)].off(rt::Event::Click);
                    onSolved();
                  }}) {
  for (int row = 1; row <= Harbour::kRows; ++row) {
    board_[rt::numbered("n", row)].on(rt::Event::Click, [this, row] { turnKnob(row); });
  }
}

void BridgePuzzle::turnKnob(int row) {
  board_[rt::numbered("n", row)].gotoAndPlay(2);
  board_[rt::numbered("m", row)].tween({.rotation = harbour_.turnBridge(row), .over = 100ms});
}

}  // namespace level1
