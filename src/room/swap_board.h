#pragma once

#include "room/level.h"

namespace room {

// Numbered tiles of which the player taps two, to exchange their pictures. A tile's picture is its frame.
class SwapBoard {
 public:
  struct Rules {
    const char* stem;           // of the tiles' names
    std::vector<int> pictures;  // at the start
    std::vector<int> goal;
    rt::Glow glow;  // of a chosen tile
    std::function<bool(int, int)> canSwap;
    Handler goalReached;  // once the tiles no longer take taps
    // A goal reached before its clue was seen is passed over, and the tiles play on.
    std::function<bool()> clueSeen = [] { return true; };
  };

  SwapBoard(Level& level, Clip& board, Rules rules);

 private:
  void tap(int number);
  void exchange(Clip& first, Clip& second);
  bool atGoal() const;
  Clip& tile(int number) const { return board_[numbered(rules_.stem, number)]; }

  Level& level_;
  Clip& board_;
  Rules rules_;
  int chosen_ = 0;
};

}  // namespace room
