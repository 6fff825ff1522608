#pragma once

#include "support/game.h"

// A level's walkthrough, played once and cut into errands: the runs of commands from one moment with no
// close-up or panel open to the next. From those it can finish a game in any state, by pointer alone.
class Walkthrough {
 public:
  struct Save {
    std::string bytes;
    size_t errand;  // the one under way
  };

  explicit Walkthrough(int level);

  // The store as written on going to the background, for each distinct state that the walkthrough
  // passes through, also in the middle of animations.
  const std::vector<Save>& saves() const { return saves_; }
  // Does the errands from this one on, passing over what is done already, and expects to reach the end
  // page with the same progress and the same items as the walkthrough itself.
  testing::AssertionResult winsFrom(Game& game, size_t errand = 0) const;

 private:
  struct Errand {
    int view;
    std::vector<std::string> commands;
  };

  std::vector<Errand> errands_;
  std::vector<Save> saves_;
  nlohmann::json finalProgress_;
};
