#include "level2/game_2.h"

namespace level2 {

void addSmithy(Game_2& /*game*/) {}

}  // namespace level2
