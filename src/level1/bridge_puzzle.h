#pragma once

#include <array>

#include "room/level.h"

namespace level1 {

// The harbour model's rules: tiles 1-9 in three rows, each row with a swing bridge.
struct Harbour {
  enum Tile { Water = 1, Sailboat, Steamer };  // the frames of a tile
  static constexpr int kRows = 3;
  static constexpr int kTiles = 9;
  using Tiles = std::array<Tile, kTiles>;

  // A bridge spans its row's left pair at 0 degrees and the right pair at 180.
  bool canSwap(int a, int b) const;
  void swap(int a, int b) { std::swap(tiles.at(a - 1), tiles.at(b - 1)); }
  // Returns the bridge's new angle.
  int turnBridge(int row) { return angles.at(row - 1) += 90; }
  bool solved() const { return tiles == Tiles{Sailboat, Water, Water, Steamer, Water, Water, Water, Water, Sailboat}; }

  Tiles tiles{Water, Water, Sailboat, Water, Water, Steamer, Sailboat, Water, Water};
  std::array<int, kRows> angles{};
};

// Plays a harbour on the tiles `r1` to `r9`, the bridges `m1` to `m3` and the knobs `n1` to `n3` of `board`.
class BridgePuzzle {
 public:
  BridgePuzzle(room::Level& level, rt::Clip& board, rt::Handler onSolved);

 private:
  void turnKnob(int row);
  void tap(int number);
  void exchange(int a, int b);
  void showTiles();
  rt::Clip& tile(int number) const { return board_[rt::numbered("r", number)]; }

  room::Level& level_;
  rt::Clip& board_;
  rt::Handler onSolved_;
  Harbour harbour_;
  int selected_ = 0;
};

}  // namespace level1
