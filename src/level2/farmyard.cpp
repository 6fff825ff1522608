#include "level2/game_2.h"

namespace level2 {

void addFarmyard(Game_2& /*game*/) {}

}  // namespace level2
