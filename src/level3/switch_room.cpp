// The view "f3".

#include "level3/game_3.h"
#include "level3/socket_board.h"

namespace level3 {
namespace {

void addFuseBox(Game_3& game) {
  MyVar3& v = game.vars;
  game.scene("Symbol45copy_247")
      .door({.target = "ba", .flag = &v.Click6, .play = 2, .next = "a1"})
      .animation(2, "a1")
      .use({.frame = "a1", .target = "fuse", .item = item::Fuse, .flag = &v.fuse_hit, .play = "b1", .next = "a3"})
      .animation("b1", "a3")
      .offer({.frame = "a3", .clip = "key", .item = item::Key, .flag = &v.key_taken});
  game.roomLook("Symbol44copy_246").shows(3, &v.Click6).shows(4, &v.fuse_hit).hides("key", &v.key_taken);
}

// Its code is behind the control gallery's shutter.
void addDrawer(Game_3& game) {
  MyVar3& v = game.vars;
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
  MyVar3& v = game.vars;
  Scene hoist = game.scene("Symbol38copy_217");
  hoist.door({.target = "ba", .flag = &v.Click7, .play = 2, .next = "unlatched"})
      .animation(2, "unlatched")
      .door({.frame = "unlatched", .target = "ba1", .flag = &v.Click8, .play = "fold", .next = "a1"})
      .animation("fold", "a1")
      .use({.frame = "a1",
            .target = "wheel",
            .item = item::ValveWheel,
            .flag = &v.wheel_hit,
            .play = "fit",
            .next = "a2"})
      .animation("fit", "a2")
      .door({.frame = "a2", .target = "ba2", .flag = &v.Click9, .play = "b1", .next = "a3"})
      .animation("b1", "a3");
  RoomLook look = game.roomLook("Symbol37copy_216")
                      .shows(3, &v.Click7)
                      .shows(4, &v.Click8)
                      .shows(5, &v.wheel_hit)
                      .shows(6, &v.Click9);
  const auto offerInk = [&](const char* clip, int ink, bool* taken) {
    hoist.offer({.frame = "a3", .clip = clip, .item = ink, .flag = taken, .on = Event::Press});
    look.hides(clip, taken);
  };
  offerInk("blue", item::BlueInk, &v.blue_taken);
  offerInk("red", item::RedInk, &v.red_taken);
  offerInk("pink", item::PinkInk, &v.pink_taken);
  offerInk("green", item::GreenInk, &v.green_taken);
}

void addToolBoard(Game_3& game) {
  MyVar3& v = game.vars;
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
  game.scene(board.closeUp)
      .innerZoom({.target = "house", .flag = &v.solve8, .next = "a3"})
      .animation(3, "a3")
      .offer({.frame = "a3", .clip = "hook", .item = item::Hook, .flag = &v.hook_taken});
  showPlacedPieces(game.scene(board.closeUp), 1, board);
  showPlacedPieces(game.scene("Symbol42copy_236"), 1, board);
  game.roomLook("Symbol42copy_236").shows(3, &v.solve8).hides("hook", &v.hook_taken);
}

// With the relay in, each button stays down and lights its lamp. All five give the order of the store's buttons.
void addLampPanel(Game_3& game) {
  MyVar3& v = game.vars;
  const std::array pressed{&v.seen1, &v.seen2, &v.seen3, &v.seen4, &v.seen5};
  static constexpr std::array kLamps{"lit1", "lit2", "lit3", "lit4", "lit5"};
  const Condition allPressed = allOf({pressed.begin(), pressed.end()});
  Scene panel = game.scene("Symbol40_228");
  panel.use({.target = "pieace", .item = item::Relay, .flag = &v.pieace_hit, .play = 2, .next = "a2"})
      .animation(2, "a2")
      .skip("a2", &v.seen_used, "a3")
      .animation("b1", "a3")
      .clue("a3", &v.hint2);
  RoomLook look = game.roomLook("Symbol39copy_226").shows(3, &v.pieace_hit).shows(4, &v.seen_used);
  for (std::size_t index = 0; index < kLamps.size(); ++index) {
    const std::string button = numbered("m", static_cast<int>(index) + 1);
    const auto arm = [&v, allPressed, button, lamp = kLamps[index], down = pressed[index]](Clip& scene) {
      scene[lamp].visible = *down;
      scene[button].on(Event::Click, [&v, &scene, allPressed, lamp, down] {
        scene[lamp].visible = *down = true;
        v.seen_used = allPressed();
        if (v.seen_used) scene.gotoAndPlay("b1");
      });
    };
    panel.on("a2", arm, {button.c_str(), kLamps[index]});
    look.showsChild(kLamps[index], pressed[index]);
  }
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
