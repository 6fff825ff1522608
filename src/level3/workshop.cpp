// The view "f1".

#include "level3/game_3.h"

namespace level3 {
namespace {

// A slide hides the socket for the emblem, which draws the bolts of the door.
void addCupboard(Game_3& game) {
  // The calls are chained by frame: the first door goes on to 2, where the emblem is used; that
  // plays 3 and goes on to "a3", whose door plays "b1" and goes on to "a5", where the bowl is
  // offered. A frame changed in one call must also change in the call that leads there.
  MyVar3& v = game.vars;
  game.scene("Symbol16copy_135")
      .door({.target = "mm", .flag = &v.Click1, .next = 2})
      .use({.frame = 2, .target = "sym", .item = item::Emblem, .flag = &v.sym_hit, .play = 3, .next = "a3"})
      .animation(3, 14)
      .door({.frame = "a3", .target = "mm1", .flag = &v.Click2, .play = "b1", .next = "a5"})
      .animation("b1", 25)
      .offer({.frame = "a5", .clip = "bowl", .item = item::Bowl, .flag = &v.bowl_taken});
  // The room's look is bound to the same four flags as the close-up, so both follow the same
  // progress.
  game.roomLook("Symbol15copy_134")
      .shows("socket", &v.Click1)
      .shows("unbolted", &v.sym_hit)
      .shows(3, &v.Click2)
      .hides("bowl", &v.bowl_taken);
}

// The rod knocks the plate out from behind the pipes; a game saved meanwhile shows that again.
void addPipes(Game_3& game) {
  // v names game.vars itself, so the flag pointers and the captured &v below stay good after this
  // function returns, for as long as the game's variables stay where they are.
  MyVar3& v = game.vars;
  game.scene("Symbol13copy2_127")
      .use({.frame = 2, .target = "stick", .item = item::Rod, .flag = &v.stick_hit, .next = 3});
  // Two flags split the work: stick_hit starts the animation from frame 1, and reach is set at its
  // last frame, 36. With stick_hit set but not reach, frame 1 therefore plays on from 2; with
  // reach set, it is skipped for "a3".
  game.scene("Symbol14copy_131")
      .skip(1, &v.reach, "a3")
      .on(1,
          [&v](Clip& recess) {
            if (v.stick_hit) recess.gotoAndPlay(2);
          })
      .animation(2, 36)
      .on(36, [&v](Clip&) { v.reach = true; })
      .offer({.frame = "a3", .clip = "metal", .item = item::StampedPlate, .flag = &v.metal_taken});
  game.roomLook("Symbol13copy2_127").shows(4, &v.reach).hides("metal", &v.metal_taken);
}

}  // namespace

void addWorkshop(Game_3& game) {
  MyVar3& v = game.vars;
  // The tool cabinet.
  game.addDialSpot({.spotClip = "Symbol17copy_140",
                    .closeUp = "Symbol18copy_141",
                    .code = {9, 7, 10},
                    .clue = &v.hint4,
                    .solved = &v.solve2,
                    .rewards = {{.clip = "hammer", .item = item::Hammer, .flag = &v.hammer_taken}}});
  addCupboard(game);
  // The taped carton.
  game.addItemSpot({.spotClip = "Symbol11copy_155",
                    .closeUp = "Symbol12copy_156",
                    .target = "blade",
                    .needs = item::Blade,
                    .used = &v.blade_hit,
                    .rewardFrame = 34,
                    .rewards = {{.clip = "screwdriver", .item = item::Screwdriver, .flag = &v.screwdriver_taken}}});
  addPipes(game);
  // The drill's case.
  game.addDialSpot({.spotClip = "Symbol20_147",
                    .closeUp = "Symbol21_148",
                    .code = {5, 3, 8, 7},
                    .clue = &v.hint11,
                    .solved = &v.solve3,
                    .discards = {item::CircuitBoard, item::Lens},
                    .rewards = {{.clip = "drill", .item = item::Drill, .flag = &v.drill_taken}}});
}

}  // namespace level3
