/*
 * Keeps a puzzle of colours on rings of cells and shows it on clips. `HexRing` holds just the
 * colours and turns them at once; `HexRingBoard` disables input, turns the model, lets the cells
 * slide and, when the time is up, checks for the goal in `endTurn`. The colours are not part of
 * `MyVar3`, so a new board begins from the start pattern.
 */
#include "level3/hex_ring.h"

namespace level3 {
namespace {

// Turns only move colours about, so the start pattern must hold the same ones: fifteen 1s, two 2s
// and two 3s.
constexpr std::array<int, HexRing::kCells> kGoal{1, 1, 1, 1, 1, 1, 3, 1, 2, 1, 1, 1, 1, 1, 1, 3, 2, 1, 1};
// Row n lists the cells around cell 12 + n, and its last entry feeds its first.
constexpr std::array<std::array<int, 6>, HexRing::kRotors> kRings{{{1, 2, 14, 19, 18, 12},
                                                                   {2, 3, 4, 15, 19, 13},
                                                                   {4, 5, 6, 16, 19, 14},
                                                                   {19, 15, 6, 7, 8, 17},
                                                                   {16, 8, 9, 10, 18, 19},
                                                                   {12, 13, 19, 17, 10, 11},
                                                                   {13, 14, 15, 16, 17, 18}}};
constexpr rt::Duration kTurnTime = 500ms;
constexpr int kRotorIdle = 1;
constexpr int kRotorTurning = 2;

}  // namespace

const std::array<int, 6>& HexRing::ringOf(int rotor) { return kRings.at(rotor - 1); }

void HexRing::turn(int rotor) {
  // Starts with the last cell's colour and swaps it along the ring. Rotor 2, turned first, makes 3
  // 1 2 1 3 1 out of 1 2 1 3 1 3.
  int carried = colourOf(ringOf(rotor).back());
  for (const int cell : ringOf(rotor)) std::swap(carried, colours.at(cell - 1));
}

bool HexRing::solved() const { return colours == kGoal; }

HexRingBoard::HexRingBoard(Game_3& game, Clip& hatch) : game_(game), hatch_(hatch) {
  for (int number = 1; number <= HexRing::kCells; ++number) {
    cell(number).gotoAndStop(ring_.colourOf(number));
    homes_.at(number - 1) = cell(number).pose.position();
  }
  for (int rotor = 1; rotor <= HexRing::kRotors; ++rotor) {
    hatch[numbered("r", rotor)].on(Event::Click, [this, rotor] { turn(rotor); });
  }
}

// Each cell takes its new colour at once, and slides home from the place that the colour came from.
void HexRingBoard::turn(int rotor) {
  game_.DisabledFunc();
  hatch_[numbered("r", rotor)].gotoAndStop(kRotorTurning);
  ring_.turn(rotor);
  rt::Point from = homes_.at(HexRing::ringOf(rotor).back() - 1);
  for (const int number : HexRing::ringOf(rotor)) {
    const rt::Point home = homes_.at(number - 1);
    cell(number).gotoAndStop(ring_.colourOf(number));
    cell(number).pose.moveTo(from);
    cell(number).tween({.x = home.x, .y = home.y, .over = kTurnTime});
    from = home;
  }
  hatch_.after(kTurnTime, [this, rotor] { endTurn(rotor); });
}

// At the goal input stays off, until the hatch has opened.
void HexRingBoard::endTurn(int rotor) {
  hatch_[numbered("r", rotor)].gotoAndStop(kRotorIdle);
  // Reaching the goal without `hint7` just gives input back. The check runs at the end of a turn,
  // so the clue has to come before the turn that completes the pattern.
  if (!ring_.solved() || !game_.vars.hint7) return game_.EnabledFunc();
  game_.vars.puz1 = true;
  playSolved(game_, hatch_, "b1", 200ms);
}

}  // namespace level3
