#pragma once

#include "level3/game_3.h"

namespace level3 {

// The sluice gate's lock. Its screen runs through the marks of seven buttons, and a button counts only while its
// own mark shows. An attempt is judged once all seven have counted.
class TimingLock {
 public:
  TimingLock(Game_3& game, Clip& closeUp);

  static void bind(Game_3& game, const char* closeUp);

 private:
  void awaitStart();
  void startAttempt();
  void press(int number);
  void judgeAttempt();
  Clip& button(int number) const { return closeUp_[numbered("m", number)]; }

  Game_3& game_;
  Clip& closeUp_;
  std::vector<int> counted_;
};

}  // namespace level3
