/*
 * Runs a railway puzzle in which a tap picks up a piece and a second tap on a free neighbouring
 * place sends it there. The yard decides what may move, and the clips on the board only picture
 * it. A trip is tweened first and entered in the yard on arrival; then the places are redrawn and
 * the goal order is tested. Input stays off from departure to arrival, so no second trip can start
 * meanwhile.
 */
#include "level1/shunting_puzzle.h"

#include <numeric>

namespace level1 {

using namespace std::chrono_literals;

constexpr rt::Glow kPieceGlow{.rgb = 0xFFFF00, .blur = 4};

bool ShuntingYard::neighbours(int a, int b) {
  // Places 4 and 6 are neighbours through the junction although they differ by two, while 3 and 5
  // are not. The test a != b keeps a junction place from being its own neighbour.
  return std::abs(a - b) == 1 || (a != b && atJunction(a) && atJunction(b));
}

ShuntingPuzzle::ShuntingPuzzle(room::Level& level, rt::Clip& board, rt::Handler onGoalOrder)
    : level_(level), board_(board), onGoalOrder_(std::move(onGoalOrder)) {
  showYard();
  for (int number = 1; number <= ShuntingYard::kPlaces; ++number) {
    place(number).on(rt::Event::Click, [this, number] { tap(number); });
  }
}

void ShuntingPuzzle::tap(int number) {
  // With a piece selected, tapping an occupied place just clears the selection, so changing to
  // another piece takes two taps.
  if (yard_.at(number) != ShuntingYard::Empty) return select(selected_ == 0 ? number : 0);
  if (selected_ != 0 && yard_.canMove(selected_, number)) shunt(selected_, number);
}

void ShuntingPuzzle::select(int number) {
  if (selected_ != 0) place(selected_).glow.reset();
  selected_ = number;
  if (selected_ != 0) place(selected_).glow = kPieceGlow;
}

// The piece's clip makes the trip and then jumps home, as the two places exchange their pictures.
void ShuntingPuzzle::shunt(int from, int to) {
  level_.DisabledFunc();
  rt::Clip& piece = place(from);
  const rt::Point end = place(to).pose.position();
  rt::Tween arrival{.x = end.x, .y = end.y, .over = 400ms};
  arrival.then = [this, from, to, home = piece.pose.position()] {
    place(from).pose.moveTo(home);
    select(0);
    yard_.move(from, to);
    showYard();
    level_.EnabledFunc();
    if (yard_.inGoalOrder()) onGoalOrder_();
  };
  if (!ShuntingYard::atJunction(from) || !ShuntingYard::atJunction(to)) return piece.tween(arrival);

  // Across the junction the rails curve by the way-points of both places.
  const rt::Point first = wayPoint(from);
  const rt::Point second = wayPoint(to);
  arrival.via = second;
  arrival.ease = rt::Ease::SineOut;
  // 5 is the larger number for the pair 4 and 5 alone, so each half of that trip takes 600 ms; the
  // pairs with 6 keep 400 ms.
  if (std::max(from, to) == 5) arrival.over = 600ms;
  // The first half ends midway between the way-points and then starts the second. The lambda
  // copies arrival, so its way-point, ease and duration have to be set before this call.
  piece.tween({.x = std::midpoint(first.x, second.x),
               .y = std::midpoint(first.y, second.y),
               .via = first,
               .over = arrival.over,
               .ease = rt::Ease::SineIn,
               .then = [&piece, arrival] { piece.tween(arrival); }});
}

void ShuntingPuzzle::showYard() {
  for (int number = 1; number <= ShuntingYard::kPlaces; ++number) place(number).gotoAndStop(int{yard_.at(number)});
}

rt::Point ShuntingPuzzle::wayPoint(int number) const {
  // Place 4 maps to "r1", 5 to "r3" and 6 to "r2"; at() throws for a place outside the junction.
  return board_[std::array{"r1", "r3", "r2"}.at(number - 4)].pose.position();
}

}  // namespace level1
