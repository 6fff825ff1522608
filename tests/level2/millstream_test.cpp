/*
 * Plays the millstream of level 2: the footbridge, two dial locks, the crowbar and sickle with
 * their two jobs each, and the falling cloth. Most tests save in the middle of an action and
 * resume, then require the same result as an uninterrupted game. Others vary the order of the jobs
 * or whether a clue was seen.
 */
#include "level2/items.h"
#include "support/game.h"

namespace {

using namespace level2;
using nlohmann::json;

constexpr int kMillstream = 8;

TEST(Millstream, TheFootbridgeIsMendedWhetherOrNotEachStepIsCutShortByASave) {
  for (const bool saved : {false, true}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kMillstream},
                        {"array", {item::FirstPlank, item::SecondPlank, item::Nails, item::Hammer}},
                        {"NailCount", 4},
                        {"NailAddDone", true}});
    // Chooses an item, uses it and, in the saved run, saves before the action is over. Settling
    // afterwards lets both runs reach the same state before anything is checked.
    const auto use = [&](const std::string& icon, const std::string& target, const std::string& wait) {
      game.tap(icon);
      game.run("tap " + target + "; wait " + wait);
      if (saved) game.saveAndResume();
      game.run("settle");
    };
    game.tap("mv33");
    EXPECT_EQ(game.get("TopCount"), 0) << "the far bank is out of reach";
    // The nails and the hammer are tried on the gap first, and neither may be used up.
    game.tap("mv34 md7 box1 md24 box1");
    EXPECT_EQ(game.get("array").size(), 4U) << "the planks come first";

    use("md59", "box1", "200");
    use("md58", "box1", "200");
    // Four nails go in one at a time, so the count falls from 4 through 3, 2 and 1 to 0. A nail
    // counted twice after a resume would show at once.
    for (int left = 3; left >= 0; --left) {
      use("md7", "box2", "200");
      EXPECT_EQ(game.get("NailCount"), left);
    }
    use("md24", "box3", "1500");

    EXPECT_EQ(game.get("TopCount"), 0);
    EXPECT_EQ(game.run("frame mv34.box"), "4");
    game.tap("mv34 mv33 icon4");
    EXPECT_EQ(game.get("array"), json({item::LozengeIcon}));
  }
}

TEST(Millstream, TheDialLocksOpenOnlyOnceTheirCluesAreSeen) {
  struct Lock {
    const char* spot;
    std::array<int, 3> code;
    const char* clue;
    const char* solved;
  };
  for (const Lock& lock :
       {Lock{"mv35", {9, 10, 4}, "BookClue", "BookDone"}, Lock{"mv39", {11, 2, 6}, "SymbolClue", "SymbolDone"}}) {
    for (const bool clueSeen : {false, true}) {
      Game game;
      game.resumeFrom(2, {{"lastFrame", kMillstream}, {lock.clue, clueSeen}});
      game.tap(std::string(lock.spot) + " door1");
      for (int dial = 1; const int face : lock.code) {
        // Dials start on face 1, so face n takes n - 1 taps: the code 9, 10, 4 needs 8, 9 and 3.
        for (int turn = 1; turn < face; ++turn) game.tap(rt::numbered("d", dial));
        ++dial;
      }
      EXPECT_EQ(game.get(lock.solved), clueSeen) << lock.spot;
    }
  }
}

TEST(Millstream, ToolsWithTwoUsesLeaveTheBarOnlyAfterTheSecondEvenIfSavedMidway) {
  for (const bool usedElsewhere : {false, true}) {
    const char* other = usedElsewhere ? "true" : "false";
    Game game;
    // Entry 0 is unused. The crowbar's job here is entry 2 and the sickle's is entry 1, so the
    // remaining entry says whether the job elsewhere is done.
    game.resumeFrom(2, {{"lastFrame", kMillstream},
                        {"array", {item::Crowbar, item::Sickle}},
                        {"CrowbarHitArr", {"", other, "false"}},
                        {"SickleHitArr", {"", "false", other}}});
    for (const char* use : {"mv37 md1", "mv40 md47"}) {
      game.tap(use);
      game.run("tap box1; wait 200");
      game.saveAndResume();
      game.tap("Down_btn");
    }
    // A tool whose other job was done earlier leaves the bar after this one, while the other run
    // keeps both.
    EXPECT_EQ(game.get("array"), usedElsewhere ? json::array() : json({item::Crowbar, item::Sickle}));
    for (const char* icon : {"md1", "md47"}) EXPECT_EQ(game.canTap(icon), !usedElsewhere);
  }
}

// With no save in between, after which the icon would show in any case.
TEST(Millstream, TheCrowbarAndTheSickleDoBothTheirJobsInEitherOrder) {
  // The orchard is three screens to the left. The sickle's job lies one screen further, hence the
  // extra Left_btn and Right_btn in its route.
  const std::string toOrchard = " Left_btn Left_btn Left_btn ";
  const std::string fromOrchard = " Right_btn Right_btn Right_btn ";
  const std::vector<std::tuple<int, std::string, std::string, const char*>> tools{
      {item::Crowbar, "mv37 md1 box1 Down_btn", toOrchard + "mv14 md1 box1 Down_btn" + fromOrchard, "CrowbarHitArr"},
      {item::Sickle, "mv40 md47 box1 Down_btn", toOrchard + "Left_btn mv2 md47 box1 Down_btn Right_btn" + fromOrchard,
       "SickleHitArr"}};
  for (const auto& [tool, here, elsewhere, uses] : tools) {
    for (const bool hereFirst : {false, true}) {
      Game game;
      game.resumeFrom(2, {{"lastFrame", kMillstream}, {"array", {tool}}});
      // Both routes start and end at the millstream, so they can be played in either order.
      game.tap(hereFirst ? here : elsewhere);
      game.tap(hereFirst ? elsewhere : here);
      EXPECT_EQ(game.get(uses), json({"", "true", "true"}));
      EXPECT_EQ(game.get("array"), json::array());
    }
  }
}

TEST(Millstream, TheClothArrivesOnceHoweverItsFallIsInterrupted) {
  // The cloth must arrive exactly once, whether the save comes 200 ms or a full second after the
  // rope is used.
  for (const std::string wait : {"200", "1000"}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kMillstream}, {"array", {item::BlackRope}}});
    game.tap("mv36 md13");
    game.run("tap box1; wait " + wait);
    game.saveAndResume();
    game.run("settle");
    game.tap("Down_btn");
    EXPECT_EQ(game.get("array"), json({item::Cloth}));
    EXPECT_TRUE(game.canTap("md27"));
  }
}

}  // namespace
