/*
 * Wires the pump room's puzzles into the game: a valve board, a cover held by four screws, a tap,
 * a riveted box and a bin. Each helper describes a close-up as steps that wait on one frame and
 * lead to the next, and records progress in flags of game.vars. The room looks built beside the
 * first three read the same flags, so the room shows what was done in the close-up. The clue flags
 * for the valves and the bin, hint8 and hint9, are the ones registered by clue pages in the store.
 */
#include "level3/game_3.h"
#include "level3/valve_sequence.h"

namespace level3 {
namespace {

// Splits the work between two kinds of click: a valve only reports its number to the sequence and
// shows itself pressed, while a turn of b1 decides whether a valve opens. The sequence is owned by
// the b1 clip, and the handlers hold references to it, so it must last as long as they do.
void armValves(Game_3& game, Clip& board) {
  auto& sequence = board["b1"].own<ValveSequence>(game.vars.hint8);
  for (int number = 1; number <= ValveSequence::kValves; ++number) {
    Clip& valve = board[numbered("d", number)];
    valve.on(Event::Click, [&sequence, &valve, number] {
      sequence.press(number);
      valve.gotoAndStop("pressed");
    });
  }
  // A successful turn makes opened() the number of the valve to change. Its click handler goes
  // first, since a later press would otherwise put the open valve back on its "pressed" frame.
  board["b1"].on(Event::Click, [&game, &board, &sequence] {
    if (sequence.turnSelector()) {
      Clip& valve = board[numbered("d", sequence.opened())];
      valve.off(Event::Click);
      valve.gotoAndStop("open");
    }
    // The selector is redrawn after each turn, including one that opened nothing, so its picture
    // keeps step with the sequence.
    board["b1"].gotoAndStop(sequence.selector());
    if (!sequence.solved()) return;
    game.vars.solve5 = true;
    playSolved(game, board, 3, 0ms);
  });
}

// The board is armed on frame 2, and the solved animation runs from frame 3 to the resting frame
// "a3", where the pipe is offered. The same solve5 flag moves the room look on.
void addValveBoard(Game_3& game) {
  MyVar3& v = game.vars;
  game.scene("Symbol24copy2_165")
      .innerZoom({.target = "house", .flag = &v.solve5, .next = "a3"})
      .on(2, [&game](Clip& board) { armValves(game, board); }, {"b1", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8"})
      .animation(3, 6)
      .interlude(3)
      .offer({.frame = "a3", .clip = "pipe", .item = item::Pipe, .flag = &v.pipe_taken});
  game.roomLook("Symbol23copy_164").shows(3, &v.solve5).hides("pipe", &v.pipe_taken);
}

// Four screws come out in any order. The screwdriver stays selected until the last, which uses it up.
void addPumpCover(Game_3& game) {
  MyVar3& v = game.vars;
  const std::array screws{&v.done1, &v.done2, &v.done3, &v.done4};
  // The condition works on pointers to the flags and is called after each screw, so it takes in
  // the flag set just before the call.
  const Condition allOut = allOf({screws.begin(), screws.end()});
  const auto setUpScrews = [&game, screws, allOut](Clip& cover) {
    for (int number = 1; bool* out : screws) {
      Clip& screw = cover[numbered("b", number++)];
      // Screws removed on an earlier visit are put straight on their end frame. They still get a
      // handler, but its first test returns because their flag is set.
      if (*out) screw.gotoAndStop("a3");
      screw.on(Event::Click, [&game, &screw, out, allOut] {
        if (*out || !game.inventory.isSelected(item::Screwdriver)) return;
        *out = true;
        // The icon is made transparent while the screw turns. The item itself stays in the
        // inventory, and endTurn gives it back when the screw reaches frame 7.
        game.inventory.icon(item::Screwdriver).pose.alpha = 0;
        screw.bringToFront();
        screw.gotoAndPlay(2);
        // This must follow the setting of *out: with three screws out, the fourth click makes
        // allOut() true, which removes the screwdriver here and later lets endTurn move the cover.
        game.vars.screw_used = allOut();
        if (game.vars.screw_used) game.inventory.coomonremo(item::Screwdriver);
      });
    }
  };
  // Runs on the screw's own timeline, so the cover has to be found as an ancestor. After the first
  // three screws only the screwdriver comes back; after the fourth the cover starts moving 400 ms
  // later.
  const auto endTurn = [&game](Clip& screw) {
    game.inventory.giveBack(item::Screwdriver);
    if (!game.vars.screw_used) return;
    Clip& cover = screw.ancestor("Symbol33copy_194");
    cover.after(400ms, [&cover] { cover.gotoAndPlay(2); });
  };
  for (const char* screw : {"Symbol90_195", "Symbol90copy_196", "Symbol90copy2_198", "Symbol90copy3_197"}) {
    game.scene(screw).animation(2, 7).interlude(2).on(7, endTurn);
  }
  // With screw_used already set, frame 1 is skipped in favour of "a1", so a reopened cover does
  // not repeat its fall.
  game.scene("Symbol33copy_194")
      .skip(1, &v.screw_used, "a1")
      .on(1, setUpScrews, {"b1", "b2", "b3", "b4"})
      .animation(2, 3)
      .interlude(2)
      .door({.frame = "a1", .target = "ro", .flag = &v.Click3, .next = "a3"})
      .offer({.frame = "a3", .clip = "handle", .item = item::SwitchLever, .flag = &v.handle_taken, .on = Event::Press});

  RoomLook look = game.roomLook("Symbol32copy_193");
  look.shows(4, &v.screw_used).shows(3, &v.Click3).hides("handle", &v.handle_taken);
  // Pairs by position: b1 is hidden by done1, b2 by done2 and so on, the same pairing that
  // setUpScrews uses.
  for (int number = 0; const char* screw : {"b1", "b2", "b3", "b4"}) look.hides(screw, screws.at(number++));
}

// The bucket is stood under the tap, which is turned on and off again.
void addTap(Game_3& game) {
  // The steps form a chain: bucket placed (frame 2), nob clicked (frames 3 to 5, then "a3"), nob2
  // clicked ("a5"). The full bucket can be taken only on the last of these.
  MyVar3& v = game.vars;
  game.scene("Symbol31copy_187")
      .use({.target = "buket", .item = item::Bucket, .flag = &v.buket_hit, .next = 2})
      .door({.frame = 2, .target = "nob", .flag = &v.Click4, .play = 3, .next = "a3"})
      .animation(3, 5)
      .interlude(3)
      .door({.frame = "a3", .target = "nob2", .flag = &v.Click5, .next = "a5"})
      .offer({.frame = "a5", .clip = "buket2", .item = item::WaterBucket, .flag = &v.buket2_taken, .on = Event::Press});
  game.roomLook("Symbol27_186")
      .shows(3, &v.buket_hit)
      .shows(4, &v.Click4)
      .shows(5, &v.Click5)
      .hides("buket2", &v.buket2_taken);
}

}  // namespace

void addPumpRoom(Game_3& game) {
  MyVar3& v = game.vars;
  addValveBoard(game);
  addPumpCover(game);
  addTap(game);
  // The riveted box.
  game.addItemSpot({.spotClip = "Symbol25copy2_171",
                    .closeUp = "Symbol26_173",
                    .target = "drill",
                    .needs = item::Drill,
                    .used = &v.drill_hit,
                    .rewardFrame = 28,
                    .rewards = {{.clip = "pieace", .item = item::Relay, .flag = &v.pieace_taken, .on = Event::Press}}});
  game.scene("Symbol26_173").interlude(2);
  // The bin.
  game.addDialSpot({.spotClip = "Symbol28_178",
                    .closeUp = "Symbol29_179",
                    .code = {3, 2, 3, 2},
                    .clue = &v.hint9,
                    .solved = &v.solve4,
                    .rewards = {{.clip = "magnet", .item = item::Magnet, .flag = &v.magnet_taken}}});
}

}  // namespace level3
