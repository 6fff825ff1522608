// The view "f2".

#include "level2/game_2.h"

namespace level2 {
namespace {

// A handler that sets a tool moving while its reveal uncovers it.
Handler works(Game_2& game, int spot, const char* tool) {
  // The clip is looked up when the handler runs, not when it is made. The spot and the name are
  // captured by value, and as the name is a bare pointer, it must be a string that lives on, such
  // as a literal.
  return [&game, spot, tool] { game.spots.spot(spot)[tool].play(); };
}

void addWoodshed(Game_2& game) {
  MyVar2& v = game.vars;
  // The match lies in a scene of its own but counts towards the same spot as the firewood, so 16
  // is finished when both have been taken, in either order.
  const Handler finish = game.finishes(16, {&v.WoodTakeArr[1], &v.stick1Num});
  game.scene("Symbol97_303").offer({.clip = "stick1", .item = item::Match, .flag = &v.stick1Num, .then = finish});
  // The axe can be used only after the door is open. The reveal names no clip, while `works`
  // starts the one called ncNew as it is uncovered.
  game.scene("lmSymbol17_300")
      .door({.target = "open13door", .flag = &v.OpenArr[13], .next = "a2"})
      .use({.frame = "a2",
            .target = "box1",
            .item = item::Axe,
            .flag = &v.axe_hitted,
            .reveal = {Reveal::SquareIris},
            .next = "a3",
            .then = works(game, 16, "ncNew")})
      .offer({.frame = "a3", .clip = "wood1", .item = item::Firewood, .flag = &v.WoodTakeArr[1], .then = finish});
  game.roomLook("lmSymbol16_295", "box")
      .shows(2, &v.OpenArr[13])
      .shows(3, &v.axe_hitted)
      .hides("stick1", &v.stick1Num)
      .hides("wood1", &v.WoodTakeArr[1]);
}

void addLocker(Game_2& game) {
  MyVar2& v = game.vars;
  // Of the two flags, the door's picks the room's frame and the oar's hides the clip, so an open
  // locker with the oar still inside shows as such.
  game.scene("lmSymbol7_266")
      .door({.target = "open3door", .flag = &v.OpenArr[3], .next = "a2"})
      .offer(
          {.frame = "a2", .clip = "boatrider", .item = item::Oar, .flag = &v.boatriderNum, .then = game.finishes(17)});
  game.roomLook("lmSymbol6_263", "box").shows(2, &v.OpenArr[3]).hides("boatrider", &v.boatriderNum);
}

// Each tap takes one turn of thread off. The eleventh drops the thread, and the twelfth unfolds the paper.
void addParcel(Game_2& game) {
  // The names are static, so the pointers given to the doors remain good after this function
  // returns.
  static constexpr std::array kTurns{"door1", "door2", "door3", "door4", "door5",
                                     "door6", "door7", "door8", "door9", "door10"};
  MyVar2& v = game.vars;
  Scene parcel = game.scene("lmSymbol21_326");
  for (int turn = 1; turn <= std::ssize(kTurns); ++turn) {
    // Frames are given by number here: turn 1 is on frame 1, sets `ThreadOpenArr[1]` and leads to
    // frame 2. Turn 10 leads to frame 11, which must therefore be the one labelled a11, where the
    // next tap waits.
    parcel.door({.frame = turn, .target = kTurns.at(turn - 1), .flag = &v.ThreadOpenArr[turn], .next = turn + 1});
  }
  parcel.door({.frame = "a11", .target = "door11", .flag = &v.ThreadOpenArr[11], .play = "a12", .next = "a13"})
      .animation("a12", "a13")
      .door({.frame = "a13", .target = "door12", .flag = &v.ThreadOpenArr[12], .next = "a14"})
      .offer({.frame = "a14",
              .clip = "scroll2",
              .item = item::ParcelScroll,
              .flag = &v.ScrollTakeArr[2],
              .then = game.finishes(18)});
  RoomLook look = game.roomLook("parcel-spot", "box").hides("scroll2", &v.ScrollTakeArr[2]);
  // Frame 1 of the room's picture is the untouched parcel, so each step is one frame ahead of its
  // flag: three taps show frame 4, and all twelve show frame 13.
  for (int step = 1; step <= 12; ++step) look.shows(step + 1, &v.ThreadOpenArr[step]);
}

// Four nails come out one by one, and the board falls from the casket's clue.
void addNailedBoard(Game_2& game) {
  constexpr int kNails = 4;
  MyVar2& v = game.vars;
  // Sets the count outright and does not add to it, so a repeated call with the same number
  // changes nothing. `NailAddDone` becomes true at 4 and is false for 1 to 3. The handlers below
  // copy this lambda, since it is a local and they run later.
  const auto payOutUpTo = [&v](int count) {
    v.NailCount = count;
    v.NailAddDone = count == kNails;
  };
  Scene board = game.scene("lmSymbol13_287");
  board
      .use({.target = "box1",
            .item = item::Screwdriver,
            .flag = &v.screwdriver_hitted,
            .reveal = {Reveal::Fade},
            .play = "a2",
            .next = "a3"})
      .animation("a2", "a3")
      .clue("a3", &v.SymbolClue)
      .on("a3", [&game, &v, payOutUpTo](Clip&) {  // for a game saved while the nails were coming out
        // After an undisturbed run the fourth nail has set `NailAddDone`, and nothing is left to
        // do. If the game was saved with, say, two nails out, the entry they made in the inventory
        // is discarded first, the count is raised to 4, and the nails are put in once as a whole.
        if (v.NailAddDone) return;
        game.inventory.discard(item::Nails);
        payOutUpTo(kNails);
        game.inventory.subtakeInv(item::Nails);
      });
  int pulled = 0;
  // `++pulled` is evaluated when each handler is made, not when it runs, so frames 9, 36, 65 and
  // 94 are tied to nails 1, 2, 3 and 4 for good.
  for (const int frame : {9, 36, 65, 94}) {
    board.on(frame, [&game, payOutUpTo, nail = ++pulled](Clip&) {
      payOutUpTo(nail);
      // The count is raised before the inventory is told. The first nail goes in by a different
      // call from the three that follow it.
      nail == 1 ? game.inventory.subtakeInv(item::Nails) : game.inventory.subtakeInv1(item::Nails);
    });
  }
  game.roomLook("lmSymbol12_285", "box").shows(2, &v.screwdriver_hitted);
}

// Three dials behind a hatch; the wiped plate shows their code.
void addFlowerBox(Game_2& game) {
  MyVar2& v = game.vars;
  // `FlowerClue` is set on the plate's page in the inspection panel, once the plate has been
  // wiped. The medallion is entry 1, the same place it has in the gate's list.
  game.addDialSpot({.spot = 20,
                    .spotClip = "lmSymbol1_252",
                    .closeUp = "lmSymbol2_255",
                    .code = {7, 6, 8},
                    .clue = &v.FlowerClue,
                    .solved = &v.FlowerDone,
                    .clueItem = item::MuddyPlate,
                    .rewardFrame = 10,
                    .reward = "icon1",
                    .gives = item::QuatrefoilIcon,
                    .taken = &v.IconTakeArr[1]});
}

void addGrating(Game_2& game) {
  MyVar2& v = game.vars;
  // The lace is the one from the orchard's bundle. It is not lent, so this use spends it.
  game.scene("lmSymbol15_292")
      .use({.target = "box1",
            .item = item::Bootlace,
            .flag = &v.shoelace1_hitted,
            .reveal = {.kind = Reveal::Fade, .over = 500ms},
            .play = "a2",
            .next = "a3"})
      .animation("a2", 9)
      .offer(
          {.frame = "a3", .clip = "glouses", .item = item::Gloves, .flag = &v.glousesNum, .then = game.finishes(21)});
  game.roomLook("lmSymbol14_289", "box").shows(2, &v.shoelace1_hitted).hides("glouses", &v.glousesNum);
}

// Heats the iron; once that is taken, it opens on its second stage and melts the wax.
void addForge(Game_2& game) {
  MyVar2& v = game.vars;
  // The clip that stands in the room also holds the two close-ups. Its skip reads the flag of the
  // hot iron: while that is false, frame 2 stays on the first stage.
  game.scene("lmSymbol18_308").skip(2, &v.HandlerTakeArr[3], "a3");
  // Fire first, then the crank, which starts the blower's animation. Taking the iron has no
  // finishing handler, because the spot is still needed for the wax.
  game.scene("iyilmSymbol19_312")
      .use({.target = "box1",
            .item = item::BurningWood,
            .flag = &v.WoodHitArr[1],
            .reveal = {Reveal::DoubleFade, {"ncNew1", "ncNew2"}},
            .next = "a2"})
      .use({.frame = "a2",
            .target = "box2",
            .item = item::BlowerCrank,
            .flag = &v.HandlerHitArr[1],
            .reveal = {Reveal::CircleIris, {"mcNew"}},
            .play = "a3",
            .next = "a4"})
      .animation("a3", 16)
      .offer({.frame = "a4", .clip = "handler3", .item = item::HotIron, .flag = &v.HandlerTakeArr[3]});
  // The bowl goes in together with the tongs, and only the hot wax comes out. Taking it finishes
  // spot 22, the one place in this function where that happens.
  game.scene("lmSymbol19copy_318")
      .use({.target = "box1",
            .item = item::BowlInTongs,
            .flag = &v.BowlHitArr[1],
            .reveal = {Reveal::CircleIris, {"mcNew"}},
            .play = "a2",
            .next = "a3"})
      .animation("a2", 19)
      .offer(
          {.frame = "a3", .clip = "bowl3", .item = item::HotWax, .flag = &v.BowlTakeArr[3], .then = game.finishes(22)});
  // One run of frames covers both stages: 2 and 3 belong to heating the iron, 4 to the iron being
  // gone, and 5 to the bowl over the fire.
  game.roomLook("lmSymbol18_308", "box")
      .shows(2, &v.WoodHitArr[1])
      .shows(3, &v.HandlerHitArr[1])
      .shows(4, &v.HandlerTakeArr[3])
      .shows(5, &v.BowlHitArr[1])
      .hides("bowl3", &v.BowlTakeArr[3]);
}

// The wheel comes up in the tongs, which follow it into the bar: see `Game_2::itemLanded`.
void addWinch(Game_2& game) {
  MyVar2& v = game.vars;
  // Marks spot 23 as finished by hand and shows `BtnVis`, which a4 hides again.
  const Handler wheelTaken = [&game, &v] {
    v.FrmArr[23] = true;
    game.clip()["BtnVis"].visible = true;
  };
  // Nothing but the skip names a4 in this scene, and it applies once the wheel's flag is set. A
  // game loaded with the wheel taken therefore still reaches the handler on a4, and
  // `handler4_hitted` keeps the tongs from being handed back twice.
  game.scene("hihilmSymbol11_282")
      .use({.target = "box1", .item = item::ForgedHandle, .flag = &v.HandlerHitArr[4], .play = "a2", .next = "a3"})
      .animation("a2", 25)
      .skip("a3", &v.WheelTakeArr[2], "a4")
      .offer(
          {.frame = "a3", .clip = "wheel2", .item = item::ShipsWheel, .flag = &v.WheelTakeArr[2], .then = wheelTaken})
      .on("a4", [&game, &v](Clip&) {
        game.clip()["BtnVis"].visible = false;
        game.giveTongsOnce(v.handler4_hitted);  // for a game saved while the wheel was in flight
      });
  game.roomLook("lmSymbol10_280", "box").shows(2, &v.HandlerHitArr[4]).shows(3, &v.WheelTakeArr[2]);
}

// Forges the handle; once that is taken, it opens on its second stage and threshes the grain.
void addAnvil(Game_2& game) {
  constexpr int kAnvil = 24;
  MyVar2& v = game.vars;
  // Works like the forge: the flag of the forged handle decides which of the two close-ups opens.
  game.scene("lmSymbol8_268").skip(2, &v.HandlerTakeArr[4], "a3");
  // The iron arrives in the tongs, which come back at a3 at the latest; `handler2_hitted` keeps
  // that to a single time. They are needed again at a4, where they are spent as
  // `HandlerHitArr[3]`. The hammer between the two is lent and given back on reaching a4, so it is
  // not lost. Taking the handle finishes nothing, as the second stage is still to come.
  game.scene("lmSymbol9copy_274")
      .use({.target = "box1",
            .item = item::HotIron,
            .flag = &v.HandlerHitArr[2],
            .reveal = {Reveal::CircleIris, {"ncNew1"}},
            .play = "a2",
            .next = "a3"})
      .on("a2", [&game](Clip&) { game.DisabledFunc(); })  // until the tongs have landed in the bar
      .on("a3", [&game, &v](Clip&) { game.giveTongsOnce(v.handler2_hitted); })
      .use({.frame = "a3",
            .target = "box2",
            .item = item::Hammer,
            .lent = true,
            .flag = &v.HammerHitArr[1],
            .reveal = {Reveal::CircleIris, {"ncNew2"}},
            .next = "a4",
            .then = works(game, kAnvil, "ncNew2")})
      .on("a4", [&game](Clip&) { game.inventory.giveBack(item::Hammer); })
      .use({.frame = "a4",
            .target = "box3",
            .item = item::Tongs,
            .flag = &v.HandlerHitArr[3],
            .reveal = {Reveal::CircleIris, {"h1", "h2"}},
            .next = "a5",
            .then = works(game, kAnvil, "h2")})
      .offer({.frame = "a5", .clip = "handler4", .item = item::ForgedHandle, .flag = &v.HandlerTakeArr[4]});
  // The sack must be in place before the grain can be poured. The grain comes from the wheat cut
  // with the sickle. Taking the filled sack is what finishes the anvil's spot.
  game.scene("lmSymbol9_276")
      .use({.target = "box1",
            .item = item::Sack,
            .flag = &v.jutebag_hitted,
            .reveal = {Reveal::DoubleFade, {"ncNew1", "ncNew2"}},
            .next = "a2"})
      .use({.frame = "a2", .target = "box2", .item = item::Grain, .flag = &v.grain_hitted, .play = "a3", .next = "a4"})
      .animation("a3", 22)
      .offer({.frame = "a4",
              .clip = "grainbag",
              .item = item::FeedSack,
              .flag = &v.grainbagNum,
              .then = game.finishes(kAnvil)});
  // Frames 2 to 5 follow the forging and 6 and 7 the grain, in the order in which their flags can
  // be set.
  game.roomLook("lmSymbol8_268", "box")
      .shows(2, &v.HandlerHitArr[2])
      .shows(3, &v.HammerHitArr[1])
      .shows(4, &v.HandlerHitArr[3])
      .shows(5, &v.HandlerTakeArr[4])
      .shows(6, &v.jutebag_hitted)
      .shows(7, &v.grain_hitted)
      .hides("grainbag", &v.grainbagNum);
}

void addToolbox(Game_2& game) {
  MyVar2& v = game.vars;
  // The drill is meant for the battery's page, where it frees the black powder.
  game.scene("lmSymbol5_261")
      .use({.target = "box1", .item = item::Key, .flag = &v.KeyHitArr[1], .play = "a2", .next = "a3"})
      .animation("a2", 18)
      .offer(
          {.frame = "a3", .clip = "driller1", .item = item::Drill, .flag = &v.driller1Num, .then = game.finishes(25)});
  game.roomLook("lmSymbol4_258", "box").shows(2, &v.KeyHitArr[1]).hides("driller1", &v.driller1Num);
}

}  // namespace

void addSmithy(Game_2& game) {
  // These functions take only the game, so one list can hold them all.
  for (const auto add : {addWoodshed, addLocker, addParcel, addNailedBoard, addFlowerBox, addGrating, addForge,
                         addWinch, addAnvil, addToolbox}) {
    add(game);
  }
  // The umbrella can be taken directly and finishes no spot. It is used on the bundle in the
  // orchard.
  game.scene("Symbol22_251").offer({.clip = "umberlla", .item = item::Umbrella, .flag = &game.vars.umberllaNum});
}

}  // namespace level2
