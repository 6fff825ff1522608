/*
 * Holds what the level remembers: the label of the last view, the spots that still open and a flag
 * for each step taken. The scene scripts receive pointers to these flags, so setting one in a
 * close-up changes what the room looks show and which steps are skipped. Game_1 has its options
 * create this type and casts the state back to it, so the two must agree.
 */
#pragma once

#include "room/level_state.h"

namespace level1 {

// The state of Talvorick. The members' names are the keys of its store.
struct MyVar1 final : room::LevelState {
  // The sizes follow other tables: 34 is the highest item id, 6 the number of views in the
  // options, and 9 the highest spot number in a view.
  MyVar1() : LevelState({.items = 34, .views = 6, .spots = 9}) {
    carry(R"({"total": 34, "InwArr": ["", 19], "down_num": 0, "downPressed": false, "EntClip": false,
              "ShotClip": false, "NCount": 0, "cnt": 0, "ClueCount": 0, "Ntotal": 46, "INVCount": 100,
              "ZoomClip": null})");
  }

  // True from the moment the captain's key is used, before the doors have opened in the room.
  bool won() const override { return c10_hitted; }

  SAVED_TEXT(ZoomCount, "");  // the label of the view shown last

  // The spots of each view that still open.
  Numbers MArr1 = numbers("MArr1", &MArr1, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 9}, true);
  // The pair gives the lowest and highest number of the list. MArr1 starts with 1 to 8 but reaches
  // to 9, because the stove adds the dumb waiter later.
  Numbers MArr2 = numbers("MArr2", &MArr2, {1, 2, 3, 4, 5}, {1, 5}, true);
  Numbers MArr3 = numbers("MArr3", &MArr3, {1, 2, 3, 4, 5}, {1, 5}, true);
  Numbers MArr4 = numbers("MArr4", &MArr4, {1, 2, 3, 4, 5}, {1, 5}, true);
  Numbers MArr5 = numbers("MArr5", &MArr5, {1, 2, 3, 4, 5}, {1, 5}, true);
  Numbers MArr6 = numbers("MArr6", &MArr6, {1, 2, 3, 4, 5, 6}, {1, 6}, true);

  // Things opened without an item, and clues seen.
  SAVED_FLAG(open1);
  SAVED_FLAG(open2);
  SAVED_FLAG(open3);
  SAVED_FLAG(open4);
  SAVED_FLAG(open5);
  SAVED_FLAG(open6);
  // Set by the music box in the gallery and read as the clue to the bells in the cellar.
  SAVED_FLAG(open7);
  SAVED_FLAG(open8);
  SAVED_FLAG(open9);
  SAVED_FLAG(open10);
  // Set at frame 3 of the front door's clip, after c10_hitted.
  SAVED_FLAG(open11);

  // Puzzles solved.
  SAVED_FLAG(puzzlesolved1);
  SAVED_FLAG(puzzlesolved2);
  SAVED_FLAG(puzzlesolved3);
  SAVED_FLAG(puzzlesolved4);
  SAVED_FLAG(puzzlesolved5);
  SAVED_FLAG(puzzlesolved6);
  SAVED_FLAG(puzzlesolved7);

  // Items taken, in the order of their ids.
  SAVED_FLAG(tool_taken);
  SAVED_FLAG(tool1_taken);
  SAVED_FLAG(crach_taken);
  SAVED_FLAG(steel_taken);
  SAVED_FLAG(steel1_taken);
  SAVED_FLAG(flower_taken);
  SAVED_FLAG(st1_taken);
  SAVED_FLAG(opener_taken);
  SAVED_FLAG(mag_taken);
  SAVED_FLAG(key1_taken);
  SAVED_FLAG(src_taken);
  SAVED_FLAG(handler_taken);
  SAVED_FLAG(nife_taken);
  SAVED_FLAG(handler1_taken);
  SAVED_FLAG(sharp_taken);
  SAVED_FLAG(axe_taken);
  SAVED_FLAG(k1_taken);
  SAVED_FLAG(k2_taken);
  SAVED_FLAG(hint_taken);
  SAVED_FLAG(ss_taken);
  SAVED_FLAG(liver_taken);
  SAVED_FLAG(plus_taken);
  SAVED_FLAG(wood_taken);
  SAVED_FLAG(ab1_taken);
  SAVED_FLAG(broom_taken);
  SAVED_FLAG(broom1_taken);
  SAVED_FLAG(liver4_taken);
  SAVED_FLAG(g1_taken);
  SAVED_FLAG(g2_taken);
  SAVED_FLAG(fire_taken);
  SAVED_FLAG(cutter_taken);
  SAVED_FLAG(cutter2_taken);
  SAVED_FLAG(g3_taken);
  SAVED_FLAG(rum_taken);

  // Items used.
  SAVED_FLAG(tool_hitted);
  SAVED_FLAG(tool1_hitted);
  // Set when the plaque is scraped, and also the clue to the strongbox.
  SAVED_FLAG(crach_hitted);
  SAVED_FLAG(steel_hitted);
  SAVED_FLAG(steel1_hitted);
  SAVED_FLAG(flower_hitted);
  SAVED_FLAG(st1_hitted);
  SAVED_FLAG(opener_hitted);
  SAVED_FLAG(mag_hitted);
  SAVED_FLAG(key1_hitted);
  // The screwdriver has four flags, one for each screw of the vent, so this group does not run one
  // to one with the items.
  SAVED_FLAG(src1_hitted);
  SAVED_FLAG(src2_hitted);
  SAVED_FLAG(src3_hitted);
  SAVED_FLAG(src4_hitted);
  SAVED_FLAG(handler_hitted);
  SAVED_FLAG(nife_hitted);
  SAVED_FLAG(handler1_hitted);
  SAVED_FLAG(sharp_hitted);
  SAVED_FLAG(axe_hitted);
  SAVED_FLAG(k1_hitted);
  SAVED_FLAG(k2_hitted);
  SAVED_FLAG(ss_hitted);
  SAVED_FLAG(liver_hitted);
  SAVED_FLAG(plus_hitted);
  SAVED_FLAG(wood_hitted);
  SAVED_FLAG(c1_hitted);
  SAVED_FLAG(c2_hitted);
  SAVED_FLAG(c3_hitted);
  SAVED_FLAG(liver4_hitted);
  SAVED_FLAG(c4_hitted);
  SAVED_FLAG(c5_hitted);
  SAVED_FLAG(c6_hitted);
  SAVED_FLAG(c7_hitted);
  SAVED_FLAG(c8_hitted);
  SAVED_FLAG(c9_hitted);
  SAVED_FLAG(c10_hitted);
};

}  // namespace level1
