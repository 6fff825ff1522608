/*
 * Plays the lake of level 2: the boat ride, the gauge chest and the helm. Where later spots lie
 * across the water, the tests resume with boatrider_hitted set instead of riding there again.
 */
#include "level2/items.h"
#include "support/game.h"

namespace {

using namespace level2;
using nlohmann::json;

constexpr int kLake = 9;

TEST(Lake, TheIslandOpensAfterTheRideEvenIfSavedOnTheWater) {
  for (const bool saved : {false, true}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kLake}, {"array", {item::Oar}}});
    // The oar is held but not chosen, so the boat stays, and none of the four spots may open.
    game.tap("open4door boat.box1 mv41 mv42 mv43 mv44");
    EXPECT_EQ(game.get("TopCount"), 0);

    game.tap("md10");
    game.run("tap boat.box1; wait 1500");
    if (saved) game.saveAndResume();
    game.run("settle");
    game.tap("mv44 open11door leaf1 Down_btn mv44 roundicon Down_btn mv44");
    EXPECT_EQ(game.get("array"), json({item::Disc, item::DryLeaves}));
    EXPECT_EQ(game.get("TopCount"), 0) << "the urn is finished";
  }
}

TEST(Lake, TheGaugeChestOpensOnlyOnceItsClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kLake}, {"boatrider_hitted", true}, {"MeasureClue", clueSeen}});
    game.tap("mv41 door1 d1 d1 d1 d1 d1 d2");
    EXPECT_EQ(game.get("MeasureDone"), clueSeen);
  }
}

TEST(Lake, TheHelmTakesOnlyTheSignpostsCourseFromTheStartOfAVisit) {
  struct Case {
    bool clueSeen;
    const char* taps;
    bool opens;
  };
  // A wrong first turn spoils the visit, even when the right course follows it. In the last case
  // leaving and returning starts the course afresh.
  for (const auto& [clueSeen, taps, opens] :
       {Case{true, "d1 d2 d3 d4", true}, Case{false, "d1 d2 d3 d4", false}, Case{true, "d2 d1 d2 d3 d4", false},
        Case{true, "d1 d3 Down_btn mv42 d1 d2 d3 d4", true}}) {
    Game game;
    game.resumeFrom(
        2, {{"lastFrame", kLake}, {"boatrider_hitted", true}, {"ArrowClue", clueSeen}, {"array", {item::ShipsWheel}}});
    game.tap("mv42 md45 mv42.box1");
    game.tap(taps);
    EXPECT_EQ(game.get("ArrowDone"), opens) << taps;
    EXPECT_EQ(game.get("FrmArr")[12], opens ? "true" : "false");
    // The solved helm offers the sickle, while an unsolved one still takes turns on its dials.
    EXPECT_TRUE(game.canTap(opens ? "sickle" : "d1"));
  }
}

}  // namespace
