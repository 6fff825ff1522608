/*
 * Plays the hall of level 1, whose two doors lead to the workshop and to the end page. The doorway
 * test covers movement between rooms, and the other two cover the timed way out: first that it
 * accepts no input, then that a save made during it still ends the game.
 */
#include "level1/items.h"
#include "support/game.h"

namespace {

using namespace level1;
using nlohmann::json;

constexpr int kWorkshop = 5;
constexpr int kHall = 6;

TEST(Hall, TheDoorwayLeadsToTheWorkshopButNotThroughACloseUp) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kHall}, {"array", {item::Saw}}});
  game.tap("dor.d1 md15 mc m1.pt1");
  EXPECT_FALSE(game.canTap("arr"));
  // The arrow works again once the close-up is left, and the axe chosen here must stay chosen in
  // the next room.
  game.tap("Down_btn md16 arr");
  EXPECT_EQ(game.get("lastFrame"), kWorkshop);
  EXPECT_TRUE(game.level().inventory.isSelected(item::Axe));
}

TEST(Hall, TheFrontDoorLeadsToTheEndPageWithNoMomentOfInputOnTheWay) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kHall}, {"array", {item::CaptainsKey}}});
  game.tap("dor.d4 md34");
  game.run("tap mc");
  // Checks every 20 ms for 2.5 s, 125 times in all, so that even a short gap between two steps of
  // the exit would show.
  for (int waited = 0; waited < 2500; waited += 20) {
    ASSERT_FALSE(game.level().clip().inputEnabled) << "after " << waited << " ms";
    game.run("wait 20");
  }
  EXPECT_EQ(game.get("gameStatus"), true);
  for (const char* arrow : {"Left_btn", "Right_btn"}) EXPECT_FALSE(game.level().clip()[arrow].visible) << arrow;
  game.run("wait 15000");
  EXPECT_TRUE(game.level().onEndPage());
}

TEST(Hall, AGameSavedOnTheWayOutResumesOnTheEndPage) {
  // Both moments lie within the 2.5 s during which the test above finds input disabled.
  for (const char* wait : {"wait 300", "wait 1800"}) {
    Game game;
    game.resumeFrom(1, {{"lastFrame", kHall}, {"array", {item::CaptainsKey}}});
    game.tap("dor.d4 md34");
    game.run(std::string("tap mc; ") + wait);
    game.saveAndResume();
    EXPECT_TRUE(game.level().onEndPage()) << wait;
  }
}

}  // namespace
