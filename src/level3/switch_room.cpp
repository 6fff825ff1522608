// The view "f3".

#include "level3/game_3.h"
#include "level3/socket_board.h"

namespace level3 {
namespace {

// Opening ba leads to frame 2, the fuse plays frames 3 to 25, and the key is then offered on "a3".
// That key opens the instrument case in the turbine hall.
void addFuseBox(Game_3& game) {
  MyVar3& v = game.vars;
  game.scene("Symbol45copy_247")
      .door({.target = "ba", .flag = &v.Click6, .reveal = {Reveal::Motion}, .next = 2})
      .use({.frame = 2, .target = "fuse", .item = item::Fuse, .flag = &v.fuse_hit, .play = 3, .next = "a3"})
      .animation(3, 25)
      .offer({.frame = "a3", .clip = "key", .item = item::Key, .flag = &v.key_taken});
  game.roomLook("Symbol44copy_246").shows(3, &v.Click6).shows(4, &v.fuse_hit).hides("key", &v.key_taken);
}

// Its code is behind the control gallery's shutter.
void addDrawer(Game_3& game) {
  MyVar3& v = game.vars;
  // Builds the three rewards alike but for clip and flag. All of them raise IconCount, the number
  // of balls the store's ball run can still draw on.
  const auto ball = [&v](const char* clip, bool* taken) {
    return Offer{.clip = clip, .item = item::Ball, .flag = taken, .on = Event::Press, .count = &v.IconCount};
  };
  game.addDialSpot(
      {.spotClip = "Symbol34_206",
       .closeUp = "Symbol35copy_207",
       .code = {2, 3, 4, 6},
       .clue = &v.hint5,
       .solved = &v.solve6,
       .rewards = {ball("ball1", &v.ball1_taken), ball("ball2", &v.ball2_taken), ball("ball3", &v.ball3_taken)}});
}

// The latch, the gate, the missing wheel and a turn of it bring down the four inks.
void addHoist(Game_3& game) {
  // Each step starts on the frame where the one before it rests: ba to 2, ba1 through frames 3 to
  // 20 to "a1", the wheel to "a2", ba2 through "b1" to frame 65 and on to "a3". The wheel itself
  // comes from behind the turbine hall's hatch.
  MyVar3& v = game.vars;
  Scene hoist = game.scene("Symbol38copy_217");
  hoist.door({.target = "ba", .flag = &v.Click7, .reveal = {Reveal::Motion}, .next = 2})
      .door({.frame = 2, .target = "ba1", .flag = &v.Click8, .play = 3, .next = "a1"})
      .animation(3, 20)
      .use({.frame = "a1",
            .target = "wheel",
            .item = item::ValveWheel,
            .flag = &v.wheel_hit,
            .reveal = {Reveal::Motion},
            .next = "a2"})
      .door({.frame = "a2", .target = "ba2", .flag = &v.Click9, .play = "b1", .next = "a3"})
      .animation("b1", 65);
  RoomLook look = game.roomLook("Symbol37copy_216")
                      .shows(3, &v.Click7)
                      .shows(4, &v.Click8)
                      .shows(5, &v.wheel_hit)
                      .shows(6, &v.Click9);
  // Registers both halves of an ink together, the offer in the close-up and its removal from the
  // room, so one flag clears the two pictures. It borrows hoist and look by reference and is
  // called only within this function.
  const auto offerInk = [&](const char* clip, int ink, bool* taken) {
    hoist.offer({.frame = "a3", .clip = clip, .item = ink, .flag = taken, .on = Event::Press});
    look.hides(clip, taken);
  };
  // All four inks wait on "a3" with separate flags, so they can be taken in any order and over
  // several visits.
  offerInk("blue", item::BlueInk, &v.blue_taken);
  offerInk("red", item::RedInk, &v.red_taken);
  offerInk("pink", item::PinkInk, &v.pink_taken);
  offerInk("green", item::GreenInk, &v.green_taken);
}

void addToolBoard(Game_3& game) {
  MyVar3& v = game.vars;
  // The pictures run d1 and d2 for open spanners, d3 and d4 for ring spanners, d5 for the cutter.
  // The first spanner placed of a kind fills the lower number, whichever sump it came from. The
  // cutter has no count, so it is discarded when placed.
  const SocketBoard board{
      .closeUp = "Symbol43_237",
      .frame = 2,
      .target = "ba1",
      .sockets = {{.item = item::OpenSpanner, .count = &v.IconCount1, .filled = {&v.spaner1_hit, &v.spaner2_hit}},
                  {.item = item::RingSpanner, .count = &v.IconCount2, .filled = {&v.spaner3_hit, &v.spaner4_hit}},
                  {.item = item::Cutter, .filled = {&v.cutter_hit}}},
      .full = &v.solve8,
      .play = 3,
      .next = "a3"};
  addSocketBoard(game, board);
  // Adds to the same close-up that addSocketBoard has just set up: the zoom towards the board, the
  // animation started by its play frame, and the hook offered once it is full.
  game.scene(board.closeUp)
      .innerZoom({.target = "house", .flag = &v.solve8, .next = "a3"})
      .animation(3, 5)
      .interlude(3)
      .offer({.frame = "a3", .clip = "hook", .item = item::Hook, .flag = &v.hook_taken});
  // addSocketBoard draws the pieces on frame 2 only. The view before the zoom, frame 1, and the
  // room look need the same pictures, or pieces placed earlier would show wrongly there.
  showPlacedPieces(game.scene(board.closeUp), 1, board);
  showPlacedPieces(game.scene("Symbol42copy_236"), 1, board);
  game.roomLook("Symbol42copy_236").shows(3, &v.solve8).hides("hook", &v.hook_taken);
}

// With the relay in, each button stays down and lights its lamp. All five give the order of the store's buttons.
void addLampPanel(Game_3& game) {
  MyVar3& v = game.vars;
  // The array of flag pointers is copied into each handler, since those run after this function
  // has returned.
  const std::array pressed{&v.seen1, &v.seen2, &v.seen3, &v.seen4, &v.seen5};
  // Sets each button from its flag, frame 2 when down and 1 when not. It is shared by the close-up
  // and the room so that both agree.
  const auto showButtons = [pressed](Clip& panel) {
    for (int number = 1; const bool* down : pressed) panel[numbered("m", number++)].gotoAndStop(*down ? 2 : 1);
  };
  // Draws the buttons first, so that those pressed on an earlier visit are already down when the
  // handlers are attached.
  const auto armButtons = [&v, pressed, showButtons](Clip& panel) {
    showButtons(panel);
    for (int number = 1; bool* down : pressed) {
      panel[numbered("m", number++)].on(Event::Click, [&v, &panel, pressed, showButtons, down] {
        *down = true;
        showButtons(panel);
        // Checked after the pressed button's flag is set: with four down, the fifth click makes
        // this true and plays the panel from frame 3. Order does not matter, and pressing a button
        // again changes nothing in its flag.
        v.seen_used = allOf({pressed.begin(), pressed.end()})();
        if (v.seen_used) panel.gotoAndPlay(3);
      });
    }
  };
  // The relay leads to frame 2, where the buttons work. If all five were pressed before, frame 2
  // is skipped and the panel rests on "a3", the page with the clue.
  game.scene("Symbol40_228")
      .use({.target = "pieace", .item = item::Relay, .flag = &v.pieace_hit, .reveal = {Reveal::Motion}, .next = 2})
      .skip(2, &v.seen_used, "a3")
      .on(2, armButtons, {"m1", "m2", "m3", "m4", "m5"})
      .animation(3, 4)
      .interlude(3)
      .clue("a3", &v.hint2);
  // The room needs its button states on frame 3 alone, the look it has from the fitting of the
  // relay until all five lamps are lit.
  game.scene("Symbol39copy_226").on(3, showButtons, {"m1", "m2", "m3", "m4", "m5"});
  game.roomLook("Symbol39copy_226").shows(3, &v.pieace_hit).shows(4, &v.seen_used);
}

}  // namespace

void addSwitchRoom(Game_3& game) {
  addFuseBox(game);
  addDrawer(game);
  addHoist(game);
  addToolBoard(game);
  addLampPanel(game);
}

}  // namespace level3
