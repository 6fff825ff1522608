/*
 * Builds eight close-ups, among them the gate that ends the level. Each is a scene of labelled
 * frames, on which using an item, opening a door or solving a puzzle sets a saved flag and leads
 * to the next frame; the room's pictures read the same flags. The gate goes further: its door
 * leads to a board for four medallions, the full board to a ring of four tiles, and the solved
 * ring to `openGate`, which records the win before the gate swings and the end page is asked for.
 */
#include "level2/game_2.h"
#include "room/swap_board.h"

namespace level2 {
namespace {

constexpr int kOrchardCrate = 14;  // the spot that shows how often to strike the gongs

// The gate's medallions, in the order of `IconHitArr`.
constexpr std::array<int, 4> kIcons{item::QuatrefoilIcon, item::HexagonIcon, item::FanIcon, item::LozengeIcon};

void addNiche(Game_2& game, MyVar2& vars) {
  // The seal bares the door and the door bares the letter. Both steps have saved flags of their
  // own, so neither has to be repeated. The letter is opened in the inspection panel, where it
  // yields the red wax.
  game.scene("Symbol9_32")
      .use({.target = "box1",
            .item = item::JadeSeal,
            .flag = &vars.greenlock_hitted,
            .reveal = {Reveal::SquareIris},
            .next = "a2"})
      .door({.frame = "a2", .target = "open10door", .flag = &vars.OpenArr[10], .next = "a3"})
      .offer({.frame = "a3",
              .clip = "card1",
              .item = item::SealedLetter,
              .flag = &vars.card1Num,
              .then = game.finishes(1)});
  game.roomLook("Symbol8_28", "box")
      .shows(2, &vars.greenlock_hitted)
      .shows(3, &vars.OpenArr[10])
      .hides("card1", &vars.card1Num);
}

void addWheat(Game_2& game, MyVar2& vars) {
  // The sickle is lent, and `endUse` gets its whole list of uses at a3. The handler captures by
  // reference and runs after this function has returned; that works because `game` and `vars` are
  // themselves references to longer-lived objects. A plain local captured in this way would
  // dangle.
  game.scene("Symbol13_44")
      .use({.target = "box1",
            .item = item::Sickle,
            .lent = true,
            .flag = &vars.SickleHitArr[2],
            .reveal = {Reveal::CircleIris},
            .play = "a2",
            .next = "a3"})
      .animation("a2", 10)
      .on("a3", [&](Clip&) { game.endUse(item::Sickle, vars.SickleHitArr); })
      .offer({.frame = "a3", .clip = "grain", .item = item::Grain, .flag = &vars.grainNum, .then = game.finishes(2)});
  game.roomLook("wheat-spot", "box").shows(2, &vars.SickleHitArr[2]).hides("grain", &vars.grainNum);
}

// Six strokes on the sun, `d1`, then nine on the moon.
void addGongs(Game_2& game, MyVar2& vars) {
  // The door's opening is not saved, so the skip brings a player who has rung the gongs back to
  // the hammer at a4. The order takes 15 strokes, six of 1 and nine of 2. Solving it also finishes
  // the crate's spot, provided the chisel has been taken; otherwise taking the chisel does so
  // later.
  game.scene("Symbol6_25")
      .skip(1, &vars.NumberDone, "a4")
      .door({.target = "door1", .next = "a2"})
      .sequence({.frame = "a2",
                 .order = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2},
                 .clue = &vars.NumberClue,
                 .flag = &vars.NumberDone,
                 .play = "a3",
                 .next = "a4",
                 .then = game.finishes(kOrchardCrate, {&vars.chiselNum})})
      .animation("a3", 9)
      .offer(
          {.frame = "a4", .clip = "hammer", .item = item::Hammer, .flag = &vars.hammerNum, .then = game.finishes(4)});
  game.roomLook("Symbol5_22", "box").shows(2, &vars.NumberDone).hides("hammer", &vars.hammerNum);
}

// Entries 1 to 4 stand for the medallions and entry 0 is not set here, so the count runs from 0 to
// 4.
int iconsPlaced(const MyVar2& vars) { return static_cast<int>(std::ranges::count(vars.IconHitArr, true)); }

// Sets the selected medallion, if one is selected, in its place on the gate's board.
void IconHitChkFun(Game_2& game, Clip& board) {
  // A click with nothing selected, or with an item that is no medallion, finds nothing and changes
  // nothing.
  const auto icon = std::ranges::find_if(kIcons, [&](int id) { return game.inventory.isSelected(id); });
  if (icon == kIcons.end()) return;
  game.vars.IconCount = *icon;
  // The list counts from 1 and `kIcons` from 0: the fan is at index 2, so it sets entry 3. The
  // count is then taken afresh from the flags, not incremented, and so cannot drift away from
  // them.
  game.vars.IconHitArr.at(1 + icon - kIcons.begin()) = true;
  game.vars.IconHitCount = iconsPlaced(game.vars);
  game.inventory.coomonremo(*icon);
  const std::string place = numbered("Icon", *icon);
  // The flag and the count are set before the reveal starts, so leaving during its 700 ms does not
  // lose the medallion. The callback reads the count when the reveal ends, and moves on to the
  // ring once all four are in.
  playReveal(game, board, {Reveal::CircleIris, {place.c_str()}, 700ms}, [&] {
    if (game.vars.IconHitCount == std::ssize(kIcons)) board.gotoAndStop("a3");
  });
}

void armIconBoard(Game_2& game, Clip& board) {
  // Clips are named after item ids, such as Icon28, so an id in `kIcons` has to match a clip on
  // the board. A medallion that is not yet placed is made transparent and gets its alpha from its
  // flag whenever the board is armed.
  for (size_t i = 0; i < kIcons.size(); ++i) {
    board[numbered("Icon", kIcons.at(i))].pose.alpha = game.vars.IconHitArr.at(i + 1) ? 1 : 0;
  }
  board["box1"].on(Event::Click, [&] { IconHitChkFun(game, board); });
}

// The level is won from here on: a game saved while the gate swings open resumes on the end page.
void openGate(Game_2& game, Clip& gate) {
  MyVar2& vars = game.vars;
  game.inventory.discard(item::ParcelScroll);
  // `won()` reads `Scroll2Done`. It is set before the 500 ms wait and the swing, so that a save
  // made during either already counts as won.
  vars.Scroll2Done = vars.FrmArr[5] = true;
  vars.downPressed = false;
  vars.TopCount = 0;
  // With the back button hidden, the player cannot use it to leave the gate while it opens.
  game.spots.backButton().visible = false;
  game.allremovedfuns();
  gate.after(500ms, [&gate] { gate.gotoAndPlay("a4"); });
}

// The four seasons on a ring, on which only neighbours change places.
void armTileRing(Game_2& game, Clip& gate) {
  // An odd difference between two places means that they are neighbours on the ring: 1 and 2, but
  // also 4 and 1, which differ by 3. Opposite places, 1 and 3 or 2 and 4, differ by 2 and are
  // refused. The test is `!= 0` because the remainder of a negative odd number is -1. Three swaps
  // solve it: 4 3 1 2 becomes 2 3 1 4 by places 1 and 4, 2 1 3 4 by places 2 and 3, and 1 2 3 4 by
  // places 1 and 2.
  gate.own<SwapBoard>(game, gate,
                      SwapBoard::Rules{.stem = "m",
                                       .pictures = {4, 3, 1, 2},
                                       .goal = {1, 2, 3, 4},
                                       .glow = {.rgb = 0x99FF00, .blur = 15},
                                       .canSwap = [](int a, int b) { return (a - b) % 2 != 0; },
                                       .goalReached = [&] { openGate(game, gate); },
                                       .clueSeen = [&] { return game.vars.Scroll2Clue; }});
}

void addGate(Game_2& game, MyVar2& vars) {
  // No single flag says that the board is full, so the skip on a2 counts the medallions each time
  // it is asked. A player who comes back with all four placed goes straight on to the ring. Frame
  // 71 lies on the stretch that `openGate` starts at a4.
  game.scene("Symbol19_56")
      .door({.target = "door1", .next = "a2"})
      .skip(
          "a2", [&] { return iconsPlaced(vars) == std::ssize(kIcons); }, "a3")
      .on("a2", [&](Clip& board) { armIconBoard(game, board); }, {"box1", "Icon28", "Icon29", "Icon52", "Icon60"})
      .on("a3", [&](Clip& gate) { armTileRing(game, gate); }, {"m1", "m2", "m3", "m4"})
      .on("a4", [&](Clip&) { game.DisabledFunc(); })
      .on(71, [&](Clip&) { game.host.playLevelComplete(); });
}

void addBirdHouse(Game_2& game, MyVar2& vars) {
  // The door has its own flag, so this scene needs no skip. The blade is the second part of the
  // scissors.
  game.scene("Symbol11_39")
      .door({.target = "open7door", .flag = &vars.OpenArr[7], .next = "a2"})
      .offer({.frame = "a2",
              .clip = "scissorspiece2",
              .item = item::SecondBlade,
              .flag = &vars.ScissorspieceTakeArr[2],
              .then = game.finishes(6)});
  game.roomLook("Symbol10_36", "box").shows(2, &vars.OpenArr[7]).hides("scissorspiece2", &vars.ScissorspieceTakeArr[2]);
}

void addWell(Game_2& game, MyVar2& vars) {
  // The door has no flag and stands before the use, so without the skip a player coming back for
  // the magnet half would meet the closed door again.
  game.scene("Symbol15_49")
      .skip(1, &vars.RopepieceHitArr[2], "a4")
      .door({.target = "door1", .next = "a2"})
      .use({.frame = "a2",
            .target = "box1",
            .item = item::RopeAndHook,
            .flag = &vars.RopepieceHitArr[2],
            .play = "a3",
            .next = "a4"})
      .animation("a3", 47)
      .offer({.frame = "a4",
              .clip = "magnetpiece1",
              .item = item::SecondHalfMagnet,
              .flag = &vars.MagnetpieceTakeArr[1],
              .then = game.finishes(7)});
  game.roomLook("Symbol14_46", "box")
      .shows(2, &vars.RopepieceHitArr[2])
      .hides("magnetpiece1", &vars.MagnetpieceTakeArr[1]);
}

void addSundial(Game_2& game, MyVar2& vars) {
  // The gear found here is the part that the crank from the barrow lacks.
  game.scene("Symbol17_53")
      .use({.target = "box1",
            .item = item::Disc,
            .flag = &vars.roundicon_hitted,
            .reveal = {Reveal::CircleIris},
            .play = "a2",
            .next = "a3"})
      .animation("a2", 13)
      .offer({.frame = "a3",
              .clip = "wheel1",
              .item = item::Gear,
              .flag = &vars.WheelTakeArr[1],
              .then = game.finishes(8)});
  game.roomLook("Symbol16_50", "box").shows(2, &vars.roundicon_hitted).hides("wheel1", &vars.WheelTakeArr[1]);
}

void addChest(Game_2& game, MyVar2& vars) {
  // One description covers both the close-up and the spot in the room, so there is no separate
  // `roomLook`. The code becomes known from the bottle's scroll, whose page sets `Scroll1Clue`.
  game.addDialSpot({.spot = 3,
                    .spotClip = "Symbol1_13",
                    .closeUp = "Symbol2_18",
                    .code = {7, 1, 6},
                    .clue = &vars.Scroll1Clue,
                    .solved = &vars.Scroll1Done,
                    .clueItem = item::BottleScroll,
                    .rewardFrame = 8,
                    .reward = "icon2",
                    .gives = item::HexagonIcon,
                    .taken = &vars.IconTakeArr[2]});
}

}  // namespace

void addShrine(Game_2& game) {
  // These functions take the variables as a second argument; all eight need that same signature
  // for the list to compile.
  for (const auto add : {addNiche, addWheat, addChest, addGongs, addGate, addBirdHouse, addWell, addSundial}) {
    add(game, game.vars);
  }
}

}  // namespace level2
