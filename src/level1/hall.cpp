// The view "f2".

#include "level1/game_1.h"

namespace level1 {
namespace {

// The handle is fitted, and then pulled.
void addDrawer(Game_1& game) {
  MyVar1& v = game.vars;
  game.scene("Symbol49_259")
      .use({.target = "mc", .item = item::DrawerHandle, .flag = &v.handler_hitted, .next = "s1"})
      .door({.frame = "s1", .target = "mc1", .flag = &v.open1, .play = 3, .next = "end"})
      .animation(3, 11)
      .offer({.frame = "end", .clip = "pt1", .item = item::Knife, .flag = &v.nife_taken, .then = game.finishes(2)});
  game.roomLook("Symbol48_256").shows("end", &v.open1).showsChild("dd", &v.handler_hitted).hides("pt1", &v.nife_taken);
}

// The captain's key wins the level: the close-up closes by itself, and the doors open in the room.
// Input stays off from the turn of the key to the end page, so that nothing can lead away from the hall.
void addFrontDoor(Game_1& game) {
  constexpr int kFrontDoor = 4;
  MyVar1& v = game.vars;
  game.scene("Symbol136_281")
      .use({.target = "mc", .item = item::CaptainsKey, .flag = &v.c10_hitted, .play = 2, .next = "end"})
      .on(2,
          [&game](Clip&) {
            game.DisabledFunc();
            game.spots.backButton().visible = false;
          })
      .on(24, [&game](Clip&) {
        game.arrSpliceFun(kFrontDoor);
        game.spots.endFun();
      });
  game.scene("Symbol135_280")
      .skip(1, &v.open11, "end")
      .on(1,
          [&v](Clip& door) {
            if (v.c10_hitted) door.gotoAndPlay(3);
          })
      .on(3, [&v](Clip&) { v.open11 = true; })
      .on(4,
          [&game](Clip&) {
            game.allremovedfuns();
            for (const char* arrow : {"Left_btn", "Right_btn", "dor.arr"}) game.clip()[arrow].visible = false;
          })
      .rest(42)
      .on(42, [&game](Clip&) { game.host.playLevelComplete(); });
}

}  // namespace

void addHall(Game_1& game) {
  MyVar1& v = game.vars;
  // The axe behind its bar.
  game.addItemSpot({.spot = 1,
                    .spotClip = "Symbol73_268",
                    .closeUp = "Symbol74_269",
                    .needs = item::Saw,
                    .used = &v.sharp_hitted,
                    .rewardFrame = 26,
                    .gives = item::Axe,
                    .taken = &v.axe_taken});
  // The carved panel.
  game.addItemSpot({.spot = 3,
                    .spotClip = "Symbol26copy_264",
                    .closeUp = "Symbol27copy_265",
                    .needs = item::Rosette,
                    .used = &v.flower_hitted,
                    .rewardFrame = 14,
                    .gives = item::Star,
                    .taken = &v.st1_taken});
  // The key cabinet.
  game.addItemSpot({.spot = 5,
                    .spotClip = "Symbol81_273",
                    .closeUp = "Symbol82_274",
                    .needs = item::BrassKey,
                    .used = &v.k1_hitted,
                    .rewardFrame = 20,
                    .gives = item::SilverKey,
                    .taken = &v.k2_taken});
  addDrawer(game);
  addFrontDoor(game);
  game.scene("Symbol237_277").offer({.clip = "pt1", .item = item::Broom, .flag = &v.broom_taken});
  const auto armDoorway = [&game](Clip& hall) {
    hall["arr"].on(Event::Click, [&game] { game.clip().gotoAndStop("f1"); });
  };
  game.scene("Symbol152_255").on(1, armDoorway, {"arr"});
}

}  // namespace level1
