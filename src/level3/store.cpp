// The view "f5".

#include "level3/game_3.h"
#include "level3/socket_board.h"

namespace level3 {
namespace {

// The wet brush uncovers the panel's own code. Behind the panel is the chart of the pump room's valves.
void addSootyPanel(Game_3& game) {
  // Opening ba leads to frame 2, where the wet brush is used; the dials wait on "a3". Solving them
  // leads to "a5", whose clue flag hint8 is the one the pump room's valve sequence is built with.
  MyVar3& v = game.vars;
  game.scene("Symbol65copy_329")
      .door({.target = "ba", .flag = &v.Click12, .next = 2})
      .use({.frame = 2, .target = "brush", .item = item::WetBrush, .flag = &v.brush_hit, .play = 3, .next = "a3"})
      .animation(3, 9)
      .interlude(3)
      .dials({.frame = "a3", .code = {3, 5, 9}, .flag = &v.solve10, .play = "b1", .next = "a5"})
      .animation("b1", 12)
      .interlude("b1")
      .clue("a5", &v.hint8);
  // Room frames do not follow the order of play: the opened door is frame 4, the brushed panel 5
  // and the solved one 3.
  game.roomLook("Symbol64copy_328").shows(4, &v.Click12).shows(5, &v.brush_hit).shows(3, &v.solve10);
}

// Only the glow is taken back after 200 ms. The button stays on the frame it was advanced to, so
// the presses made so far remain visible.
void pushIn(Clip& button) {
  button.nextFrame();
  button.glow = rt::Glow{.rgb = 0xFFFF00, .blur = 4};
  button.after(200ms, [&button] { button.glow.reset(); });
}

// The buttons are to be pressed from 1 to 5. The clue for this, hint2, is registered on the last
// page of the switch room's lamp panel. Solving it plays frames 3 to 4 and leaves the knob on
// offer at "a3".
void addButtonBox(Game_3& game) {
  MyVar3& v = game.vars;
  game.scene("Symbol70copy_345")
      .innerZoom({.target = "mm", .flag = &v.solve12, .next = "a3"})
      .sequence({.frame = 2,
                 .order = {1, 2, 3, 4, 5},
                 .showPress = pushIn,
                 .clue = &v.hint2,
                 .flag = &v.solve12,
                 .delay = 500ms,
                 .play = 3,
                 .next = "a3"})
      .animation(3, 4)
      .interlude(3)
      .offer({.frame = "a3", .clip = "nob", .item = item::Knob, .flag = &v.nob_taken});
  game.roomLook("Symbol69copy_344").shows(3, &v.solve12).hides("nob", &v.nob_taken);
}

// Loaded with three balls and let go, the run shows the code of the pump room's bin.
void addBallRun(Game_3& game) {
  MyVar3& v = game.vars;
  // No play frame is given, so filling the third socket sets all_hit and, after the delay, rests
  // on frame 2, where pw waits to be clicked. The three sockets share one counter, which the
  // drawer in the switch room fills.
  const SocketBoard run{
      .closeUp = "Symbol68_341",
      .target = "ball",
      .sockets = {{.item = item::Ball, .count = &v.IconCount, .filled = {&v.ball1_hit, &v.ball2_hit, &v.ball3_hit}}},
      .full = &v.all_hit,
      .next = 2};
  addSocketBoard(game, run);
  game.scene(run.closeUp)
      .door({.frame = 2, .target = "pw", .flag = &v.Click13, .play = 3, .next = "a3"})
      .animation(3, 11)
      .interlude(3)
      .clue("a3", &v.hint9);
  // The room draws the balls placed so far on its frame 1, using the same flags as the close-up. A
  // full run and a released one have frames 3 and 4 of their own.
  showPlacedPieces(game.scene("Symbol67copy_337"), 1, run);
  game.roomLook("Symbol67copy_337").shows(3, &v.all_hit).shows(4, &v.Click13);
}

// The fuse inside is what the switch room's fuse box asks for.
void addTin(Game_3& game) {
  MyVar3& v = game.vars;
  game.addDialSpot({.spotClip = "Symbol61_321",
                    .closeUp = "Symbol62copy_322",
                    .code = {4, 3, 2},
                    .clue = &v.hint6,
                    .solved = &v.solve11,
                    .rewards = {{.clip = "fuse", .item = item::Fuse, .flag = &v.fuse_taken}}});
}

}  // namespace

// The helpers are independent of one another and tied only through game.vars and the inventory.
// The broom offered at the end is the one used on the sluice yard's drain.
void addStore(Game_3& game) {
  MyVar3& v = game.vars;
  addSootyPanel(game);
  game.scene("Symbol60_320").clue(1, &v.hint7);  // the hexagon poster
  addButtonBox(game);
  addBallRun(game);
  addTin(game);
  game.scene("Symbol11_318").offer({.clip = "broom", .item = item::Broom, .flag = &v.broom_taken});
}

}  // namespace level3
