// The pages of the inspection panel, on which an item is opened, mended or read.

#include "level2/game_2.h"

namespace level2 {
namespace {

// A page whose item's icon follows it through these looks.
Scene page(Game_2& game, const char* id, std::initializer_list<Frame> looks) {
  Scene scene = game.scene(id);
  // The loop registers one handler for each look while the call lasts, so the list need not
  // outlive it. Frames that are left out, such as those of an animation, do not refresh the icon.
  for (const Frame& look : looks) scene.on(look, [&game](Clip&) { game.showIconStates(); });
  return scene;
}

// Ends a page: the item that was made takes the place of the inspected one.
Handler givesUp(Game_2& game, int inspected) {
  // The handler runs long after this function has returned, so the item's id is captured by value.
  // The inspected item is discarded before the panel showing it closes.
  return [&game, inspected] {
    game.inventory.discard(inspected);
    game.panel_close();
  };
}

// The two scrolls and the book only need opening, and the plate wiping.
void addClues(Game_2& game) {
  MyVar2& v = game.vars;
  // The flags go in as pointers because they are set later, when the player opens the lid; they
  // have to point into `game.vars`, not at locals.
  const auto opensOnClue = [&game](const char* id, const char* lid, bool* opened, Reveal::Kind reveal, bool* clue) {
    page(game, id, {"a2"}).door({.target = lid, .flag = opened, .reveal = {reveal}, .next = "a2"}).clue("a2", clue);
  };
  // `Scroll1Clue` is the clue that the chest's dials ask for, and `Scroll2Clue` the one for the
  // tile ring on the gate.
  opensOnClue("Symbol21_74", "open9door", &v.OpenArr[9], Reveal::SquareIris, &v.Scroll1Clue);
  opensOnClue("Symbol4_111", "open16door", &v.OpenArr[16], Reveal::SquareIris, &v.Scroll2Clue);
  opensOnClue("yoiyoyi_112", "open17door", &v.OpenArr[17], Reveal::Fade, &v.BookClue);
  // Only a3 is listed as a look, so the icon changes when the wiping is over and not while a2
  // plays. `FlowerClue` belongs to the dials of the flower box.
  page(game, "Symbol26_88", {"a3"})
      .use({.target = "box1",
            .item = item::Cloth,
            .flag = &v.cloth1_hitted,
            .reveal = {Reveal::Fade},
            .play = "a2",
            .next = "a3"})
      .animation(2, 10)
      .clue("a3", &v.FlowerClue);
}

// Something is taken out of the bottle and the battery, and off the letter.
void addContainers(Game_2& game) {
  MyVar2& v = game.vars;
  // The lid's flag is set once and the opening plays through a2. Taking the scroll ends the page,
  // and the bottle leaves the inventory with it.
  page(game, "Symbol22_76", {"a3"})
      .door({.target = "open8door", .flag = &v.OpenArr[8], .play = "a2", .next = "a3"})
      .animation(2, 12)
      .offer({.frame = "a3",
              .clip = "scroll1",
              .item = item::BottleScroll,
              .flag = &v.ScrollTakeArr[1],
              .then = givesUp(game, item::Bottle)});
  // The battery and the letter use `game.scene` directly, so their icons are not refreshed between
  // stages. The powder taken here, `BatteryTakeArr[2]`, is spent in the firewood as
  // `BatteryHitArr[1]`.
  game.scene("Symbol34_98")
      .use({.target = "box1", .item = item::Drill, .flag = &v.driller1_hitted, .play = "a2", .next = "a3"})
      .animation(2, 12)
      .offer({.frame = "a3",
              .clip = "battery2",
              .item = item::BlackPowder,
              .flag = &v.BatteryTakeArr[2],
              .then = givesUp(game, item::Battery)});
  game.scene("Symbol31_106")
      .offer({.clip = "red1", .item = item::RedWax, .flag = &v.red1Num, .then = givesUp(game, item::SealedLetter)});
}

// The scissors, the magnet, the blower crank and the hooked rope are each put together from parts.
void addTools(Game_2& game) {
  MyVar2& v = game.vars;
  // `box2` belongs to frame a2, so the screw cannot go in before the second blade. The two parts
  // set entries 1 and 2 of `ScissorspieceHitArr`; the finished scissors are entry 4 of the list of
  // things taken, and the first blade, being the inspected item, is discarded at the end.
  page(game, "Symbol24_80", {"a2", "a3"})
      .use({.target = "box1",
            .item = item::SecondBlade,
            .flag = &v.ScissorspieceHitArr[1],
            .reveal = {Reveal::SquareIris, {"ncNew1"}},
            .next = "a2"})
      .use({.frame = "a2",
            .target = "box2",
            .item = item::PivotScrew,
            .flag = &v.ScissorspieceHitArr[2],
            .reveal = {Reveal::SquareIris, {"ncNew2"}},
            .next = "a3"})
      .offer({.frame = "a3",
              .clip = "scissorspiece4",
              .item = item::Scissors,
              .flag = &v.ScissorspieceTakeArr[4],
              .then = givesUp(game, item::ScissorBlade)});
  // The page belongs to the half from the orchard. The other half is spent by the use, and this
  // one goes when the whole magnet is taken, so neither part is left over.
  page(game, "Symbol25_85", {"a2"})
      .use({.target = "box1",
            .item = item::SecondHalfMagnet,
            .flag = &v.MagnetpieceHitArr[1],
            .reveal = {Reveal::SquareIris},
            .next = "a2"})
      .offer({.frame = "a2",
              .clip = "magnetpiece3",
              .item = item::Magnet,
              .flag = &v.MagnetpieceTakeArr[3],
              .then = givesUp(game, item::HalfMagnet)});
  // The crank comes from the barrow and the gear from the sundial. The result goes to the forge,
  // where it sets `HandlerHitArr[1]`.
  page(game, "Symbol27_90", {"a2"})
      .use({.target = "box1", .item = item::Gear, .flag = &v.WheelHitArr[1], .reveal = {Reveal::Fade}, .next = "a2"})
      .offer({.frame = "a2",
              .clip = "handler2",
              .item = item::BlowerCrank,
              .flag = &v.HandlerTakeArr[2],
              .then = givesUp(game, item::Crank)});
  // The tin has to be opened before the rope can be tied on, since `box1` is on a2. What comes out
  // is used at the well, as `RopepieceHitArr[2]`.
  page(game, "Symbol32_108", {"a2", "a3"})
      .door({.target = "open6door", .flag = &v.OpenArr[6], .reveal = {Reveal::Fade, {"opened"}}, .next = "a2"})
      .use({.frame = "a2",
            .target = "box1",
            .item = item::Rope,
            .flag = &v.RopepieceHitArr[1],
            .reveal = {Reveal::SquareIris},
            .next = "a3"})
      .offer({.frame = "a3",
              .clip = "ropepiece3",
              .item = item::RopeAndHook,
              .flag = &v.RopepieceTakeArr[3],
              .then = givesUp(game, item::Tin)});
}

// A fire is laid and lit, and the wax made ready for it.
void addForgeSupplies(Game_2& game) {
  MyVar2& v = game.vars;
  // Leaves, powder and match each wait on the frame that the one before ends on. The looks a2, a4
  // and a6 are the resting frames; a3 and a5 are animations and are left out. The burning wood is
  // then the first thing that the forge needs.
  page(game, "Symbol28_92", {"a2", "a4", "a6"})
      .use({.target = "box1",
            .item = item::DryLeaves,
            .flag = &v.leaf1_hitted,
            .reveal = {Reveal::CircleIris, {"ncNew1"}},
            .next = "a2"})
      .use({.frame = "a2",
            .target = "box2",
            .item = item::BlackPowder,
            .flag = &v.BatteryHitArr[1],
            .reveal = {Reveal::CircleIris, {"ncNew2"}},
            .play = "a3",
            .next = "a4"})
      .animation(3, 12)
      .use({.frame = "a4", .target = "box3", .item = item::Match, .flag = &v.stick1_hitted, .play = "a5", .next = "a6"})
      .animation(14, 70)
      .offer({.frame = "a6",
              .clip = "wood2",
              .item = item::BurningWood,
              .flag = &v.WoodTakeArr[2],
              .then = givesUp(game, item::Firewood)});
  // Both steps below carry clips of the same two names on their own frames, so one description
  // serves for both: the kind, the clips and the duration.
  const Reveal putIn{Reveal::DoubleFade, {"ncNew1", "ncNew2"}, 500ms};
  // The tongs are not lent here: they leave as part of the bowl in tongs. Entry 5 of
  // `HandlerHitArr` keeps this use apart from the one at the anvil, which is entry 3.
  page(game, "Symbol30_100", {"a2", "a3"})
      .use({.target = "box1", .item = item::RedWax, .flag = &v.red1_hitted, .reveal = putIn, .next = "a2"})
      .use({.frame = "a2",
            .target = "box2",
            .item = item::Tongs,
            .flag = &v.HandlerHitArr[5],
            .reveal = putIn,
            .next = "a3"})
      .offer({.frame = "a3",
              .clip = "bowl2",
              .item = item::BowlInTongs,
              .flag = &v.BowlTakeArr[2],
              .then = givesUp(game, item::Bowl)});
}

}  // namespace

void addPanelPages(Game_2& game) {
  // The braced list compiles only while all the functions have the same signature; a new one must
  // take just the game.
  for (const auto add : {addClues, addContainers, addTools, addForgeSupplies}) add(game);
}

}  // namespace level2
