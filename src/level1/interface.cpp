#include "level1/game_1.h"

namespace level1 {

void addInterface(Game_1& /*game*/) {}

}  // namespace level1
