/*
 * Runs a puzzle in which two tapped tiles trade pictures until they match the goal. The first tap
 * marks a tile in `chosen_`, and the second either drops the choice or starts the slide, with
 * input off until it ends. The handlers keep `this`, so the board object must last as long as they
 * can fire.
 */
#include "room/swap_board.h"

#include <utility>

namespace room {

constexpr auto kSlideTime = 400ms;

SwapBoard::SwapBoard(Level& level, Clip& board, Rules rules) : level_(level), board_(board), rules_(std::move(rules)) {
  for (int number = 1; number <= std::ssize(rules_.pictures); ++number) {
    tile(number).gotoAndStop(rules_.pictures[number - 1]);
    tile(number).on(Event::Click, [this, number] { tap(number); });
  }
}

void SwapBoard::tap(int number) {
  // The choice is cleared on each tap, so a refused second tile does not become the new choice.
  const int earlier = std::exchange(chosen_, 0);
  if (earlier != 0 && !rules_.canSwap(earlier, number)) return tile(earlier).glow.reset();
  tile(number).glow = rules_.glow;
  if (earlier != 0) return exchange(tile(earlier), tile(number));
  chosen_ = number;
}

// The tiles slide past each other, then jump home again, each with the other's picture.
void SwapBoard::exchange(Clip& first, Clip& second) {
  level_.DisabledFunc();
  // The home poses are copied now, before the tweens move the tiles.
  const auto slid = [this, &first, &second, firstHome = first.pose, secondHome = second.pose] {
    // Kept aside because the next line overwrites the first tile's frame.
    const int firstPicture = first.frame();
    first.gotoAndStop(second.frame());
    second.gotoAndStop(firstPicture);
    first.pose = firstHome;
    second.pose = secondHome;
    first.glow = second.glow = std::nullopt;
    level_.EnabledFunc();
    // A goal reached before the clue was seen leaves the tiles armed, and is tested again after
    // the next swap.
    if (!atGoal() || !rules_.clueSeen()) return;
    for (int number = 1; number <= std::ssize(rules_.pictures); ++number) tile(number).off(Event::Click);
    rules_.goalReached();
  };
  first.tween({.x = second.pose.x, .y = second.pose.y, .over = kSlideTime});
  // Both slides take equally long, so one `then` serves the pair.
  second.tween({.x = first.pose.x, .y = first.pose.y, .over = kSlideTime, .then = slid});
}

bool SwapBoard::atGoal() const {
  for (int number = 1; number <= std::ssize(rules_.goal); ++number) {
    if (!tile(number).shows(rules_.goal[number - 1])) return false;
  }
  return true;
}

}  // namespace room
