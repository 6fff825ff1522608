/*
 * Handles boards on which items are placed one click at a time. A click looks for the first empty
 * socket that takes the selected item, sets its flag, adjusts the inventory and drops the matching
 * picture into place. When the last socket is filled the board is marked full and moves on,
 * through an animation or after a short delay. Sockets are numbered in list order throughout,
 * which ties each flag to its picture.
 */
#include "level3/socket_board.h"

namespace level3 {
namespace {

bool isFull(const SocketBoard& board) {
  return std::ranges::all_of(board.sockets, [](const Sockets& sockets) {
    return std::ranges::all_of(sockets.filled, [](const bool* filled) { return *filled; });
  });
}

// Returns the number of the piece placed, or 0.
int placeSelected(Game_3& game, const SocketBoard& board) {
  // Counts filled and unsuitable sockets too, so the result names the right picture. With groups
  // of 2, 2 and 1, the single socket of the third group is number 5.
  int number = 0;
  for (const auto& [item, count, places] : board.sockets) {
    for (bool* filled : places) {
      ++number;
      if (*filled || !game.inventory.isSelected(item) || (count && *count < 1)) continue;
      *filled = true;
      // The count drops only if there is one. With three balls held, the first two placements
      // leave 2 and 1 and merely deselect; the third leaves 0 and discards the item, as does
      // placing an uncounted one.
      const bool moreHeld = count && --*count > 0;
      moreHeld ? game.inventory.deselect() : game.inventory.discard(item);
      game.showCounts();
      return number;
    }
  }
  return 0;
}

void clickBoard(Game_3& game, Clip& scene, const SocketBoard& board) {
  game.playSound("numtext");
  const int number = placeSelected(game, board);
  if (number == 0) return;
  Clip& piece = scene[numbered("d", number)];
  piece.visible = true;
  piece.pose.alpha = 0;
  // Starts the piece 16 higher and transparent, then brings it down to its original place: from y
  // 100 it jumps to 84 and glides back to 100.
  piece.pose.y -= 16;
  piece.tween({.y = piece.pose.y + 16, .alpha = 1, .over = 200ms});
  if (!isFull(board)) return;

  *board.full = true;
  // Without an animation, input stays disabled through the delay, so no click can arrive before
  // the board reaches its resting frame.
  if (board.play) return playSolved(game, scene, board.play);
  game.DisabledFunc();
  scene.after(game.sceneOptions.solveDelay, [&game, &scene, next = board.next] {
    game.EnabledFunc();
    scene.gotoAndStop(next);
  });
}

}  // namespace

void addSocketBoard(Game_3& game, const SocketBoard& board) {
  // The board is copied into the handlers, as callers pass a local object that is gone by the time
  // of a click.
  const auto arm = [&game, board](Clip& scene) {
    scene[board.target].on(Event::Click, [&game, &scene, board] { clickBoard(game, scene, board); });
  };
  game.scene(board.closeUp).skip(board.frame, board.full, board.next).on(board.frame, arm, {board.target});
  showPlacedPieces(game.scene(board.closeUp), board.frame, board);
}

void showPlacedPieces(Scene scene, Frame frame, const SocketBoard& board) {
  int number = 0;
  for (const Sockets& sockets : board.sockets) {
    for (const bool* filled : sockets.filled) {
      const std::string piece = numbered("d", ++number);
      // Reads the flag through its pointer on each entry to the frame, so pieces placed since the
      // last visit appear.
      scene.on(frame, [piece, filled](Clip& clip) { clip[piece].visible = *filled; }, {piece.c_str()});
    }
  }
}

}  // namespace level3
