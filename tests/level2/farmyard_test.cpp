/*
 * Plays the farmyard of level 2: the hive, the cabinet in the tree and the coop. The tests check
 * that a reward comes once whatever the moment of saving, and that clues gate a lock or count as
 * seen at the right step.
 */
#include "level2/items.h"
#include "support/game.h"

namespace {

using namespace level2;
using nlohmann::json;

constexpr int kFarmyard = 7;

TEST(Farmyard, TheHiveGivesOneScrewdriverWheneverTheGameIsSaved) {
  // Three saves at different distances from the tap. Each must leave exactly one screwdriver,
  // neither lost nor given twice.
  for (const int savedAfter : {200, 900, 4000}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kFarmyard}, {"array", {item::Gloves}}});
    game.tap("mv26 open1door md5");
    game.run("tap box1; wait " + std::to_string(savedAfter));
    game.saveAndResume();
    game.run("settle");
    EXPECT_EQ(game.get("array"), json({item::Screwdriver})) << savedAfter;
    EXPECT_EQ(game.get("FrmArr")[26], "true");
    game.tap("md6 Down_btn");
  }
}

TEST(Farmyard, TheTreeCabinetOpensOnlyOnceItsClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kFarmyard}, {"TreeClue", clueSeen}});
    game.tap("mv28 door1");
    // The second number is how many taps a dial needs from its starting face, 35 taps in all.
    for (const auto& [dial, turns] : {std::pair{"d1", 10}, {"d2", 9}, {"d3", 8}, {"d4", 8}}) {
      for (int turn = 0; turn < turns; ++turn) game.tap(dial);
    }
    EXPECT_EQ(game.get("TreeDone"), clueSeen);
    EXPECT_EQ(game.get("FrmArr")[15], clueSeen ? "true" : "false");
  }
}

TEST(Farmyard, TheFeathersCountAsSeenOnlyBehindBothOfTheCoopsDoors) {
  Game game;
  game.resumeFrom(2, {{"lastFrame", kFarmyard}, {"array", {item::FeedSack}}});
  game.tap("mv30 md50 box1 door1 Down_btn mv30 door1");
  // With the first door open the clue must not count yet, as the second still hides it.
  EXPECT_EQ(game.get("PeacockClue"), false);
  game.tap("door2");
  EXPECT_EQ(game.get("PeacockClue"), true);
}

}  // namespace
