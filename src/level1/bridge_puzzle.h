#pragma once

#include <array>

#include "room/swap_board.h"

namespace level1 {

// The harbour model's rules: tiles 1-9 in three rows, each row with a swing bridge.
struct Harbour {
  static constexpr int kRows = 3;

  // A bridge spans its row's left pair at 0 degrees and the right pair at 180.
  bool canSwap(int a, int b) const;
  // Returns the bridge's new angle.
  int turnBridge(int row) { return angles.at(row - 1) += 90; }

  std::array<int, kRows> angles{};
};

// Plays a harbour on the tiles `r1` to `r9`, the bridges `m1` to `m3` and the knobs `n1` to `n3` of `board`.
class BridgePuzzle {
 public:
  BridgePuzzle(room::Level& level, rt::Clip& board, rt::Handler onSolved);

 private:
  void turnKnob(int row);

  rt::Clip& board_;
  Harbour harbour_;
  room::SwapBoard tiles_;
};

}  // namespace level1
