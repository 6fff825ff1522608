/*
 * Checks what a save holds, that loading restores it, and that an unusable one is set aside
 * instead of loaded. Sending the game to the background is what writes the store here. A restart
 * in between leaves the file as the way for progress to carry over.
 */
#include <fstream>

#include "support/game.h"

namespace {

using nlohmann::json;

TEST(SavedGame, HoldsEveryKeyOfItsLevel) {
  for (const auto& [level, keys] : std::map<int, size_t>{{1, 140}, {2, 140}, {3, 182}}) {
    Game game;
    game.newGame(level);
    game.run("background");
    EXPECT_EQ(json::parse(rt::readFile(game.storeFile(level))).size(), keys) << "level " << level;
  }
}

TEST(SavedGame, BringsBackViewCloseUpBarClockAndScore) {
  Game game;
  game.newGame(1);
  game.tap("Symbol229_63.pt1 dor.d5");
  game.run("wait 61000; background");
  const json saved = game.level().state().toJson();
  game.restart();
  game.openLevel(1);
  // Going to the background here must leave the file alone, or loadbtn would not bring back the
  // earlier game.
  game.run("background; foreground; tap loadbtn");  // the start page has nothing to save
  EXPECT_EQ(game.level().state().toJson(), saved);
  EXPECT_EQ(game.level().clip()["timer_txt"].text, "01:02");
  // Right_btn is out of reach because the close-up has come back too; Down_btn has to leave it
  // first.
  EXPECT_FALSE(game.canTap("Right_btn"));
  game.tap("md23 m5.d1 Down_btn Right_btn");
}

TEST(SavedGame, AValueThatPlayCannotWriteSetsTheStoreAside) {
  const std::vector<std::pair<int, json>> damaged{
      {1, {{"lastFrame", 10}}},
      {1, {{"lastFrame", 4.5}}},
      {1, {{"score", "7"}}},
      {1, {{"score", 1e300}}},
      {1, {{"array", {35}}}},
      {1, {{"array", {3, 3}}}},
      {1, {{"TopCount", 10}}},
      {1, {{"MArr2", {"", 6}}}},
      {1, {{"MArr2", {1, 2}}}},
      {1, {{"open1", 1}}},
      {1, {{"total", "34"}}},
      {1, {{"gameStatus", true}}},
      {2, {{"KeyHitArr", {"", "true", "false"}}}},
      {2, {{"KeyHitArr", {"", true}}}},
      {2, {{"axeNum", 2}}},
      {3, {{"IconCount", -1}}},
  };
  for (auto [level, saved] : damaged) {
    SCOPED_TRACE(saved.dump());
    // emplace adds a valid lastFrame only where the case has none, so the bad value under test is
    // never overwritten.
    saved.emplace("lastFrame", 4);
    Game game;
    std::ofstream(game.storeFile(level)) << saved;
    game.openLevel(level);
    EXPECT_EQ(game.run("frame loadbtn"), "2");
    EXPECT_THAT(game.log.str(), testing::HasSubstr("is damaged"));
    game.run("tap play_btn; background");
    // The old contents must survive unchanged even after the new game has written a save of its
    // own.
    EXPECT_EQ(rt::readFile(game.storeFile(level).replace_extension(".damaged-1.json")), saved.dump());
  }
}

}  // namespace
