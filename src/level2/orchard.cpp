// The view "f1".

#include "level2/game_2.h"

namespace level2 {
namespace {

// The umbrella hooks it down. It holds a boot, whose lace is undone and taken.
void addBundle(Game_2& game) {
  MyVar2& v = game.vars;
  // Each step starts on the frame that the step before it ends on, so the umbrella, the two doors
  // and the lace can only come in this order. `OpenArr` is declared with 20 and used here at index
  // 20: its entries count from 1.
  game.scene("fgSymbol17_245")
      .use({.target = "box1",
            .item = item::Umbrella,
            .flag = &v.umberlla_hitted,
            .reveal = {Reveal::Fade},
            .play = "a2",
            .next = "a3"})
      .animation("a2", 21)
      .door({.frame = "a3", .target = "open19door", .flag = &v.OpenArr[19], .next = "a4"})
      .door({.frame = "a4", .target = "open20door", .flag = &v.OpenArr[20], .next = "a5"})
      .offer({.frame = "a5",
              .clip = "shoelace1",
              .item = item::Bootlace,
              .flag = &v.shoelace1Num,
              .then = game.finishes(9)});
  // The room's picture reads the flags that the close-up sets, and its frames rise in the order in
  // which they get set: 2 after the umbrella, 3 and 4 after the doors.
  game.roomLook("fgSymbol16_242", "box")
      .shows(2, &v.umberlla_hitted)
      .shows(3, &v.OpenArr[19])
      .shows(4, &v.OpenArr[20])
      .hides("shoelace1", &v.shoelace1Num);
}

// Four dials; the coop in the farmyard shows their code.
void addPeacockCabinet(Game_2& game) {
  constexpr int kCabinet = 10;
  constexpr int kCoop = 30;
  MyVar2& v = game.vars;
  // Both offers share this handler, as the bowl and the icon can be taken in either order. With
  // the bowl gone and `IconTakeArr[3]` still false, spot 10 is not finished yet; the second taking
  // finishes it.
  const Handler finish = game.finishes(kCabinet, {&v.BowlTakeArr[1], &v.IconTakeArr[3]});
  // `door1` has no flag, so its opening is not saved. Once the dials are solved, the skip on frame
  // 1 passes both door and dials and goes to a4, where whatever was left behind is still on offer.
  game.scene("fgSymbol8_234")
      .skip(1, &v.PeacockDone, "a4")
      .door({.target = "door1", .next = "a2"})
      .dials({.frame = "a2",
              .code = {3, 4, 1, 2},
              .clue = &v.PeacockClue,
              .flag = &v.PeacockDone,
              .play = "a3",
              .next = "a4",
              .then = game.finishes(kCoop)})
      .animation("a3", 14)
      .offer({.frame = "a4", .clip = "bowl1", .item = item::Bowl, .flag = &v.BowlTakeArr[1], .then = finish})
      .offer({.frame = "a4", .clip = "icon3", .item = item::FanIcon, .flag = &v.IconTakeArr[3], .then = finish});
  game.roomLook("fgSymbol7_230", "box")
      .shows(2, &v.PeacockDone)
      .hides("bowl1", &v.BowlTakeArr[1])
      .hides("icon3", &v.IconTakeArr[3]);
}

void addBarrow(Game_2& game) {
  MyVar2& v = game.vars;
  const Handler finish = game.finishes(11, {&v.blackropeNum, &v.HandlerTakeArr[1]});
  game.scene("fgSymbol15_241")
      .offer({.clip = "blackrope", .item = item::BlackRope, .flag = &v.blackropeNum, .then = finish})
      .offer({.clip = "handler1", .item = item::Crank, .flag = &v.HandlerTakeArr[1], .then = finish});
  game.roomLook("fgSymbol12_238").hides("blackrope", &v.blackropeNum).hides("handler1", &v.HandlerTakeArr[1]);
}

void addWiredFence(Game_2& game) {
  MyVar2& v = game.vars;
  game.scene("fgSymbol4_222")
      .use({.target = "box1",
            .item = item::Cutter,
            .flag = &v.cutter_hitted,
            .reveal = {.kind = Reveal::Fade, .over = 500ms},
            .play = "a2",
            .next = "a3"})
      .animation("a2", 9)
      .offer({.frame = "a3",
              .clip = "woodpiece1",
              .item = item::FirstPlank,
              .flag = &v.WoodpieceTakeArr[1],
              .then = game.finishes(13)});
  game.roomLook("fgSymbol3_219", "box").shows(2, &v.cutter_hitted).hides("woodpiece1", &v.WoodpieceTakeArr[1]);
}

// Its lid shows the gongs' counts, so it can be looked at until they have been rung.
void addCrate(Game_2& game) {
  MyVar2& v = game.vars;
  // The crowbar is lent, not spent: this use sets entry 1 of `CrowbarHitArr`, and `endUse` gets
  // the whole list, not just that entry. Spot 14 needs both the chisel taken and the gongs rung.
  // If the chisel goes first, `NumberDone` is still false and the spot stays open until the gongs'
  // own handler, which checks `chiselNum`, finishes it.
  game.scene("fgSymbol6_228")
      .use({.target = "box1",
            .item = item::Crowbar,
            .lent = true,
            .flag = &v.CrowbarHitArr[1],
            .play = "a2",
            .next = "a3"})
      .animation("a2", "a3")
      .on("a3", [&game, &v](Clip&) { game.endUse(item::Crowbar, v.CrowbarHitArr); })
      .clue("a3", &v.NumberClue)
      .offer({.frame = "a3",
              .clip = "chisel",
              .item = item::Chisel,
              .flag = &v.chiselNum,
              .then = game.finishes(14, {&v.NumberDone})});
  game.roomLook("fgSymbol5_225", "box").shows(2, &v.CrowbarHitArr[1]).hides("chisel", &v.chiselNum);
}

// Hot wax brings out the code of the tree cabinet.
void addCarvedSlab(Game_2& game) {
  MyVar2& v = game.vars;
  // This is the second use in the bowl's chain: `BowlHitArr[1]` is set when the bowl goes into the
  // forge, `BowlTakeArr[3]` when it comes out as hot wax, and `BowlHitArr[2]` here.
  game.scene("fgSymbol2_217")
      .use({.target = "box1",
            .item = item::HotWax,
            .flag = &v.BowlHitArr[2],
            .reveal = {Reveal::CircleIris, {"mcNew"}},
            .play = "a2",
            .next = "a3"})
      .animation("a2", 21)
      .clue("a3", &v.TreeClue);
  game.roomLook("fgSymbol1_215", "box").shows(2, &v.BowlHitArr[2]);
}

}  // namespace

void addOrchard(Game_2& game) {
  MyVar2& v = game.vars;
  addBundle(game);
  addPeacockCabinet(game);
  addBarrow(game);
  game.scene("fgSymbol10_236").clue(2, &v.ArrowClue);  // the signpost
  addWiredFence(game);
  addCrate(game);
  addCarvedSlab(game);
  // The indices do not follow the order of play: entry 2 is this half, entry 1 the half from the
  // well, and entry 3 the magnet made of both.
  game.scene("Symbol21_214")
      .offer({.clip = "magnetpiece2", .item = item::HalfMagnet, .flag = &v.MagnetpieceTakeArr[2]});
}

}  // namespace level2
