// The view "f5".

#include "level1/bead_puzzle.h"
#include "level1/game_1.h"

namespace level1 {
namespace {

// The curtain is drawn back, and then the glass is cut.
void addGlassCase(Game_1& game) {
  MyVar1& v = game.vars;
  // The two steps have a flag each, so a drawn curtain and a cut glass are remembered apart. The
  // ruby is offered only at the frame after the second animation, and taking it finishes spot 1.
  game.scene("Symbol126_414")
      .door({.target = "mc", .flag = &v.open10, .play = 2, .next = "s1"})
      .animation(2, 29)
      .use({.frame = "s1",
            .target = "mc1",
            .item = item::GlassCutter,
            .flag = &v.c8_hitted,
            .play = "ee",
            .next = "end"})
      .animation("ee", 44)
      .offer({.frame = "end", .clip = "pt1", .item = item::Ruby, .flag = &v.g3_taken, .then = game.finishes(1)});
  // The cutter works at the frame the curtain leads to, so once c8_hitted is set open10 is set as
  // well, and the later state is listed second.
  game.roomLook("Symbol6_413").shows("end", &v.open10).shows("cut", &v.c8_hitted).hides("pt1", &v.g3_taken);
}

// The cross lowers the bar that holds the five bells still. The music box in the gallery shows their peal.
void addBells(Game_1& game) {
  constexpr int kSpot = 4;
  // This number belongs to MArr5, the gallery's list, not to the cellar's. It is erased directly
  // because arrSpliceFun works on the list of the view shown, which is the cellar while the bells
  // are played. Erasing a number that is already gone does nothing.
  constexpr int kMusicBox = 1;
  MyVar1& v = game.vars;
  // The tween lowers the bar in the room while the close-up fades in its own clip, both over 700
  // ms. What lasts is plus_hitted, from which the room look below shows the bells freed. The clue
  // flag open7 is the one the music box sets.
  game.scene("Symbol100_373")
      .use({.target = "mc",
            .item = item::Cross,
            .flag = &v.plus_hitted,
            .reveal = {.kind = Reveal::Fade, .clips = {"dd"}, .over = 700ms},
            .next = "s1",
            .then =
                [&game] { game.spots.spot(kSpot)["bar"].tween({.y = 90, .over = 700ms, .ease = rt::Ease::SineIn}); }})
      .sequence({.frame = "s1",
                 .order = {2, 2, 2, 1, 1, 4, 3, 3, 3, 3, 3, 5},
                 .clue = &v.open7,
                 .flag = &v.puzzlesolved5,
                 .delay = 500ms,
                 .play = 3,
                 .next = "end",
                 .then = [&v] { std::erase(v.MArr5, int{kMusicBox}); }})
      .animation(3, 15)
      .offer(
          {.frame = "end", .clip = "pt1", .item = item::LampOil, .flag = &v.ab1_taken, .then = game.finishes(kSpot)});
  game.roomLook("Symbol3_370")
      .shows("freed", &v.plus_hitted)
      .shows("end", &v.puzzlesolved5)
      .showsChild("dd", &v.plus_hitted)
      .hides("pt1", &v.ab1_taken);
}

// The flint is fitted, then the torch, and a turn of the wheel lights it.
void addStriker(Game_1& game) {
  MyVar1& v = game.vars;
  // Frame labels and clip names cross over here: the flint reveals the clip s2 and leads to the
  // frame s1, while the torch reveals the clip s1 and leads to the frame s2. The wheel's flag
  // open9 is set at the click, half a second before the close-up plays on.
  game.scene("Symbol116_392")
      .use({.target = "mc",
            .item = item::Flint,
            .flag = &v.c4_hitted,
            .reveal = {.kind = Reveal::Fade, .clips = {"s2"}},
            .next = "s1"})
      .use({.frame = "s1",
            .target = "mc1",
            .item = item::OiledTorch,
            .flag = &v.c3_hitted,
            .reveal = {.kind = Reveal::Fade, .clips = {"s1"}},
            .next = "s2"})
      .skip("s2", &v.open9, "end")
      .on("s2", turns("mc2", &v.open9, 500ms, 4), {"mc2"})
      .animation(4, 39)
      .offer(
          {.frame = "end", .clip = "pt1", .item = item::BurningTorch, .flag = &v.fire_taken, .then = game.finishes(5)});
  game.scene("Symbol117_393").animation(2, 23);
  game.roomLook("Symbol2_387")
      .shows("end", &v.open9)
      .showsChild("s1", &v.c3_hitted)
      .showsChild("s2", &v.c4_hitted)
      .hides("pt1", &v.fire_taken);
}

// Each bead brought home draws one of the bolts before the magnet.
void addBeadBoard(Game_1& game) {
  MyVar1& v = game.vars;
  const Offer magnet{.clip = "pt1", .item = item::Magnet, .flag = &v.mag_taken, .then = game.finishes(6)};
  // The puzzle's handlers capture its own address, so the board owns it; a local object would be
  // gone once this function returned, with the handlers still pointing at it.
  const auto setUp = [&game, magnet](Clip& board) {
    board.own<BeadPuzzle>(board, [&game, &board, magnet] { armOffer(game, board, magnet); });
  };
  // Progress on the beads has no flag of its own, so a board set up afresh starts again from the
  // first bead until mag_taken is set. The list names the children that BeadPuzzle and the
  // magnet's offer look up.
  game.scene("Symbol32_395")
      .skip(1, &v.mag_taken, "end")
      .on(1, setUp, {"p1", "p2", "p3", "hit1", "hit2", "bolt1", "bolt2", "bolt3", "guide", "spark", "pt1"});
  game.roomLook("Symbol1_394").shows("end", &v.mag_taken);
}

}  // namespace

// Spot numbers finished here count within the cellar's own list, MArr6, so two spots of this view
// must not share one.
void addCellar(Game_1& game) {
  MyVar1& v = game.vars;
  // The signal flags.
  game.scene("Symbol5_411").clue(2, &v.open6);
  // The cask.
  game.addItemSpot({.spot = 3,
                    .spotClip = "Symbol4_406",
                    .closeUp = "Symbol29_407",
                    .needs = item::Star,
                    .used = &v.st1_hitted,
                    .rewardFrame = 15,
                    .gives = item::PryBar,
                    .taken = &v.opener_taken});
  addGlassCase(game);
  addBells(game);
  addStriker(game);
  addBeadBoard(game);
}

}  // namespace level1
