/*
 * Declares the saved progress of one level as flags and small counters. The scripts get pointers
 * to these members and set them as the player goes on; skips, room looks and `spotOpens` read them
 * back. Since a member's name is its key, renaming one, oddly spelt or not, would cut it off from
 * values already stored.
 */
#pragma once

#include "room/level_state.h"

namespace level3 {

// The state of Ostrelly. The members' names are the keys of its store.
struct MyVar3 final : room::LevelState {
  // 36 is the highest id in `item`, and 7 by 5 is the size of the table in `Game_3::spotOpens`;
  // change them together.
  MyVar3() : LevelState({.items = 36, .views = 7, .spots = 5}) {
    // These three keys have no member of their own here.
    carry(R"({"IconCount3": 0, "IconCount4": 0, "ClueCount": 0})");
  }

  // Pieces held of the counted items.
  SAVED_NUMBER(IconCount, 0, 0, 3);   // balls
  // Two open and two ring spanners match the four `spaner..._taken` flags, as the 3 for the balls
  // matches theirs.
  SAVED_NUMBER(IconCount1, 0, 0, 2);  // open spanners
  SAVED_NUMBER(IconCount2, 0, 0, 2);  // ring spanners

  // Items taken.
  SAVED_FLAG(rad_taken);
  SAVED_FLAG(buket_taken);
  SAVED_FLAG(ram_taken);
  SAVED_FLAG(blade_taken);
  SAVED_FLAG(magnet_taken);
  SAVED_FLAG(bowl_taken);
  SAVED_FLAG(metal_taken);
  SAVED_FLAG(screwdriver_taken);
  SAVED_FLAG(drill_taken);
  SAVED_FLAG(handle_taken);
  SAVED_FLAG(handle2_taken);
  SAVED_FLAG(handle3_taken);
  SAVED_FLAG(buket2_taken);
  SAVED_FLAG(pieace_taken);
  SAVED_FLAG(pipe_taken);
  SAVED_FLAG(hammer_taken);
  SAVED_FLAG(ball1_taken);
  SAVED_FLAG(ball2_taken);
  SAVED_FLAG(ball3_taken);
  SAVED_FLAG(pink_taken);
  SAVED_FLAG(red_taken);
  SAVED_FLAG(blue_taken);
  SAVED_FLAG(green_taken);
  SAVED_FLAG(key_taken);
  SAVED_FLAG(hook_taken);
  SAVED_FLAG(fuse_taken);
  SAVED_FLAG(nob_taken);
  SAVED_FLAG(broom_taken);
  SAVED_FLAG(spaner1_taken);
  SAVED_FLAG(spaner2_taken);
  SAVED_FLAG(spaner3_taken);
  SAVED_FLAG(spaner4_taken);
  SAVED_FLAG(cutter_taken);
  SAVED_FLAG(brush2_taken);
  SAVED_FLAG(brush_taken);
  SAVED_FLAG(magnet2_taken);
  SAVED_FLAG(rope_taken);
  // Shares a spot with `ram_taken`; `spotOpens` wants both before it counts the spot as finished.
  SAVED_FLAG(lence_taken);
  SAVED_FLAG(wheel_taken);
  SAVED_FLAG(symbol1_taken);

  // Items used.
  SAVED_FLAG(key_hit);
  SAVED_FLAG(hook_hit);
  SAVED_FLAG(sym_hit);
  SAVED_FLAG(blade_hit);
  SAVED_FLAG(stick_hit);
  SAVED_FLAG(buket_hit);
  SAVED_FLAG(buket2_hit);
  SAVED_FLAG(drill_hit);
  SAVED_FLAG(wheel_hit);
  SAVED_FLAG(pieace_hit);
  SAVED_FLAG(fuse_hit);
  SAVED_FLAG(spaner1_hit);
  SAVED_FLAG(spaner2_hit);
  SAVED_FLAG(spaner3_hit);
  SAVED_FLAG(spaner4_hit);
  SAVED_FLAG(cutter_hit);
  SAVED_FLAG(nob_hit);
  SAVED_FLAG(handle_hit);
  SAVED_FLAG(handle2_hit);
  // The crank on the blind. `handle2_hit` is the bow handle at the shutter, and `handle_hit` the
  // lever at the meter bank.
  SAVED_FLAG(handle1_hit);
  SAVED_FLAG(brush_hit);
  SAVED_FLAG(ball1_hit);
  SAVED_FLAG(ball2_hit);
  SAVED_FLAG(ball3_hit);
  SAVED_FLAG(all_hit);
  SAVED_FLAG(hammer_hit);
  SAVED_FLAG(magnet1_hit);
  SAVED_FLAG(magnet2_hit);
  SAVED_FLAG(magnet3_hit);
  SAVED_FLAG(magnet4_hit);
  SAVED_FLAG(magnet5_hit);
  SAVED_FLAG(broom_hit);
  SAVED_FLAG(pipe_hit);
  SAVED_FLAG(brush1_hit);
  SAVED_FLAG(lence_hit);
  SAVED_FLAG(rope_hit);
  SAVED_FLAG(blue_hit);
  SAVED_FLAG(pink_hit);
  SAVED_FLAG(red_hit);
  SAVED_FLAG(green_hit);
  // Derived: `placeSelectedInk` sets it to whether the four ink flags above are all true, because
  // `skip` takes a single flag.
  SAVED_FLAG(all1_hit);
  SAVED_FLAG(magnet_1_hit);
  SAVED_FLAG(magnet_2_hit);
  SAVED_FLAG(magnet_3_hit);
  SAVED_FLAG(magnet_4_hit);
  SAVED_FLAG(magnet_5_hit);

  // Clues seen.
  SAVED_FLAG(hint1);
  SAVED_FLAG(hint2);
  SAVED_FLAG(hint3);
  SAVED_FLAG(hint4);
  SAVED_FLAG(hint5);
  SAVED_FLAG(hint6);
  // The hex ring's goal counts only while this is set.
  SAVED_FLAG(hint7);
  SAVED_FLAG(hint8);
  SAVED_FLAG(hint9);
  SAVED_FLAG(hint10);
  SAVED_FLAG(hint11);

  // Steps done that need no item.
  SAVED_FLAG(Click1);
  SAVED_FLAG(Click2);
  SAVED_FLAG(Click3);
  SAVED_FLAG(Click4);
  SAVED_FLAG(Click5);
  SAVED_FLAG(Click6);
  SAVED_FLAG(Click7);
  SAVED_FLAG(Click8);
  SAVED_FLAG(Click9);
  // The screen is switched on; `Click11` is the same for the meter bank.
  SAVED_FLAG(Click10);
  SAVED_FLAG(Click11);
  SAVED_FLAG(Click12);
  SAVED_FLAG(Click13);
  SAVED_FLAG(Click14);
  SAVED_FLAG(Click15);
  SAVED_FLAG(Click16);
  SAVED_FLAG(Click17);

  // Puzzles solved; `puz` is the sluice gate.
  SAVED_FLAG(solve1);
  SAVED_FLAG(solve2);
  SAVED_FLAG(solve3);
  SAVED_FLAG(solve4);
  SAVED_FLAG(solve5);
  SAVED_FLAG(solve6);
  SAVED_FLAG(solve7);
  SAVED_FLAG(solve8);
  SAVED_FLAG(solve9);
  SAVED_FLAG(solve10);
  SAVED_FLAG(solve11);
  SAVED_FLAG(solve12);
  SAVED_FLAG(puz);
  // The hex ring; `puz2` is the rollers of the ink press.
  SAVED_FLAG(puz1);
  SAVED_FLAG(puz2);

  // Other progress of single scenes.
  SAVED_FLAG(reach);
  SAVED_FLAG(reach2);
  SAVED_FLAG(done1);
  SAVED_FLAG(done2);
  SAVED_FLAG(done3);
  SAVED_FLAG(done4);
  SAVED_FLAG(seen1);
  SAVED_FLAG(seen2);
  SAVED_FLAG(seen3);
  SAVED_FLAG(seen4);
  SAVED_FLAG(seen5);
  SAVED_FLAG(screw_used);
  SAVED_FLAG(seen_used);
  // Set when the crank meets its catch; the blind's close-up then goes on to its clue.
  SAVED_FLAG(TimeDone);
};

}  // namespace level3
