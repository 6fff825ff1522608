#pragma once

#include "level3/game_3.h"

namespace level3 {

// The places of a board that take one kind of item, in the order in which they are filled.
struct Sockets {
  int item;
  int* count = nullptr;  // of a counted item: the pieces held
  std::vector<bool*> filled;
};

// Each click on `target` places one piece of the selected item. The pieces' pictures are `d1`, `d2` ..., numbered
// through all the sockets.
struct SocketBoard {
  const char* closeUp;
  Frame frame = 1;
  const char* target;
  std::vector<Sockets> sockets;
  bool* full;
  Frame play;  // the first frame of the full board's animation, if it has one
  Frame next;  // the resting frame of the full board
};

void addSocketBoard(Game_3& game, const SocketBoard& board);
// Makes another picture of the board, such as its room look, show only the pieces that have been placed.
void showPlacedPieces(Scene scene, Frame frame, const SocketBoard& board);

}  // namespace level3
