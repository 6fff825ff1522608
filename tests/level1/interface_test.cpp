/*
 * Checks the pages around a first-level game: the promotion link, the menu button and the sound
 * toggle, whose setting must carry over into the next game.
 */
#include "support/game.h"

namespace {

TEST(Level1Pages, ThePromotionLinkOpensItsPageAndTheMenuButtonChangesNothing) {
  Game game;
  game.openLevel(1);
  game.tap("sytrhujcopy4_95");
  EXPECT_EQ(game.driver().system.lastAddress, "");
  game.tap("store");
  EXPECT_NE(game.driver().system.lastAddress, "");
  EXPECT_TRUE(game.canTap("play_btn"));
}

TEST(Level1Pages, TheSoundToggleSwitchesTheMusicAndHoldsIntoTheNextGame) {
  Game game;
  // A reference, so that later comparisons see the track playing at that moment.
  const std::string& music = game.driver().audio.music;
  game.newGame(1);
  game.level().clip().gotoAndStop("finalpages");
  // Two taps on the toggle cancel out, so the sound must be on again here.
  game.tap("again_btn Symbol199_89 Symbol199_89");
  EXPECT_EQ(game.run("frame Symbol199_89.bg_snd"), "1");
  EXPECT_FALSE(game.level().ef_mut);
  EXPECT_EQ(music, "level1/bgSound");

  game.tap("Symbol199_89");
  EXPECT_EQ(game.run("frame Symbol199_89.bg_snd"), "2");
  EXPECT_EQ(music, "");
  game.tap("next_btns");
  EXPECT_TRUE(game.level().ef_mut);
  EXPECT_EQ(music, "");
}

}  // namespace
