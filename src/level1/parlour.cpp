// The view "main".

#include "level1/game_1.h"

namespace level1 {
namespace {

// The stove raises steam, which lifts the dumb waiter. Its close-up closes by itself.
void addStoveAndDumbWaiter(Game_1& game) {
  constexpr int kStove = 2;
  // The parlour's list starts as 1 to 8, so this spot stays shut until the stove adds its number.
  constexpr int kDumbWaiter = 9;
  MyVar1& v = game.vars;
  // The dumb waiter is unlocked as soon as the torch is used, and the rest waits for frame 34.
  // There arrSpliceFun takes the stove off the list but leaves the close-up in sight, so endFun is
  // needed to close it.
  game.scene("Symbol121_51")
      .use({.target = "mc",
            .item = item::BurningTorch,
            .flag = &v.c6_hitted,
            .play = 2,
            .next = "end",
            .then = [&game] { game.addObjFun(kDumbWaiter); }})
      .animation(2, 34)
      .on(34, [&game](Clip&) {
        game.arrSpliceFun(kStove);
        game.spots.endFun();
        // This shows the car in the room as it stands; the room look of the dumb waiter derives
        // the same from c6_hitted.
        game.spots.spot(kDumbWaiter)["car"].visible = true;
      });
  game.roomLook("stove-spot").shows("end", &v.c6_hitted);

  game.addItemSpot({.spot = kDumbWaiter,
                    .spotClip = "Symbol122_53",
                    .closeUp = "Symbol123_56",
                    .needs = item::WireCutters,
                    .used = &v.c7_hitted,
                    .rewardFrame = 20,
                    .gives = item::GlassCutter,
                    .taken = &v.cutter2_taken})
      .showsChild("car", &v.c6_hitted);
}

// Two dials; the plaque in the gallery shows their code.
void addStrongbox(Game_1& game) {
  // This number belongs to MArr5, the gallery's list. With the strongbox open the plaque's code
  // has served its turn, and the number is erased directly because arrSpliceFun would change the
  // parlour's list instead.
  constexpr int kPlaque = 2;
  MyVar1& v = game.vars;
  game.scene("Symbol64_35")
      .dials({.code = {3, 4},
              .clue = &v.crach_hitted,
              .flag = &v.puzzlesolved3,
              .play = 2,
              .next = "end",
              .then = [&v] { std::erase(v.MArr5, int{kPlaque}); }})
      .animation(2, 9)
      .offer({.frame = "end", .clip = "pt1", .item = item::Crank, .flag = &v.handler1_taken, .then = game.finishes(5)});
  game.roomLook("Symbol63_32").shows("end", &v.puzzlesolved3).hides("pt1", &v.handler1_taken);
}

// Four screws, each a use of the screwdriver, which leaves the bar after the last.
void addVent(Game_1& game) {
  MyVar1& v = game.vars;
  // The array holds pointers to the flags, not their values, so the copies captured below see the
  // present state of the screws.
  const std::array screws{&v.src1_hitted, &v.src2_hitted, &v.src3_hitted, &v.src4_hitted};
  // Evaluated afresh at each call, so the same condition serves the skip, the room look and the
  // check after a screw has turned.
  const Condition allOut = allOf({screws.begin(), screws.end()});
  // Serves the close-up and the clip in the room alike, as both name their screws s1 to s4. Screw
  // number n goes with index n - 1.
  const auto showScrews = [screws](Clip& vent) {
    for (int number = 1; number <= std::ssize(screws); ++number) {
      if (*screws[number - 1]) vent[numbered("s", number)].gotoAndStop("end");
    }
  };
  const auto armScrews = [&game, screws](Clip& vent) {
    vent["mc"].on(Event::Click, [&game, screws, &vent] {
      // Screws come out in a fixed order wherever the click falls: with only src1_hitted set, the
      // search stops at index 1 and s2 turns. When all four are out it reaches the end, and the
      // click is ignored.
      const auto next = std::ranges::find(screws, false, [](const bool* out) { return *out; });
      if (!game.inventory.isSelected(item::Screwdriver) || next == screws.end()) return;
      **next = true;
      // The loan lasts while the screw turns; the screw's own scene gives the tool back at frame
      // 24.
      game.inventory.lend(item::Screwdriver);
      game.inventory.clearCaption();
      vent[numbered("s", 1 + static_cast<int>(next - screws.begin()))].gotoAndPlay(2);
    });
  };
  // The tool comes back after every screw and is removed only if that was the last. The flag was
  // already set at the click, so allOut counts the screw that has just finished, and the vent then
  // plays from frame 2.
  game.scene("Symbol46_27").animation(2, 24).on(24, [&game, allOut](Clip& screw) {
    game.inventory.giveBack(item::Screwdriver);
    if (!allOut()) return;
    game.inventory.coomonremo(item::Screwdriver);
    screw.ancestor("Symbol44_29").gotoAndPlay(2);
  });
  // The flags are set at the click, but the tool goes only when the screw has finished turning. A
  // game resumed between the two has all four screws out with the screwdriver still held, so frame
  // 1 discards it and skips to the end.
  game.scene("Symbol44_29")
      .on(1,
          [&game, allOut](Clip&) {  // for a game saved while the last screw was turning
            if (allOut() && game.inventory.holds(item::Screwdriver)) game.inventory.discard(item::Screwdriver);
          })
      .skip(1, allOut, "end")
      .on(1, showScrews, {"s1", "s2", "s3", "s4"})
      .on(1, armScrews, {"mc"})
      .animation(2, 14)
      .offer({.frame = "end",
              .clip = "pt1",
              .item = item::DrawerHandle,
              .flag = &v.handler_taken,
              .then = game.finishes(6)});
  game.roomLook("Symbol43_26").shows("end", allOut).hides("pt1", &v.handler_taken);
  game.scene("Symbol43_26").on(1, showScrews, {"s1", "s2", "s3", "s4"});
}

// The winding key is fitted, and then turned.
void addMantelClock(Game_1& game) {
  MyVar1& v = game.vars;
  // Fitting and turning have separate flags: with the key fitted but not yet turned, the room
  // shows the key through dd while the clock stays shut until open5.
  game.scene("Symbol93_46")
      .use({.target = "mc", .item = item::WindingKey, .flag = &v.ss_hitted, .next = 2})
      .door({.frame = 2, .target = "mc1", .flag = &v.open5, .play = 3, .next = "end"})
      .animation(3, 35)
      .offer({.frame = "end", .clip = "pt1", .item = item::Lever, .flag = &v.liver_taken, .then = game.finishes(7)});
  game.roomLook("Symbol92_44").shows("end", &v.open5).showsChild("dd", &v.ss_hitted).hides("pt1", &v.liver_taken);
}

}  // namespace

// The parlour uses up its numbers 1 to 9: crate, stove, jewel box, vase, strongbox, vent, clock,
// grate and dumb waiter. A new spot needs a number of its own and a wider range in MArr1.
void addParlour(Game_1& game) {
  MyVar1& v = game.vars;
  // The crate.
  game.addItemSpot({.spot = 1,
                    .spotClip = "Symbol77_39",
                    .closeUp = "Symbol78_40",
                    .needs = item::Axe,
                    .used = &v.axe_hitted,
                    .rewardFrame = 25,
                    .gives = item::BrassKey,
                    .taken = &v.k1_taken});
  // The jewel box.
  game.addItemSpot({.spot = 3,
                    .spotClip = "Symbol139_60",
                    .closeUp = "Symbol140_61",
                    .needs = item::Emerald,
                    .used = &v.c5_hitted,
                    .rewardFrame = 21,
                    .gives = item::WireCutters,
                    .taken = &v.cutter_taken});
  // The deep vase.
  game.addItemSpot({.spot = 4,
                    .spotClip = "vase-spot",
                    .closeUp = "Symbol13_18",
                    .needs = item::Tongs,
                    .used = &v.tool_hitted,
                    .rewardFrame = 30,
                    .gives = item::Spanner,
                    .taken = &v.tool1_taken});
  // The floor grate.
  game.addItemSpot({.spot = 8,
                    .spotClip = "Symbol23_22",
                    .closeUp = "Symbol24_23",
                    .needs = item::Hook,
                    .used = &v.steel1_hitted,
                    .rewardFrame = 17,
                    .gives = item::Rosette,
                    .taken = &v.flower_taken});
  addStoveAndDumbWaiter(game);
  addStrongbox(game);
  addVent(game);
  addMantelClock(game);
  // The cylinder is offered without a step before it and finishes no spot, since none of the
  // parlour's numbers belongs to it.
  game.scene("Symbol229_63").offer({.clip = "pt1", .item = item::Cylinder, .flag = &v.wood_taken});
}

}  // namespace level1
