// The view "f4".

#include "level3/crank_puzzle.h"
#include "level3/game_3.h"
#include "level3/roller_puzzle.h"

namespace level3 {
namespace {

// The handle uncovers three dials, whose code is on the turbine hall's chart. Behind the shutter is the drawer's.
void addShutter(Game_3& game) {
  MyVar3& v = game.vars;
  // Fitting the handle leads to frame 2 and its dials; the code 4, 3, 1 then leads to frame 3,
  // whose script starts the enclosing shutter clip from its own frame 3.
  game.scene("Symbol125_277")
      .use(
          {.target = "handle2", .item = item::BowHandle, .flag = &v.handle2_hit, .reveal = {Reveal::Motion}, .next = 2})
      .dials({.frame = 2, .code = {4, 3, 1}, .clue = &v.hint1, .flag = &v.solve9, .play = 3, .next = 3})
      .on(3, [](Clip& lock) { lock.ancestor("Symbol54_276").gotoAndPlay(3); });
  // A shutter solved earlier skips from frame 1 to its clue on "a3", without the opening.
  game.scene("Symbol54_276").skip(1, &v.solve9, "a3").animation(3, "a3").interlude(3).clue("a3", &v.hint5);
  game.roomLook("Symbol53_274").shows(3, &v.handle2_hit).shows(4, &v.solve9);
}

// An instrument that shows a clue once its missing control has been fitted and worked.
struct Instrument {
  const char* spotClip;
  const char* closeUp;
  const char* socket;
  int control;
  // The flags point into `game.vars`, because the scripts use them after the `Instrument`, a
  // temporary, is gone.
  bool* fitted;
  bool* switchedOn;
  // The number of the frame that the scripts call "a3". The animation is bound up to the one
  // before: 16 gives 3 to 15, and 5 gives 3 to 4.
  int clueFrame;
  bool* clue;
};

// Fitting the control leads to frame 2, where working `ball` plays on from frame 3 to the clue on
// "a3".
void addInstrument(Game_3& game, const Instrument& it) {
  game.scene(it.closeUp)
      .use({.target = it.socket, .item = it.control, .flag = it.fitted, .reveal = {Reveal::Motion}, .next = 2})
      .door({.frame = 2, .target = "ball", .flag = it.switchedOn, .play = 3, .next = "a3"})
      .animation(3, it.clueFrame - 1)
      .interlude(3)
      .clue("a3", it.clue);
  // The looks are listed by progress, not by frame: fitted is 4, and switched on, the later step,
  // is 3.
  game.roomLook(it.spotClip).shows(4, it.fitted).shows(3, it.switchedOn);
}

// Wound as far as its catch, the blind flies up from the tin's code.
void addBlind(Game_3& game) {
  constexpr double kRolledUp = -190;
  MyVar3& v = game.vars;
  const auto armCrank = [&game](Clip& blind) {
    blind.own<CrankPuzzle>(blind, [&game, &blind] {
      // Set before the blind flies up, so the solved state does not wait for the 300 ms tween.
      // From then on the `skip` below leads from frame 2 straight to the clue.
      game.vars.TimeDone = true;
      game.DisabledFunc();
      blind["canvas"].tween({.y = kRolledUp, .over = 300ms, .then = [&game, &blind] {
                               game.EnabledFunc();
                               blind.gotoAndStop(3);
                             }});
    });
  };
  game.scene("Symbol50copy2_283")
      .use({.target = "handle1", .item = item::Crank, .flag = &v.handle1_hit, .reveal = {Reveal::Motion}, .next = 2})
      .skip(2, &v.TimeDone, 3)
      .on(2, armCrank, {"hand1", "dd", "hit1", "ball", "canvas"})
      .clue(3, &v.hint6);
  game.roomLook("Symbol49copy_282").shows(3, &v.handle1_hit).shows(4, &v.TimeDone);
}

// Ties an ink's picture to its item and to the flag for its being placed. A pointer to member
// names the flag without needing a game, so the table can be constant.
struct Ink {
  const char* picture;
  int item;
  bool MyVar3::*placed;
};

constexpr std::array<Ink, 4> kInks{{{"d1", item::GreenInk, &MyVar3::green_hit},
                                    {"d2", item::RedInk, &MyVar3::red_hit},
                                    {"d3", item::BlueInk, &MyVar3::blue_hit},
                                    {"d4", item::PinkInk, &MyVar3::pink_hit}}};

void placeSelectedInk(Game_3& game, Clip& board) {
  MyVar3& v = game.vars;
  for (const Ink& ink : kInks) {
    if (!game.inventory.isSelected(ink.item)) continue;
    v.*ink.placed = true;
    game.inventory.coomonremo(ink.item);
    Clip& block = board[ink.picture];
    block.visible = true;
    block.pose.setScale(1.6);
    block.tween({.scale = 1, .over = 300ms});
  }
  // Worked out from the flags, so the order of the inks does not matter: three placed give false,
  // and the fourth gives true and moves the board to frame 2, where the rollers are armed.
  v.all1_hit = std::ranges::all_of(kInks, [&v](const Ink& ink) { return v.*ink.placed; });
  if (v.all1_hit) board.gotoAndStop(2);
}

// The press takes four inks, in any order; a fully inked sheet then releases the emblem.
void addInkRollers(Game_3& game) {
  MyVar3& v = game.vars;
  const auto showInks = [&v](Clip& clip) {
    for (const Ink& ink : kInks) clip[ink.picture].visible = v.*ink.placed;
    // `find` is used because the board `Symbol161_299` is bound without a `wet`, which the other
    // two clips list.
    if (Clip* wet = clip.find("wet")) wet->visible = v.all1_hit;
  };
  const auto armWells = [&game](Clip& board) {
    board["tr"].on(Event::Click, [&game, &board] { placeSelectedInk(game, board); });
  };
  const auto armRollers = [&game](Clip& board) {
    // The rollers sit in the board, but the solved animation belongs to the clip around it, which
    // is played from frame 3.
    board.own<RollerPuzzle>(board, [&game, &board] {
      game.vars.puz2 = true;
      playSolved(game, board.ancestor("Symbol58copy2_297"), 3, 1ms);
    });
  };
  // With all inks placed the board skips the wells and opens on the rollers.
  game.scene("Symbol161_299")
      .skip(1, &v.all1_hit, 2)
      .on(1, showInks, {"d1", "d2", "d3", "d4"})
      .on(1, armWells, {"tr"})
      .on(2, armRollers, {"m1", "m2", "m3", "m4", "cue", "drum", "s1", "s24"});
  game.scene("Symbol58copy2_297")
      .innerZoom({.target = "mm", .flag = &v.puz2, .next = "a3"})
      .on(1, showInks, {"d1", "d2", "d3", "d4", "wet"})
      .animation(3, 5)
      .interlude(3)
      .offer({.frame = "a3", .clip = "symbol1", .item = item::Emblem, .flag = &v.symbol1_taken, .on = Event::Press});
  game.scene("Symbol57_296").on(1, showInks, {"d1", "d2", "d3", "d4", "wet"});
  // The offer above has the same `symbol1_taken`, so the room and the close-up agree about the
  // emblem.
  game.roomLook("Symbol57_296").shows(3, &v.puz2).hides("symbol1", &v.symbol1_taken);
}

}  // namespace

void addControlGallery(Game_3& game) {
  MyVar3& v = game.vars;
  addShutter(game);
  // The screen.
  addInstrument(game, {.spotClip = "Symbol51_257",
                       .closeUp = "Symbol52_258",
                       .socket = "nob",
                       .control = item::Knob,
                       .fitted = &v.nob_hit,
                       .switchedOn = &v.Click10,
                       .clueFrame = 16,
                       .clue = &v.hint3});
  // The meter bank.
  addInstrument(game, {.spotClip = "Symbol46copy_265",
                       .closeUp = "Symbol47copy_269",
                       .socket = "handle",
                       .control = item::SwitchLever,
                       .fitted = &v.handle_hit,
                       .switchedOn = &v.Click11,
                       .clueFrame = 5,
                       .clue = &v.hint4});
  addBlind(game);
  addInkRollers(game);
  // Unlike the emblem, the brush is offered without a frame, as nothing has to be solved first.
  game.scene("Symbol9_256").offer({.clip = "brush", .item = item::Brush, .flag = &v.brush_taken, .on = Event::Press});
}

}  // namespace level3
