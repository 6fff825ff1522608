#include "level3/game_3.h"

namespace level3 {

void addTurbineHall(Game_3& /*game*/) {}

}  // namespace level3
