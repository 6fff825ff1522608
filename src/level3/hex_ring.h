#pragma once

#include <array>

#include "level3/game_3.h"

namespace level3 {

// Nineteen cells in a hexagon: 1 to 12 the outer ring, 13 to 18 the inner ring, 19 the centre, all clockwise.
// Each of seven rotors moves the colours of the six cells around it on by one place.
struct HexRing {
  static constexpr int kCells = 19;
  static constexpr int kRotors = 7;

  // The cells that a rotor moves, in turning order.
  static const std::array<int, 6>& ringOf(int rotor);

  void turn(int rotor);
  bool solved() const;
  int colourOf(int cell) const { return colours.at(cell - 1); }

  std::array<int, kCells> colours{1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 3, 1, 3, 1, 1, 1, 1};
};

// Plays a `HexRing` on the cells `m1` ... and the rotors `r1` ... of the hatch.
class HexRingBoard {
 public:
  HexRingBoard(Game_3& game, Clip& hatch);

 private:
  void turn(int rotor);
  void endTurn(int rotor);
  Clip& cell(int number) const { return hatch_[numbered("m", number)]; }

  Game_3& game_;
  Clip& hatch_;
  HexRing ring_;
  std::array<rt::Point, HexRing::kCells> homes_;
};

}  // namespace level3
