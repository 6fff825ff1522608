#include "level3/crank_puzzle.h"

#include <utility>

namespace level3 {
namespace {

using rt::Event;

constexpr double kNotch = 2;             // degrees
constexpr double kLiftPerDegree = 0.16;  // of the blind's hem

}  // namespace

CrankPuzzle::CrankPuzzle(rt::Clip& winch, rt::Handler wound)
    : winch_(winch), crank_(winch["hand1"]), wound_(std::move(wound)) {
  crank_.on(Event::Press, [this] { startDrag(); });
}

double CrankPuzzle::pointerAngle() const {
  const rt::Point way = crank_.parent()->pointer() - crank_.pose.position();
  return std::atan2(way.y, way.x) / rt::radians(1);
}

void CrankPuzzle::startDrag() {
  lastAngle_ = pointerAngle();
  crank_.on(Event::StageMove, [this] { wind(); });
  crank_.on(Event::StageRelease, [this] { endDrag(); });
}

// Any move winds one notch; a finger that circles faster than that takes the crank along.
void CrankPuzzle::wind() {
  const double angle = pointerAngle();
  const double swept = std::remainder(angle - std::exchange(lastAngle_, angle), 360);
  for (long notches = std::max(1L, std::lround(swept / kNotch)); notches > 0; --notches) {
    crank_.pose.rotation += kNotch;
    winch_["canvas"].pose.y -= kNotch * kLiftPerDegree;
    if (!crank_["dd"].boxTouches(winch_["hit1"])) continue;
    endDrag();
    crank_.off(Event::Press);
    return wound_();
  }
}

void CrankPuzzle::endDrag() {
  crank_.off(Event::StageMove);
  crank_.off(Event::StageRelease);
}

}  // namespace level3
