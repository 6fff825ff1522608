/*
 * Covers the last scene of level 3, with the magnet that fishes tools from five sumps and the gate
 * whose buttons must be pressed on cue. The gate tests read the frame of a running clip to time
 * their presses, then check whether the attempt was accepted. An accepted attempt leads through an
 * exit sequence to the end page, also when the game is saved on the way.
 */
#include "level3/items.h"
#include "support/game.h"

namespace {

using namespace level3;
using nlohmann::json;
using testing::UnorderedElementsAre;

constexpr int kYard = 10;

// Waits for each button's mark in turn and presses it, without settling.
void pressOnCue(Game& game, std::initializer_list<int> buttons) {
  // Indexed by button number, so entry 0 is unused. The marks do not appear in button order:
  // button 7 comes first, at frame 2.
  constexpr std::array kFrameOfMark{0, 167, 57, 26, 111, 139, 84, 2};
  for (const int button : buttons) {
    for (int waits = 0; waits < 100; ++waits) {
      // A press is on cue within 20 frames of its mark, so button 1 is pressed at frames 167 to
      // 186. After 100 waits of 200 ms the button is pressed anyway.
      const int shownFor = std::stoi(game.run("frame ss")) - kFrameOfMark.at(button);
      if (shownFor >= 0 && shownFor < 20) break;
      game.run("wait 200");
    }
    game.run(rt::numbered("tap Symbol77_362.m", button));
  }
}

void startAttempt(Game& game, bool clueSeen) {
  game.resumeFrom(3, {{"lastFrame", kYard}, {"hint3", clueSeen}});
  game.tap("dor.m4 mm");
}

TEST(SluiceYard, TheMagnetReturnsAfterEveryCatchButTheLastWhereverTheGameIsSaved) {
  const std::array<std::string, 5> tools{"spaner1", "cutter", "spaner3", "spaner2", "spaner4"};
  for (int first = 0; first < 5; ++first) {
    Game game;
    game.resumeFrom(3, {{"lastFrame", kYard}, {"array", {item::MagnetOnRope}}});
    game.tap("dor.m3");
    // Even starting sumps save and resume after each action; odd ones let it finish.
    const auto goOn = [&] { first % 2 == 0 ? game.saveAndResume() : void(game.run("settle")); };
    for (int turn = 0; turn < 5; ++turn) {
      // Steps of two around five sumps reach each one once: starting at 1, the order is 1, 3, 0,
      // 2, 4.
      const int sump = (first + 2 * turn) % 5;
      ASSERT_EQ(game.get("array").at(0), item::MagnetOnRope);
      game.run(rt::numbered("tap md33; tap magnet", sump + 1) + "; wait 300");
      goOn();
      EXPECT_FALSE(game.level().inventory.holds(item::MagnetOnRope));
      game.run("tap " + tools.at(sump));
      goOn();
    }
    // Five catches make three items, since two kinds of spanner come in pairs and share an icon,
    // each with a counter at 2. The magnet is gone after the last catch.
    EXPECT_THAT(game.level().state().array, UnorderedElementsAre(item::OpenSpanner, item::RingSpanner, item::Cutter));
    EXPECT_EQ(game.get("IconCount1"), 2);
    EXPECT_EQ(game.get("IconCount2"), 2);
  }
}

TEST(SluiceYard, TheGateStaysShutWithoutItsClue) {
  Game game;
  startAttempt(game, false);
  pressOnCue(game, {1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(game.get("puz"), false);
  EXPECT_EQ(game.run("frame ss"), "1");
}

TEST(SluiceYard, AWrongOrderStartsOverAndOnlyAFirstPressOnCueCounts) {
  Game game;
  startAttempt(game, true);
  pressOnCue(game, {7, 3, 2, 6, 4, 5});
  // Six presses in the wrong order do not stop the clip; the seventh brings the refusal and the
  // fresh start.
  EXPECT_NE(game.run("frame ss"), "1");
  pressOnCue(game, {1});
  game.run("wait 500");
  EXPECT_EQ(game.get("puz"), false);
  EXPECT_EQ(game.level().clip()["dor.m4.m1"].pose.scaleX, 1);

  game.tap("Symbol77_362.m1 mm Symbol77_362.m3");
  // The repeated 1 must not count. If it did, the seventh press would be button 6, and the attempt
  // would be judged wrong before 7 was reached.
  pressOnCue(game, {1, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(game.get("puz"), true);
}

TEST(SluiceYard, TheOpenedGateLeadsToTheEndPageAndOnToTheLevelSelect) {
  Game game;
  startAttempt(game, true);
  pressOnCue(game, {1, 2, 3, 4, 5, 6, 7});
  game.run("wait 1500");
  EXPECT_FALSE(game.canTap("Left_btn"));
  EXPECT_FALSE(game.canTap("dor.m1"));
  game.run("settle");
  ASSERT_TRUE(game.level().onEndPage());
  game.tap("nxtset");
  EXPECT_TRUE(game.canTap("lmc.m1"));
}

TEST(SluiceYard, AGameSavedDuringTheExitStillEnds) {
  // Saves right after the last press and at three later moments of the exit, all of which must
  // still reach the end page.
  for (const int elapsed : {0, 350, 1500, 4000}) {
    Game game;
    startAttempt(game, true);
    pressOnCue(game, {1, 2, 3, 4, 5, 6, 7});
    game.run(rt::numbered("wait ", elapsed));
    game.saveAndResume();
    game.run("settle");
    EXPECT_TRUE(game.level().onEndPage()) << elapsed;
  }
}

}  // namespace
