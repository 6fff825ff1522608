#include "level3/game_3.h"

namespace level3 {

void addPanelPages(Game_3& /*game*/) {}

}  // namespace level3
