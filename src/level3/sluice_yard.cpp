/*
 * Wires the sluice yard: a hut, a drain, five sumps fished with a magnet, a rope to pick up, and
 * the gate that ends the level. The hut, drain and sumps store each step in game.vars and have a
 * room look driven by the same flags. The gate has a different flow: the timing lock sets puz, and
 * the gate scene reads it on frame 1 to start the exit.
 */
#include "level3/game_3.h"
#include "level3/timing_lock.h"

namespace level3 {
namespace {

// The hammer plays frames 2 to 19, then dr and dr1 are opened one after the other, and the crank
// is offered on "a7". Each step waits on the frame to which the previous one leads.
void addHut(Game_3& game) {
  MyVar3& v = game.vars;
  game.scene("Symbol72copy_356")
      .use({.target = "hammer", .item = item::Hammer, .flag = &v.hammer_hit, .play = 2, .next = "a3"})
      .animation(2, 19)
      .door({.frame = "a3", .target = "dr", .flag = &v.Click14, .next = "a5"})
      .door({.frame = "a5", .target = "dr1", .flag = &v.Click15, .next = "a7"})
      .offer({.frame = "a7", .clip = "handle2", .item = item::Crank, .flag = &v.handle2_taken, .on = Event::Press});
  game.roomLook("Symbol71_355")
      .shows(3, &v.hammer_hit)
      .shows(4, &v.Click14)
      .shows(5, &v.Click15)
      .hides("handle2", &v.handle2_taken);
}

// Three actions in a fixed order uncover the bow handle: the broom, then the pipe taken from the
// pump room's valve board, then a click on mm, which plays from "b1" to frame 36.
void addDrain(Game_3& game) {
  MyVar3& v = game.vars;
  game.scene("Symbol74_392")
      .use({.target = "broom",
            .item = item::Broom,
            .flag = &v.broom_hit,
            .reveal = {Reveal::Fade},
            .play = 2,
            .next = "a3"})
      .animation(2, "a3")
      .use({.frame = "a3", .target = "pipe", .item = item::Pipe, .flag = &v.pipe_hit, .next = "a4"})
      .door({.frame = "a4", .target = "mm", .flag = &v.Click16, .play = "b1", .next = "a5"})
      .animation("b1", 36)
      .offer({.frame = "a5", .clip = "handle3", .item = item::BowHandle, .flag = &v.handle3_taken});
  game.roomLook("Symbol73copy_391")
      .shows(3, &v.broom_hit)
      .shows(4, &v.pipe_hit)
      .shows(5, &v.Click16)
      .hides("handle3", &v.handle3_taken);
}

// One row per sump. The flag fished records that the magnet was used here, and magnetReturned that
// it has already been handed back from here. A null count marks an item that is not counted, as
// with the cutter.
struct Sump {
  const char* symbol;
  const char* target;
  bool* fished;
  bool* magnetReturned;
  const char* tool;
  int item;
  bool* taken;
  int* count;
};

// The magnet stays on each catch until that is taken, and is spent with the last.
void addSumps(Game_3& game) {
  MyVar3& v = game.vars;
  // Sumps that yield the same kind of spanner share a counter: 1 and 4 add to IconCount1, 3 and 5
  // to IconCount2. The switch room's tool board spends these counts.
  const std::array<Sump, 5> sumps{{
      {"Symbol1copy_380", "magnet1", &v.magnet1_hit, &v.magnet_1_hit, "spaner1", item::OpenSpanner, &v.spaner1_taken,
       &v.IconCount1},
      {"Symbol2copy2_383", "magnet2", &v.magnet2_hit, &v.magnet_2_hit, "cutter", item::Cutter, &v.cutter_taken,
       nullptr},
      {"Symbol3copy_385", "magnet3", &v.magnet3_hit, &v.magnet_3_hit, "spaner3", item::RingSpanner, &v.spaner3_taken,
       &v.IconCount2},
      {"Symbol4copy2_387", "magnet4", &v.magnet4_hit, &v.magnet_4_hit, "spaner2", item::OpenSpanner, &v.spaner2_taken,
       &v.IconCount1},
      {"Symbol5copy_389", "magnet5", &v.magnet5_hit, &v.magnet_5_hit, "spaner4", item::RingSpanner, &v.spaner4_taken,
       &v.IconCount2},
  }};
  RoomLook look = game.roomLook("sumps-spot");
  for (const Sump& sump : sumps) {
    // Holds its own copy of the table, because the handler runs long after this function has
    // returned.
    const auto returnMagnet = [&game, sumps, sump](Clip&) {
      // Two cases give nothing back: this sump already returned the magnet, so re-entering "a5"
      // cannot add a second one, or all five tools are taken. With four taken the magnet still
      // returns; with the fifth it does not, which relies on the taken flag being set before "a5"
      // is entered.
      if (*sump.magnetReturned || std::ranges::all_of(sumps, [](const Sump& each) { return *each.taken; })) return;
      *sump.magnetReturned = true;
      game.inventory.addQuietly(item::MagnetOnRope);
    };
    // The three steps are the same for each sump: use the magnet, play to "a3", take the tool and
    // go on to "a5", where returnMagnet runs. Counted spanners are taken on press, the cutter on
    // click.
    game.scene(sump.symbol)
        .use({.target = sump.target,
              .item = item::MagnetOnRope,
              .flag = sump.fished,
              .reveal = {Reveal::Motion},
              .play = 2,
              .next = "a3"})
        .animation(2, "a3")
        .offer({.frame = "a3",
                .clip = sump.tool,
                .item = sump.item,
                .flag = sump.taken,
                .on = sump.count ? Event::Press : Event::Click,
                .count = sump.count,
                .next = "a5"})
        .on("a5", returnMagnet);
    // The room shows the tool just between catch and taking: fished alone is not enough, since it
    // stays set after the tool has gone.
    look.hides(sump.target, sump.fished).showsChild(sump.tool, [sump] { return *sump.fished && !*sump.taken; });
  }
}

// The gate rises as soon as the room shows it unlocked, in a resumed game too.
void addGate(Game_3& game) {
  TimingLock::bind(game, "Symbol77_362");
  // Disables play and hides both side buttons before the gate's animation continues, so the player
  // cannot leave the view while the level is ending.
  const auto startExit = [&game](Clip&) {
    game.DisabledFunc();
    game.spots.endFun1();
    game.clip()["Left_btn"].visible = game.clip()["Right_btn"].visible = false;
  };
  game.scene("Symbol76_361")
      .on(1,
          [&game](Clip& gate) {
            // Playing from frame 3 fires startExit there and runs on to frame 70, which reports
            // the level complete.
            if (game.vars.puz) gate.gotoAndPlay(3);
          })
      .on(3, startExit)
      .on(70, [&game](Clip&) { game.host.playLevelComplete(); });
}

}  // namespace

void addSluiceYard(Game_3& game) {
  addHut(game);
  addDrain(game);
  addSumps(game);
  addGate(game);
  game.scene("Symbol13_354")
      .offer({.clip = "rope", .item = item::Rope, .flag = &game.vars.rope_taken, .on = Event::Press});
}

}  // namespace level3
