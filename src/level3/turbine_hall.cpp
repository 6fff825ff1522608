// The view "main".

#include "level3/game_3.h"
#include "level3/hex_ring.h"

namespace level3 {
namespace {

// Water washes the mud off the cover, behind which the hex ring locks the hatch.
void addHatch(Game_3& game) {
  // The water bucket filled at the pump room's tap plays frames 2 to 24, and wh then leads to
  // "a4", where the ring board is created and owned by the hatch clip. Once puz1 is set, "a4" is
  // skipped for "a5", so a solved ring is not built again and the wheel can be taken.
  MyVar3& v = game.vars;
  game.scene("Symbol5copy2_40")
      .use({.target = "buket2", .item = item::WaterBucket, .flag = &v.buket2_hit, .play = 2, .next = "a3"})
      .animation(2, 24)
      .door({.frame = "a3", .target = "wh", .flag = &v.Click17, .next = "a4"})
      .skip("a4", &v.puz1, "a5")
      .on("a4", [&game](Clip& hatch) { hatch.own<HexRingBoard>(game, hatch); }, {"m1", "m19", "r1", "r7"})
      .animation("b1", 33)
      .offer({.frame = "a5", .clip = "wheel", .item = item::ValveWheel, .flag = &v.wheel_taken});
  // Follows the same flags as the close-up: washed, uncovered, then unlocked. The wheel disappears
  // from the room once it is taken.
  game.roomLook("Symbol4_38")
      .shows(3, &v.buket2_hit)
      .shows("uncovered", &v.Click17)
      .shows(4, &v.puz1)
      .hides("wheel", &v.wheel_taken);
}

}  // namespace

// Several spots here depend on other rooms: the instrument case needs the key from the fuse box,
// and the grating needs the hook from the tool board. The locker's clue, hint10, is registered by
// a panel page, and its spot lists the stamped plate as the item to discard.
void addTurbineHall(Game_3& game) {
  MyVar3& v = game.vars;
  addHatch(game);
  // The wall chart.
  game.scene("Symbol55_27").clue(1, &v.hint1);
  // The instrument case.
  game.addItemSpot({.spotClip = "Symbol7_28",
                    .closeUp = "Symbol8_29",
                    .target = "key",
                    .needs = item::Key,
                    .used = &v.key_hit,
                    .rewardFrame = 12,
                    .rewards = {{.clip = "ram", .item = item::CircuitBoard, .flag = &v.ram_taken},
                                {.clip = "lence", .item = item::Lens, .flag = &v.lence_taken, .on = Event::Press}}});
  // The grating.
  game.addItemSpot({.spotClip = "Symbol9_33",
                    .closeUp = "Symbol10copy_34",
                    .target = "hook",
                    .needs = item::Hook,
                    .used = &v.hook_hit,
                    .rewardFrame = 18,
                    .rewards = {{.clip = "blade", .item = item::Blade, .flag = &v.blade_taken}}});
  // The locker.
  game.addDialSpot({.spotClip = "Symbol1_14",
                    .closeUp = "Symbol2_15",
                    .code = {4, 2, 4, 3},
                    .clue = &v.hint10,
                    .solved = &v.solve1,
                    .discards = {item::StampedPlate},
                    .rewards = {{.clip = "buket", .item = item::Bucket, .flag = &v.buket_taken}}});
  // The rod lies in the open: it has no flag to satisfy first and is offered directly in the
  // scene.
  game.scene("Symbol1_13").offer({.clip = "rad", .item = item::Rod, .flag = &v.rad_taken});
}

}  // namespace level3
