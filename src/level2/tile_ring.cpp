/*
 * Runs a picture-swapping puzzle on four clips. The constructor deals the start pictures and binds
 * the taps; two taps make a move, with `selected_` holding the first tile between them, or 0 for
 * none. A move between neighbours goes through `exchange`, which keeps input off until its tween
 * callback has swapped the frames. The handlers keep `this`, so the object has to stay in place
 * while its clips are live.
 */
#include "level2/tile_ring.h"

#include <utility>

namespace level2 {
namespace {

using namespace room;  // NOLINT(google-build-using-namespace): the vocabulary in which a level is written

constexpr std::array kStartPictures{4, 3, 1, 2};
constexpr int kTiles = kStartPictures.size();
constexpr rt::Glow kSelectionGlow{.rgb = 0x99FF00, .blur = 15};
constexpr auto kSlideTime = 400ms;

// The ring closes: 4 % 4 + 1 is 1, so 4 and 1 are neighbours. A tile is not its own neighbour, so
// a second tap on it just clears the selection.
bool areNeighbours(int first, int second) { return first % kTiles + 1 == second || second % kTiles + 1 == first; }

}  // namespace

TileRing::TileRing(Level& level, Clip& scene, Handler goalReached)
    : level_(level), scene_(scene), goalReached_(std::move(goalReached)) {
  for (int number = 1; number <= kTiles; ++number) {
    tile(number).gotoAndStop(kStartPictures.at(number - 1));
    tile(number).on(Event::Click, [this, number] { tap(number); });
  }
}

void TileRing::tap(int number) {
  const int earlier = std::exchange(selected_, 0);
  if (earlier == 0) {
    selected_ = number;
    tile(number).glow = kSelectionGlow;
  } else if (areNeighbours(earlier, number)) {
    tile(number).glow = kSelectionGlow;
    exchange(tile(earlier), tile(number));
  } else {
    tile(earlier).glow.reset();
  }
}

// The tiles slide past each other, then jump home again, each with the other's picture.
void TileRing::exchange(Clip& first, Clip& second) {
  level_.DisabledFunc();
  // The homes are copied before either tween starts, since the poses move away from them.
  const auto slid = [this, &first, &second, firstHome = first.pose, secondHome = second.pose] {
    const int firstPicture = first.frame();
    first.gotoAndStop(second.frame());
    second.gotoAndStop(firstPicture);
    first.pose = firstHome;
    second.pose = secondHome;
    first.glow = second.glow = std::nullopt;
    level_.EnabledFunc();
    // Input is on again before the handler runs, so the handler can still turn it off.
    if (inOrder()) goalReached_();
  };
  first.tween({.x = second.pose.x, .y = second.pose.y, .over = kSlideTime});
  second.tween({.x = first.pose.x, .y = first.pose.y, .over = kSlideTime, .then = slid});
}

bool TileRing::inOrder() const {
  for (int number = 1; number <= kTiles; ++number) {
    if (!tile(number).shows(number)) return false;
  }
  return true;
}

}  // namespace level2
