// The view "f4".

#include "level1/game_1.h"

namespace level1 {
namespace {

// The cylinder is fitted and played, which shows the clue to the bells in the cellar.
void addMusicBox(Game_1& game) {
  MyVar1& v = game.vars;
  game.scene("Symbol104_334")
      .use({.target = "mc", .item = item::Cylinder, .flag = &v.wood_hitted, .next = "s1"})
      .door({.frame = "s1", .target = "mc1", .flag = &v.open7, .play = 3, .next = "end"})
      .animation(3, 29);
  game.roomLook("Symbol7_331").shows("end", &v.open7).showsChild("s1", &v.wood_hitted);
}

// Under the paint lies the code of the strongbox in the parlour.
void addPlaque(Game_1& game) {
  MyVar1& v = game.vars;
  game.scene("Symbol61_366")
      .use({.target = "mc", .item = item::Scraper, .flag = &v.crach_hitted, .play = 2, .next = "end"})
      .animation(2, 30);
  game.roomLook("Symbol11_365").shows("end", &v.crach_hitted);
}

// The capstan bar opens the chest; the casket inside is unlatched, and then opened.
void addSeaChest(Game_1& game) {
  MyVar1& v = game.vars;
  const auto finishOnceEmpty = [&game, &v] {
    if (v.g1_taken && v.g2_taken) game.arrSpliceFun(4);
  };
  game.scene("Symbol112_344")
      .skip(1, &v.liver4_hitted, "s1")
      .door({.target = "mc", .next = 2})
      .use({.frame = 2, .target = "mc1", .item = item::CapstanBar, .flag = &v.liver4_hitted, .next = "s1"})
      .skip("s1", &v.open8, "end")
      .door({.frame = "s1", .target = "mc2", .play = 4, .next = 25})
      .animation(4, 24)
      .door({.frame = 25, .target = "mc3", .play = "s3", .next = 30})
      .animation("s3", 29)
      .door({.frame = 30, .target = "mc4", .flag = &v.open8, .play = "ww", .next = "end"})
      .animation("ww", 64)
      .offer({.frame = "end", .clip = "pt1", .item = item::Flint, .flag = &v.g1_taken, .then = finishOnceEmpty})
      .offer({.frame = "end", .clip = "pt2", .item = item::Emerald, .flag = &v.g2_taken, .then = finishOnceEmpty});
  game.roomLook("Symbol9_343")
      .shows("s1", &v.liver4_hitted)
      .shows("end", &v.open8)
      .hides("pt1", &v.g1_taken)
      .hides("pt2", &v.g2_taken);
}

// The key lets the flap down; the note lies in the little cupboard behind it.
void addBureau(Game_1& game) {
  MyVar1& v = game.vars;
  game.scene("Symbol84_353")
      .use({.target = "mc", .item = item::SilverKey, .flag = &v.k2_hitted, .next = 2})
      .skip(2, &v.open2, "s1")
      .on(2, turns("mc2", &v.open2, 300ms, 3), {"mc2"})
      .animation(3, 17)
      .skip("s1", &v.open3, "end")
      .on("s1", turns("mc1", &v.open3, 500ms, "rr"), {"mc1"})
      .animation("rr", 21)
      .offer({.frame = "end", .clip = "pt1", .item = item::Note, .flag = &v.hint_taken, .then = game.finishes(5)});
  game.scene("Symbol86_357").animation(2, 7);
  game.scene("Symbol86copy_360").animation(2, 11);
  game.roomLook("Symbol10_351")
      .shows("end", &v.open2)
      .shows("ee", &v.open3)
      .showsChild("dd", &v.k2_hitted)
      .hides("pt1", &v.hint_taken);
}

}  // namespace

void addGallery(Game_1& game) {
  MyVar1& v = game.vars;
  // The vice.
  game.addItemSpot({.spot = 3,
                    .spotClip = "Symbol8_338",
                    .closeUp = "Symbol20_339",
                    .needs = item::SteelRod,
                    .used = &v.steel_hitted,
                    .rewardFrame = 55,
                    .gives = item::Hook,
                    .taken = &v.steel1_taken});
  addMusicBox(game);
  addPlaque(game);
  addSeaChest(game);
  addBureau(game);
}

}  // namespace level1
