// The view "f3".

#include "level1/game_1.h"

namespace level1 {
namespace {

// Cut out of its wrapping, the painting shows the order of the toy train.
void addPainting(Game_1& game) {
  MyVar1& v = game.vars;
  game.scene("Symbol52_311")
      .use({.target = "mc", .item = item::Knife, .flag = &v.nife_hitted, .play = 2, .next = "end"})
      .animation(2, 15)
      .interlude(2);
  game.roomLook("Symbol51_310").shows("end", &v.nife_hitted);
}

// Five by five tiles, each a dial of two faces. The pattern is under the flap of the note, which it uses up.
void addSafeAndNote(Game_1& game) {
  MyVar1& v = game.vars;
  game.scene("Symbol134_85").door({.target = "mc", .next = 2}).clue(2, &v.open4);
  game.scene("Symbol89_297")
      .innerZoom({.target = "mc", .flag = &v.puzzlesolved4, .next = "end"})
      .dials({.frame = 2,
              .code = {2, 2, 1, 1, 1,  //
                       1, 2, 2, 1, 1,  //
                       1, 1, 2, 2, 1,  //
                       1, 1, 1, 2, 2,  //
                       1, 1, 1, 1, 2},
              .clue = &v.open4,
              .flag = &v.puzzlesolved4,
              .play = 3,
              .next = "end",
              .then = [&game] { game.inventory.discard(item::Note); }})
      .animation(3, 15)
      .interlude(3)
      .offer({.frame = "end", .clip = "pt1", .item = item::WindingKey, .flag = &v.ss_taken, .then = game.finishes(4)});
  game.roomLook("Symbol88_295").shows("end", &v.puzzlesolved4).hides("pt1", &v.ss_taken);
}

// Four dials; the signal flags in the cellar show their code.
void addFlagLocker(Game_1& game) {
  constexpr int kSignalFlags = 2;
  MyVar1& v = game.vars;
  game.scene("Symbol109_320")
      .innerZoom({.target = "mc", .flag = &v.puzzlesolved6, .next = "end"})
      .dials({.frame = 2,
              .code = {2, 3, 4, 1},
              .clue = &v.open6,
              .flag = &v.puzzlesolved6,
              .play = 3,
              .next = "end",
              .then = [&v] { std::erase(v.MArr6, int{kSignalFlags}); }})
      .animation(3, 19)
      .interlude(3)
      .offer(
          {.frame = "end", .clip = "pt1", .item = item::CapstanBar, .flag = &v.liver4_taken, .then = game.finishes(5)});
  game.roomLook("Symbol108_318").shows("end", &v.puzzlesolved6).hides("pt1", &v.liver4_taken);
}

}  // namespace

void addStudy(Game_1& game) {
  MyVar1& v = game.vars;
  // The book press.
  game.addItemSpot({.spot = 1,
                    .spotClip = "Symbol96_314",
                    .closeUp = "Symbol97_315",
                    .needs = item::Lever,
                    .used = &v.liver_hitted,
                    .rewardFrame = 11,
                    .gives = item::Cross,
                    .taken = &v.plus_taken});
  game.scene("Symbol97_315").interlude(2);
  // The rail of the plate rack.
  game.addItemSpot({.spot = 3,
                    .spotClip = "Symbol16_289",
                    .closeUp = "Symbol17_291",
                    .needs = item::Spanner,
                    .used = &v.tool1_hitted,
                    .rewardFrame = 6,
                    .gives = item::SteelRod,
                    .taken = &v.steel_taken});
  game.scene("Symbol17_291").interlude(2);
  addPainting(game);
  addSafeAndNote(game);
  addFlagLocker(game);
}

}  // namespace level1
