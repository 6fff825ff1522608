/*
 * Covers the puzzles of one level 2 scene, from the scroll chest and the gongs to the tile ring
 * that ends the level. Tests resume from a save placed just before the puzzle, tap the close-up's
 * parts by their full path, and then check variables, clip frames or what can still be tapped.
 * Several repeat a solution without its clue to show that the right moves alone are not enough.
 */
#include "level2/items.h"
#include "support/game.h"

namespace {

using namespace level2;
using nlohmann::json;

constexpr int kShrine = 4;

// The space after each target lets results be joined to further taps without a separator; zero
// times gives an empty string.
std::string repeated(const std::string& target, int times) {
  std::string targets;
  while (times-- > 0) targets += target + " ";
  return targets;
}

// Has all four icons on the board already, so the tiles can be played at once. Entry 0 of
// IconHitArr is a placeholder, as the icons count from 1.
json atTheTileRing(bool clueSeen) {
  return {{"lastFrame", kShrine},
          {"array", {item::ParcelScroll}},
          {"IconHitArr", {"", "true", "true", "true", "true"}},
          {"IconHitCount", 4},
          {"Scroll2Clue", clueSeen}};
}

// Joins the frames of m1 to m4 in order of place, so "4312" means that m1 shows picture 4 and m4
// shows picture 2.
std::string tilePictures(Game& game) {
  std::string pictures;
  for (const std::string tile : {"m1", "m2", "m3", "m4"}) pictures += game.run("frame mv5." + tile);
  return pictures;
}

TEST(Shrine, TheChestOpensOnlyOnceItsScrollIsReadAndThenDiscardsIt) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kShrine}, {"array", {item::BottleScroll}}, {"Scroll1Clue", clueSeen}});
    game.tap("mv3 mv3.door1 " + repeated("mv3.d1", 6) + repeated("mv3.d3", 5));
    EXPECT_EQ(game.get("Scroll1Done"), clueSeen);
    EXPECT_EQ(game.get("array").empty(), clueSeen);
    game.saveAndResume();
    EXPECT_EQ(game.canTap("mv3.icon2"), clueSeen);
  }
}

TEST(Shrine, TheGongsWantTheirClueAndExactlySixStrokesThenNine) {
  const std::string sun = repeated("mv4.d1", 6);
  const std::string moon = repeated("mv4.d2", 9);
  // The refused cases are a missing clue, the two gongs in the wrong order, and a seventh stroke
  // on d1. The last case strikes a wrong gong first but steps out and back in, which clears the
  // strokes, so the full solution then works.
  const struct {
    std::string taps;
    bool clueSeen;
    bool opens;
  } cases[] = {{sun + moon, true, true},
               {sun + moon, false, false},
               {moon + sun, true, false},
               {"mv4.d1 " + sun + moon, true, false},
               {"mv4.d2 Down_btn mv4 mv4.door1 " + sun + moon, true, true}};
  for (const auto& [taps, clueSeen, opens] : cases) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kShrine}, {"NumberClue", clueSeen}});
    game.tap("mv4 mv4.door1 " + taps);
    EXPECT_EQ(game.canTap("mv4.hammer"), opens) << taps;
  }
}

TEST(Shrine, TheGongsFinishTheCrateOnlyIfItsChiselIsTaken) {
  // The crate's frame entry needs both the gongs and the chisel, so with chiselNum at 0 it must
  // stay false although the gongs are solved.
  for (const int chiselTaken : {0, 1}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kShrine}, {"NumberClue", true}, {"chiselNum", chiselTaken}});
    game.tap("mv4 mv4.door1 " + repeated("mv4.d1", 6) + repeated("mv4.d2", 9));
    EXPECT_EQ(game.get("FrmArr")[14], chiselTaken ? "true" : "false");
  }
}

TEST(Shrine, TheSickleLeavesOnlyAfterBothUsesEvenIfSavedInMidSwing) {
  for (const bool ivyCut : {false, true}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kShrine},
                        {"array", {item::Sickle}},
                        {"SickleHitArr", {"", ivyCut ? "true" : "false", "false"}}});
    game.tap("mv2 md47");
    game.run("tap mv2.box1; wait 900");
    game.saveAndResume();
    // The grain can be taken after the resume, so the swing cut short by the save still counted.
    game.tap("mv2.grain");
    EXPECT_EQ(game.get("array"), ivyCut ? json({item::Grain}) : json({item::Grain, item::Sickle}));
    EXPECT_EQ(game.canTap("md47"), !ivyCut);
  }
}

TEST(Shrine, TheBoardTakesOnlyItsIconsInAnyOrderAndKeepsThem) {
  Game game;
  game.resumeFrom(2,
                  {{"lastFrame", kShrine},
                   {"array", {item::QuatrefoilIcon, item::HexagonIcon, item::FanIcon, item::LozengeIcon, item::Disc}}});
  // The first tap on box1 has no item chosen. Three items are then offered before the save, but
  // just two marks turn true below, because the Disc is turned away and stays in the bar.
  game.tap("mv5 mv5.door1 mv5.box1 md33 mv5.box1 md52 mv5.box1 md28");
  game.run("tap mv5.box1; wait 200");
  game.saveAndResume();
  game.tap("mv5.door1");
  EXPECT_EQ(game.get("IconHitArr"), json({"", "true", "false", "true", "false"}));
  EXPECT_EQ(game.level().clip()["Icon28"].pose.alpha, 1);
  EXPECT_EQ(game.level().clip()["Icon29"].pose.alpha, 0);

  game.tap("md60 mv5.box1 md29 mv5.box1");
  EXPECT_EQ(game.get("array"), json({item::Disc}));
  EXPECT_EQ(tilePictures(game), "4312");
}

TEST(Shrine, OnlyNeighbouringTilesChangePlacesAndTheGoalNeedsItsClue) {
  Game game;
  game.resumeFrom(2, atTheTileRing(false));
  // m1 and m3 are not neighbours, so nothing moves. The refusal must also drop the choice of m1,
  // or the next tap on m2 would swap the two; the second tap on m2 then drops that choice as well.
  game.tap("mv5 mv5.door1 mv5.m1 mv5.m3 mv5.m2 mv5.m2");
  EXPECT_EQ(tilePictures(game), "4312");
  // From 4312, swapping m1 with m4 gives 2314, m2 with m3 gives 2134, and m1 with m2 gives 1234.
  // The ring closes, so m1 and m4 are neighbours.
  game.tap("mv5.m1 mv5.m4 mv5.m2 mv5.m3 mv5.m1 mv5.m2");
  EXPECT_EQ(tilePictures(game), "1234");
  EXPECT_EQ(game.get("Scroll2Done"), false);

  // Without the clue the solved order is not kept, and coming back deals the starting order again.
  game.tap("Down_btn mv5 mv5.door1");
  EXPECT_EQ(tilePictures(game), "4312");
}

TEST(Shrine, AGoalRefusedForWantOfItsClueLeavesTheTilesPlayable) {
  Game game;
  game.resumeFrom(2, atTheTileRing(false));
  game.tap("mv5 mv5.door1 mv5.m1 mv5.m4 mv5.m2 mv5.m3 mv5.m1 mv5.m2");
  EXPECT_EQ(tilePictures(game), "1234");

  game.tap("md53 panel.open16door");
  game.run("settle");
  EXPECT_EQ(game.get("Scroll2Clue"), true);
  // Reading the clue does not finish the ring by itself. One swap away from the goal and the same
  // swap back reach it again, and this time it is accepted.
  game.tap("panel.btn mv5.m1 mv5.m2");
  EXPECT_EQ(tilePictures(game), "2134");
  EXPECT_EQ(game.get("Scroll2Done"), false);
  game.tap("mv5.m1 mv5.m2");
  game.run("wait 15000");
  EXPECT_TRUE(game.level().onEndPage());
}

TEST(Shrine, TheSolvedRingLeadsToTheEndPageEvenIfSavedOnTheWay) {
  for (const bool interrupted : {false, true}) {
    Game game;
    game.resumeFrom(2, atTheTileRing(true));
    game.tap("mv5 mv5.door1 mv5.m1 mv5.m4 mv5.m2 mv5.m3 mv5.m1");
    // 1500 ms after the last swap the scroll is gone and Down_btn is off, but the end page is
    // still to come; the save is made at this point.
    game.run("tap mv5.m2; wait 1500");
    EXPECT_TRUE(game.get("array").empty());
    EXPECT_FALSE(game.canTap("Down_btn"));
    if (interrupted) {
      game.saveAndResume();
    } else {
      game.run("wait 15000");
    }
    EXPECT_TRUE(game.level().onEndPage());
  }
}

}  // namespace
