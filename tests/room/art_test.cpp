// Holds the art of every level to what its scripts need.

#include "support/game.h"

namespace {

class Art : public testing::TestWithParam<int> {};

TEST_P(Art, HasEverySymbolFrameAndChildThatAScriptNeeds) {
  Game game;
  game.openLevel(GetParam());
  EXPECT_THAT(game.level().scripts.missingFrom(game.level().library()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, Art, testing::Values(1, 2, 3));

}  // namespace
