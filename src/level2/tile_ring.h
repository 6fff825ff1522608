#pragma once

#include "room/level.h"

namespace level2 {

// Four tiles `m1` to `m4` on a ring. A tap on one and then on its neighbour exchanges their pictures, and
// the goal is each tile showing the picture of its own number.
class TileRing {
 public:
  // `goalReached` runs after each exchange that leaves the pictures in order.
  TileRing(room::Level& level, rt::Clip& scene, rt::Handler goalReached);

 private:
  void tap(int number);
  void exchange(rt::Clip& first, rt::Clip& second);
  bool inOrder() const;
  rt::Clip& tile(int number) const { return scene_[rt::numbered("m", number)]; }

  room::Level& level_;
  rt::Clip& scene_;
  rt::Handler goalReached_;
  int selected_ = 0;
};

}  // namespace level2
