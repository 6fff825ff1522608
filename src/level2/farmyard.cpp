// The view "f3".

#include "level2/game_2.h"

namespace level2 {
namespace {

// The gloves reach in among the bees and come out with the screwdriver, without a further tap.
void addBeehive(Game_2& game) {
  MyVar2& v = game.vars;
  // The door's flag and the gloves' flag record separate steps, so a hive that was opened but not
  // yet searched keeps its progress.
  game.scene("opSymbol2_334")
      .door({.target = "open1door", .flag = &v.OpenArr[1], .play = "a2", .next = "a3"})
      .animation("a2", 10)
      .use({.frame = "a3",
            .target = "box1",
            .item = item::Gloves,
            .flag = &v.glouses_hitted,
            .reveal = {Reveal::SquareIris},
            .next = "a4"})
      .on("a4", [&game, &v, finish = game.finishes(26)](Clip&) {
        // A later visit can come to "a4" again, and this test keeps the screwdriver from being
        // given twice. The flag is set before the item sets off for the bar, so the gift already
        // counts while it is on its way.
        if (v.screwdriverNum) return;
        v.screwdriverNum = true;
        finish();
        game.inventory.subtakeInv(item::Screwdriver);
      });
  game.roomLook("opSymbol1_331", "box").shows(2, &v.OpenArr[1]).shows(3, &v.glouses_hitted);
}

// The battery is what makes the lantern shine, so a single flag governs both. In the close-up the
// light goes out through alsoHides.
void addLantern(Game_2& game) {
  MyVar2& v = game.vars;
  game.scene("opSymbol15_363")
      .door({.target = "open12door", .flag = &v.OpenArr[12], .play = "a2", .next = "a3"})
      .animation("a2", 27)
      .offer({.frame = "a3",
              .clip = "battery1",
              .item = item::Battery,
              .flag = &v.BatteryTakeArr[1],
              .alsoHides = {"light"},
              .then = game.finishes(27)});
  // The room picture has no counterpart to alsoHides here, so the light is hidden by a line of its
  // own on the battery's flag.
  game.roomLook("opSymbol14_360", "box")
      .shows(2, &v.OpenArr[12])
      .hides("battery1", &v.BatteryTakeArr[1])
      .hides("light", &v.BatteryTakeArr[1]);
}

// The gauges behind the plaster show the code of the chest on the island.
void addPlasteredWall(Game_2& game) {
  MyVar2& v = game.vars;
  // No step here finishes a spot. The wall has to stay open for as long as its code may be needed;
  // the chest in addLake names MeasureClue as its clue and 29 as its clueSpot, and so closes the
  // wall when it is opened.
  game.scene("opSymbol13_359")
      .use({.target = "box1", .item = item::Chisel, .flag = &v.chisel_hitted, .play = "a2", .next = "a3"})
      .animation("a2", 32)
      .clue("a3", &v.MeasureClue);
  game.roomLook("opSymbol12_357", "box").shows(2, &v.chisel_hitted);
}

// Feed lures the peacock from the coop. Its hatch and the curtain behind it are shut again at every visit.
void addCoop(Game_2& game) {
  MyVar2& v = game.vars;
  // Neither door has a flag, so nothing remembers that it was opened, and a visit begins again at
  // "a3". Once PeacockDone is set, the skip passes over both doors and goes straight to "a5".
  game.scene("opSymbol11_353")
      .use({.target = "box1",
            .item = item::FeedSack,
            .flag = &v.grainbag_hitted,
            .reveal = {Reveal::Fade, {"ncNew1"}, 500ms},
            .play = "a2",
            .next = "a3"})
      .animation("a2", 9)
      .skip("a3", &v.PeacockDone, "a5")
      .door({.frame = "a3", .target = "door1", .next = "a4"})
      .door({.frame = "a4", .target = "door2", .next = "a5"})
      .clue("a5", &v.PeacockClue);
  // The feed is the one step here that leaves a flag behind, so it is also the one change that the
  // room picture can show.
  game.roomLook("opSymbol10_351", "box").shows(2, &v.grainbag_hitted);
}

// The basket is opened and then emptied. The clip and the flag are named after a rope piece, but
// the item handed out is item::Tin. Entry 1 of RopepieceTakeArr belongs to this take, and entry 2
// to the rope in addCreel.
void addBasket(Game_2& game) {
  MyVar2& v = game.vars;
  game.scene("opSymbol7_345")
      .door({.target = "open2door", .flag = &v.OpenArr[2], .next = "a2"})
      .offer({.frame = "a2",
              .clip = "ropepiece1",
              .item = item::Tin,
              .flag = &v.RopepieceTakeArr[1],
              .then = game.finishes(31)});
  game.roomLook("opSymbol6_342", "box").shows(2, &v.OpenArr[2]).hides("ropepiece1", &v.RopepieceTakeArr[1]);
}

// The scissors open the net and the plate drops out. Entry 3 of ScissorspieceHitArr records this
// cut, while entries 1 and 2 are the steps shown on the blade's icon by showIconStates, so the
// indices must not be mixed up.
void addHangingNet(Game_2& game) {
  MyVar2& v = game.vars;
  game.scene("opSymbol9_348")
      .use({.target = "box1",
            .item = item::Scissors,
            .flag = &v.ScissorspieceHitArr[3],
            .reveal = {Reveal::Fade},
            .play = "a2",
            .next = "a3"})
      .animation("a2", 14)
      .offer(
          {.frame = "a3", .clip = "round1", .item = item::MuddyPlate, .flag = &v.round1Num, .then = game.finishes(32)});
  game.roomLook("opSymbol8_346", "box").shows(2, &v.ScissorspieceHitArr[3]).hides("round1", &v.round1Num);
}

}  // namespace

// Binds the scripts of this view. The spot numbers used here run from 26 to 32, the range that
// options() in game_2.cpp gives to "Clip4"; a new spot has to fit that table.
void addFarmyard(Game_2& game) {
  MyVar2& v = game.vars;
  addBeehive(game);
  addLantern(game);
  // The tree cabinet; the slab in the orchard shows its code.
  game.addDialSpot({.spot = 28,
                    .spotClip = "opSymbol3_336",
                    .closeUp = "opSymbol4_339",
                    .code = {11, 10, 9, 9},
                    .clue = &v.TreeClue,
                    .solved = &v.TreeDone,
                    .clueSpot = 15,
                    .rewardFrame = 10,
                    .reward = "book1",
                    .gives = item::Book,
                    .taken = &v.book1Num});
  addPlasteredWall(game);
  addCoop(game);
  addBasket(game);
  addHangingNet(game);
  // Both things can be picked up without a preceding step, and neither take finishes a spot. Entry
  // 1 of ScissorspieceTakeArr stands for the blade; entry 3 is the pivot screw from the jetty.
  game.scene("Symbol23_330")
      .offer({.clip = "crowbar", .item = item::Crowbar, .flag = &v.crowbarNum})
      .offer({.clip = "scissorspiece1", .item = item::ScissorBlade, .flag = &v.ScissorspieceTakeArr[1]});
}

}  // namespace level2
