/*
 * Sends command lines to the driver of a first-level game and compares the replies, which begin
 * with "ok" or "error". The commands share one game and run in table order, so a reply can depend
 * on the taps before it.
 */
#include "support/game.h"

namespace {

TEST(Driver, AnswersEachCommandWithOneLine) {
  Game game;
  game.newGame(1);
  for (const auto& [line, answer] : std::vector<std::pair<const char*, const char*>>{
           {"frame level  # a comment", "ok 4 main"},
           {"where dor1.d1", "ok 691 388 126 100"},
           {"tap 691 388", "ok"},
           {"frame Symbol78_40", "ok 1"},
           {"tap dor.d2", "error: no pointer can reach dor.d2 now"},
           {"tap panel.d2", "error: there is no panel.d2"},
           {"get MArr2", R"(ok ["",1,2,3,4,5])"},
           {"get nothing", "error: the level saves no nothing"},
           {"expect get TopCount = 2", "error: get TopCount gives 1, not 2"},
           {"wait soon", "error: not a number: soon"},
           {"set axe_hitted true", "error: no such command: set axe_hitted true"},
           {"shot /no/such/folder/a.png", "error: cannot write /no/such/folder/a.png"}}) {
    EXPECT_EQ(game.driver().answer(line), answer);
  }
  // A line that holds only a comment gets no reply at all, which differs from an empty one.
  EXPECT_EQ(game.driver().answer("  # only a comment"), std::nullopt);
  // After this call the level does not come to rest, so settle has to give up by itself.
  game.level().DisabledFunc();
  EXPECT_EQ(game.driver().answer("settle"), "error: not settled after 60 s");
}

}  // namespace
