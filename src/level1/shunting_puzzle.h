#pragma once

#include <array>

#include "room/level.h"

namespace level1 {

// The toy railway's rules. Its places are a siding 1-4, a spur 5 and the station 6-9; 4, 5 and 6 form a junction.
struct ShuntingYard {
  enum Piece { Tender = 1, Engine, Tank, Coach, Empty };  // the frames of a place
  static constexpr int kPlaces = 9;

  static bool atJunction(int place) { return place >= 4 && place <= 6; }
  static bool neighbours(int a, int b);

  Piece at(int place) const { return pieces.at(place - 1); }
  bool canMove(int from, int to) const { return at(from) != Empty && at(to) == Empty && neighbours(from, to); }
  void move(int from, int to) { std::swap(pieces.at(from - 1), pieces.at(to - 1)); }
  bool inGoalOrder() const { return at(6) == Tank && at(7) == Coach && at(8) == Tender && at(9) == Engine; }

  std::array<Piece, kPlaces> pieces{Tender, Engine, Tank, Coach, Empty, Empty, Empty, Empty, Empty};
};

// Plays a yard on the places `m1` to `m9` of `board`.
class ShuntingPuzzle {
 public:
  ShuntingPuzzle(room::Level& level, rt::Clip& board, rt::Handler onGoalOrder);

 private:
  void tap(int number);
  void select(int number);
  void shunt(int from, int to);
  void showYard();
  rt::Clip& place(int number) const { return board_[rt::numbered("m", number)]; }
  rt::Point wayPoint(int number) const;

  room::Level& level_;
  rt::Clip& board_;
  rt::Handler onGoalOrder_;
  ShuntingYard yard_;
  int selected_ = 0;
};

}  // namespace level1
