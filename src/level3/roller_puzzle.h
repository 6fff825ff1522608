#pragma once

#include "runtime/clip.h"

namespace level3 {

// Where one pointer move takes roller 1 to 4 from `x`. Both are in the board's coordinates.
double rollerFollows(int roller, double x, double pointerX);

// Rollers `m1` to `m4` are dragged sideways, each over its own six patches: the left pair first, then the right.
class RollerPuzzle {
 public:
  RollerPuzzle(rt::Clip& board, rt::Handler solved);

 private:
  rt::Clip& rollerClip(int roller) const;
  void setReady(int roller, bool ready);
  void startDrag(int roller);
  void roll(int roller);
  void endDrag(int roller);
  bool finished(int roller) const;

  rt::Clip& board_;
  rt::Handler solved_;
};

}  // namespace level3
