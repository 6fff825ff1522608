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

  rt::Clip& winch_;
  rt::Clip& crank_;
  rt::Clip& grip_;  // marks the pointer while the crank is held
  rt::Handler wound_;
};

}  // namespace level3
