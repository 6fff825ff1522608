#pragma once

#include "runtime/clip.h"

namespace level1 {

// Three beads are dragged in turn along their channels, to the contacts `hit1` and clear of the live edges `hit2`.
class BeadPuzzle {
 public:
  BeadPuzzle(rt::Clip& board, rt::Handler solved);

 private:
  void offerNextBead();
  void startDrag();
  void followPointer();
  void endDrag();
  void sendHome();
  void place();

  rt::Clip& board_;
  rt::Handler solved_;
  rt::Clip* bead_ = nullptr;  // the one whose turn it is
  rt::Point home_;
  int placed_ = 0;
};

}  // namespace level1
