#include "level3/game_3.h"

namespace level3 {
namespace {

// The lens reads the board's small print as often as the player likes. What it showed stays noted on a slip.
void addLensViewer(Game_3& game) {
  MyVar3& v = game.vars;
  game.scene("Symbol81_62")
      .use({.target = "lence", .item = item::Lens, .lent = true, .play = 2, .next = 154})
      .on(1, [&v](Clip& page) { page["notes"].visible = v.hint11; }, {"notes"})
      .animation(2, 153)
      .on(153, [&game](Clip&) { game.inventory.giveBack(item::Lens); })
      .clue(154, &v.hint11)
      .on(154, [](Clip& page) { page.gotoAndStop(1); });
}

// A second item is used on the page's own, which stays in the bar until the result is taken.
void addCombination(Game_3& game, const char* page, int ownItem, Step step, Offer result) {
  step.play = 2;
  step.next = result.frame = "a3";
  result.then = [&game, ownItem] { game.inventory.discard(ownItem); };
  game.scene(page).use(step).animation(2, 4).interlude(2).offer(result);
}

}  // namespace

void addPanelPages(Game_3& game) {
  MyVar3& v = game.vars;
  game.scene("Symbol153_61").clue(1, &v.hint10);
  addLensViewer(game);
  addCombination(game, "Symbol82_64", item::Bowl, {.target = "brush1", .item = item::Brush, .flag = &v.brush1_hit},
                 {.clip = "brush2", .item = item::WetBrush, .flag = &v.brush2_taken});
  addCombination(game, "Symbol83_67", item::Magnet, {.target = "rope", .item = item::Rope, .flag = &v.rope_hit},
                 {.clip = "magnet2", .item = item::MagnetOnRope, .flag = &v.magnet2_taken});
}

}  // namespace level3
