/*
 * Walks through the pages around the levels: splash, start page, level select, links and the ways
 * of quitting. The system side records quitting and the last address opened instead of acting on
 * them, so a test can look at both afterwards. Where saving matters, the game is restarted and
 * loaded again.
 */
#include "support/game.h"

namespace {

using nlohmann::json;

const json kWonTalvorick{{"lastFrame", 6}, {"c10_hitted", true}};

TEST(Pages, TheArtHasAllThatTheShellNeeds) {
  Game game;
  EXPECT_THAT(game.driver().app().scripts().missingFrom(rt::Library(platform::findAssets() / "shell.json")),
              testing::IsEmpty());
}

TEST(Pages, TheSplashWaitsInTheBackgroundAndAnyKeyOnItQuits) {
  Game game;
  // The 20 seconds in the background do not count: 2000 + 6000 ms in front still show frame 1, and
  // the next 500 ms bring frame 2.
  game.run("wait 2000; background; wait 20000; expect frame Ads = 1; foreground; wait 6000; expect frame Ads = 1");
  game.run("wait 500; expect frame Ads = 2; key other");
  EXPECT_FALSE(game.driver().system.hasQuit);
  game.restart();
  game.run("key other");
  EXPECT_TRUE(game.driver().system.hasQuit);
}

TEST(Pages, EveryLevelOpensAlsoFromTheSecondPageOfTheSelect) {
  Game game;
  game.run("wait 9000");
  game.tap("play_btn next_btns n1");
  for (const std::string level : {"1", "2", "3"}) {
    // The start page may answer only after 100 ms: not at 99, but one millisecond later.
    game.run("tap lmc.m" + level + "; wait 99");
    EXPECT_FALSE(game.canTap("play_btn"));
    // With nothing saved yet, loadbtn must leave the level on frame 2. Going home through
    // hmeyes_Btn then writes the store and returns to the select for the next level.
    game.run("wait 1; expect frame Game_" + level + " = 2; tap loadbtn; expect frame level = 2");
    game.tap("play_btn hm_btn hmeyes_Btn");
    EXPECT_TRUE(exists(game.storeFile(std::stoi(level))));
  }
}

TEST(Pages, EveryLinkOpensAPageThatShipsWithTheGame) {
  Game game;
  std::set<std::string> pages;
  const auto follow = [&](const std::string& targets) {
    game.tap(targets);
    // exchange also clears the address. A tap that opens nothing then yields an empty name, which
    // leads to the assets folder itself and fails the file check.
    const std::string page = std::exchange(game.driver().system.lastAddress, {});
    EXPECT_TRUE(is_regular_file(platform::findAssets() / page)) << targets << " -> " << page;
    pages.insert(page);
  };
  game.run("wait 9000");
  follow("more_btn");
  follow("Symbol1copy46_18");
  follow("play_btn next_btns lmc.m1 play_btn walk_btn vid_Btn");
  follow("hm_btn hmeyes_Btn lmc.m2 play_btn walk_btn vid_Btn");
  follow("hm_btn hmeyes_Btn lmc.m3 play_btn walk_btn vid_Btn");
  // Five different names, so no two links lead to the same page.
  EXPECT_EQ(pages.size(), 5U);
}

TEST(Pages, NextLevelLeadsToTheNextStartPage) {
  Game game;
  game.resumeFrom(1, kWonTalvorick);
  game.tap("nxtset");
  EXPECT_EQ(game.run("frame Game_2"), "2");
}

TEST(Pages, EveryWayOfQuittingSavesTheGame) {
  // No command here asks for a save; quitting alone has to write the view reached with Right_btn,
  // which the load below expects as 5 f1.
  for (const char* commands : {"key back; tap exYes", "key menu; tap exYes", "network off; wait 10; tap okBtn"}) {
    Game game;
    game.newGame(1);
    game.tap("Right_btn");
    game.run(commands);
    EXPECT_TRUE(game.driver().system.hasQuit) << commands;
    game.restart();
    game.openLevel(1);
    game.run("tap loadbtn; expect frame level = 5 f1");
  }
}

}  // namespace
