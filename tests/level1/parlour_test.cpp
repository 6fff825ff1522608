/*
 * Plays the parlour of level 1: a spot that needs one particular item, the stove, the strongbox
 * and the vent. Besides the rewards, the tests check the item bar, which must drop a tool after
 * its last use and keep the player's choice when a finished spot is opened again.
 */
#include "level1/items.h"
#include "support/game.h"

namespace {

using namespace level1;
using nlohmann::json;

constexpr int kParlour = 4;

TEST(Parlour, AUseNeedsItsOwnItemAndTheTakeFinishesTheSpot) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kParlour}, {"array", {item::Tongs, item::Axe}}});
  // The first mc is tapped with nothing chosen and the second with the wrong item, and neither may
  // count.
  game.tap("dor.d1 mc md1 mc");
  EXPECT_EQ(game.get("axe_hitted"), false);
  EXPECT_EQ(game.run("frame md1"), "2");

  game.tap("md16 mc Down_btn");
  EXPECT_EQ(game.run("frame dor.m1"), "3 end");
  game.tap("dor.d1 m1.pt1 Down_btn");
  // A new item goes to the front of the array: the axe is used up, and the key comes before the
  // tongs.
  EXPECT_EQ(game.get("array"), json({item::BrassKey, item::Tongs}));
  EXPECT_FALSE(game.canTap("dor.d1"));
}

TEST(Parlour, TheStoveOpensTheDumbWaiterAndClosesItself) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kParlour}, {"array", {item::BurningTorch}}});
  EXPECT_FALSE(game.canTap("dor.d9"));
  game.tap("dor.d2 md30 mc");
  EXPECT_TRUE(game.canTap("dor.d9"));
  EXPECT_TRUE(game.canTap("Right_btn"));
  EXPECT_FALSE(game.canTap("dor.d2"));
}

TEST(Parlour, TheStrongboxOpensOnlyOnceItsClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(1, {{"lastFrame", kParlour}, {"crach_hitted", clueSeen}});
    // The code is two presses on d1 and three on d2, the same in both runs, so the clue alone
    // decides.
    game.tap("dor.d5 m5.d1 m5.d1 m5.d2 m5.d2 m5.d2");
    EXPECT_EQ(game.get("puzzlesolved3"), clueSeen);
    EXPECT_EQ(game.get("MArr5").size(), clueSeen ? 5U : 6U);
  }
}

TEST(Parlour, TheScrewdriverLeavesTheBarEvenIfSavedDuringItsLastUse) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kParlour}, {"array", {item::Screwdriver}}});
  // The vent takes four uses. The fourth is sent separately and saved 200 ms in, when the tool
  // must already count as spent.
  game.tap("dor.d6 md11 mc md11 mc md11 mc md11");
  game.run("tap mc; wait 200");
  game.saveAndResume();
  game.tap("m6.pt1");
  EXPECT_EQ(game.get("array"), json({item::DrawerHandle}));
}

TEST(Parlour, TheEmptiedVentKeepsTheChosenItemWhenOpenedAgain) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kParlour}, {"array", {item::Screwdriver, item::Tongs}}});
  game.tap("dor.d6 md11 mc md11 mc md11 mc md11 mc");
  game.run("settle");
  // The tongs are chosen before the empty vent is opened, and opening it must not change that
  // choice.
  game.tap("Down_btn md1 dor.d6");
  EXPECT_TRUE(game.level().inventory.isSelected(item::Tongs));
  EXPECT_EQ(game.get("array"), json({item::Tongs}));
}

}  // namespace
