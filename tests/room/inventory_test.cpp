/*
 * Checks the item bar and the row of views, comparing levels where their rules differ. Games start
 * anew or resume from a prepared save, and frame 2 of an item's icon marks it as selected.
 * Positions and frames are read from the live clips after each run of taps.
 */
#include "support/game.h"

namespace {

using nlohmann::json;

TEST(Inventory, APickUpBlocksInputFor1600MsAndBringsTheBarBackToTheNewItem) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", 4}, {"array", {1, 2, 3, 4, 5, 6}}});
  EXPECT_FALSE(game.canTap("md6"));
  game.tap("Up_Arr md6");
  game.run("tap Symbol229_63.pt1; wait 1599");
  EXPECT_FALSE(game.driver().inputOn());
  // The last millisecond ends the block. The new item now stands in the bar, and md6 is back on
  // frame 1, so the pick-up has also dropped the selection.
  game.run("wait 1; expect where md23 = 39 90 64 64; expect frame md6 = 1");
  EXPECT_FALSE(game.canTap("md5"));
}

TEST(Inventory, TheScrollerHasTwelvePages) {
  Game game;
  game.newGame(2);
  const rt::Pose& content = game.level().clip()["content"].pose;
  for (int press = 0; press < 12; ++press) game.tap("Up_Arr");
  // Twelve pages are eleven steps of 341 apart, which makes 3751, so the twelfth press must change
  // nothing.
  EXPECT_EQ(content.y, -3751);
  EXPECT_TRUE(game.canTap("nn59"));
  for (int press = 0; press < 12; ++press) game.tap("Down_Arr");
  EXPECT_EQ(content.y, 0);
}

TEST(Inventory, EachLevelKeepsOrDropsTheSelectionInItsOwnWay) {
  struct Case {
    int level;
    const char* taps;
    bool stillSelected;
  };
  for (const auto& [level, taps, stillSelected] :
       {Case{1, "md1", false}, Case{1, "Left_btn", true}, Case{1, "Right_btn", false}, Case{1, "Up_Arr", false},
        Case{2, "md1", false}, Case{2, "Left_btn", false}, Case{3, "md1", true}, Case{3, "Left_btn", false}}) {
    Game game;
    game.resumeFrom(level, {{"lastFrame", 5}, {"array", {1}}});
    game.tap(std::string("md1 ") + taps);
    EXPECT_EQ(game.run("frame md1"), stillSelected ? "2" : "1") << "level " << level << ", " << taps;
  }
}

TEST(Views, FormARowWhoseEndsTurnBack) {
  for (const int level : {1, 3}) {
    Game game;
    game.newGame(level);
    // Turning left at the first view leads to the second. From there, n - 1 taps in a row of n
    // views reach the last one and then step back to the one before it.
    game.run("tap Left_btn; expect frame level = 5 f1");
    for (int view = 2; view <= game.level().state().limits.views; ++view) game.tap("Right_btn");
    EXPECT_EQ(game.run("frame level"), level == 1 ? "8 f4" : "9 f5");
  }
  Game game;
  game.newGame(2);
  // Level 2 does not turn back but takes the button away at each end.
  EXPECT_FALSE(game.canTap("Left_btn"));
  game.tap("Right_btn Right_btn Right_btn Right_btn Right_btn");
  EXPECT_FALSE(game.canTap("Right_btn"));
}

}  // namespace
