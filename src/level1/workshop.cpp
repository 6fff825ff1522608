#include "level1/game_1.h"

namespace level1 {

void addWorkshop(Game_1& /*game*/) {}

}  // namespace level1
