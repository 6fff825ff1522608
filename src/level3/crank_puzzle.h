#pragma once

#include "runtime/clip.h"

namespace level3 {

// The crank `hand1` is held and wound until its marker `dd` meets the catch `hit1`.
class CrankPuzzle {
 public:
  CrankPuzzle(rt::Clip& winch, rt::Handler wound);

 private:
  void startDrag();
  void wind();
  void endDrag();
  double pointerAngle() const;

  rt::Clip& winch_;
  rt::Clip& crank_;
  rt::Handler wound_;
  double lastAngle_ = 0;  // of the pointer about the hub, in degrees
};

}  // namespace level3
