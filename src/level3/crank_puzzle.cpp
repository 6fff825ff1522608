/*
 * Turns drags on a crank into the lift of a blind. A press binds the stage's move and release
 * handlers, each move calls `wind`, and a release unbinds them, so the winding can be spread over
 * several drags. When the marker meets the catch, the press handler goes too and `wound_` runs.
 */
#include "level3/crank_puzzle.h"

#include <utility>

namespace level3 {
namespace {

using rt::Event;

constexpr double kNotch = 2;             // degrees
constexpr double kLiftPerDegree = 0.27;  // of the blind's hem

}  // namespace

CrankPuzzle::CrankPuzzle(rt::Clip& winch, rt::Handler wound)
    : winch_(winch), crank_(winch["hand1"]), grip_(winch["ball"]), wound_(std::move(wound)) {
  grip_.visible = false;
  crank_.on(Event::Press, [this] { startDrag(); });
}

void CrankPuzzle::startDrag() {
  grip_.visible = true;
  grip_.pose.moveTo(winch_.pointer());
  crank_.on(Event::StageMove, [this] { wind(); });
  crank_.on(Event::StageRelease, [this] { endDrag(); });
}

// Every move winds one notch, whatever its direction or length.
void CrankPuzzle::wind() {
  const rt::Point way = winch_.pointer() - crank_.pose.position();
  grip_.pose.moveTo(winch_.pointer());
  grip_.pose.rotation = std::atan2(way.y, way.x) / rt::radians(1);
  crank_.pose.rotation += kNotch;
  // One move turns 2 degrees and lifts the hem by 2 * 0.27 = 0.54, so 100 moves give 200 degrees
  // and 54.
  winch_["canvas"].pose.y -= kNotch * kLiftPerDegree;
  if (!crank_["dd"].boxTouches(winch_["hit1"])) return;
  endDrag();
  // Without the press handler no new drag can start, so `wound_` runs once.
  crank_.off(Event::Press);
  wound_();
}

void CrankPuzzle::endDrag() {
  grip_.visible = false;
  crank_.off(Event::StageMove);
  crank_.off(Event::StageRelease);
}

}  // namespace level3
