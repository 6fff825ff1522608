// The clips with scripts of their own on the start page and the replay page.

#include "level1/game_1.h"

namespace level1 {
namespace {

constexpr int kSoundOn = 1;  // frames of `bg_snd`
constexpr int kSoundOff = 2;

void addPromotionLink(Game_1& game) {
  game.scene("darf_1306copy_90")
      .on(1, [&game](Clip& link) { link["store"].on(Event::Press, [&game] { game.host.openPromotion(); }); },
          {"store"});
}

// The level has no menu, so its button is an ornament.
void addMenuButton(Game_1& game) {
  game.scene("sytrhujcopy4_95").on(1, [](Clip& button) { button.on(Event::Click, [] {}); });
}

void addSoundToggle(Game_1& game) {
  const auto arm = [&game](Clip& toggle) {
    Clip& button = toggle["bg_snd"];
    button.on(Event::Click, [&game, &button] {
      game.ef_mut = button.shows(kSoundOn);
      button.gotoAndStop(game.ef_mut ? kSoundOff : kSoundOn);
      game.ef_mut ? game.host.platform().audio.stopAll() : game.BgonFun();
    });
  };
  game.scene("Symbol199_89").on(1, arm, {"bg_snd"});
}

}  // namespace

void addInterface(Game_1& game) {
  addPromotionLink(game);
  addMenuButton(game);
  addSoundToggle(game);
}

}  // namespace level1
