#include "level1/bridge_puzzle.h"

#include <utility>

namespace level1 {

using namespace std::chrono_literals;

constexpr rt::Glow kTileGlow{.rgb = 0xFFC400, .blur = 14};

bool Harbour::canSwap(int a, int b) const {
  const int row = (a - 1) / 3;
  if (std::abs(a - b) != 1 || row != (b - 1) / 3) return false;
  const bool leftPair = std::min(a, b) % 3 == 1;
  return angles.at(row) % 360 == (leftPair ? 0 : 180);
}

BridgePuzzle::BridgePuzzle(room::Level& level, rt::Clip& board, rt::Handler onSolved)
    : level_(level), board_(board), onSolved_(std::move(onSolved)) {
  showTiles();
  for (int number = 1; number <= Harbour::kTiles; ++number) {
    tile(number).on(rt::Event::Click, [this, number] { tap(number); });
  }
  for (int row = 1; row <= Harbour::kRows; ++row) {
    board_[rt::numbered("n", row)].on(rt::Event::Click, [this, row] { turnKnob(row); });
  }
}

void BridgePuzzle::turnKnob(int row) {
  board_[rt::numbered("n", row)].gotoAndPlay(2);
  board_[rt::numbered("m", row)].tween({.rotation = harbour_.turnBridge(row), .over = 100ms});
}

void BridgePuzzle::tap(int number) {
  const int first = std::exchange(selected_, 0);
  if (first == 0) {
    selected_ = number;
    tile(number).glow = kTileGlow;
  } else if (harbour_.canSwap(first, number)) {
    exchange(first, number);
  } else {
    tile(first).glow.reset();
  }
}

// The two clips cross and then jump home, as they exchange their pictures.
void BridgePuzzle::exchange(int a, int b) {
  level_.DisabledFunc();
  const double homeA = tile(a).pose.x;
  const double homeB = tile(b).pose.x;
  const auto arrive = [=, this] {
    tile(a).pose.x = homeA;
    tile(b).pose.x = homeB;
    tile(a).glow = tile(b).glow = std::nullopt;
    harbour_.swap(a, b);
    showTiles();
    level_.EnabledFunc();
    if (harbour_.solved()) onSolved_();
  };
  tile(b).glow = kTileGlow;
  tile(a).tween({.x = homeB, .over = 400ms});
  tile(b).tween({.x = homeA, .over = 400ms, .then = arrive});
}

void BridgePuzzle::showTiles() {
  for (int number = 1; number <= Harbour::kTiles; ++number)
    tile(number).gotoAndStop(int{harbour_.tiles.at(number - 1)});
}

}  // namespace level1
