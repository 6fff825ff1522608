#pragma once

#include "level3/items.h"
#include "level3/my_var3.h"
#include "room/level.h"

namespace level3 {

using namespace room;  // NOLINT(google-build-using-namespace): the vocabulary in which a level is written

// A lock whose `house` leads to its dials on frame 2. Frame 3's `motion` opens it, and on "a3" the rewards
// lie ready.
struct DialSpot {
  const char* spotClip;
  const char* closeUp;
  std::vector<int> code;
  const bool* clue;
  bool* solved;
  std::vector<int> discards;  // the items that carried the clue
  std::vector<Offer> rewards;
};

// An item used on `target` plays the frames from 2 on, and on `rewardFrame`, "a3", the rewards lie ready.
struct ItemSpot {
  const char* spotClip;
  const char* closeUp;
  const char* target;
  int needs;
  bool* used;
  int rewardFrame;
  std::vector<Offer> rewards;
};

// Ostrelly, an abandoned hydroelectric station at dawn.
class Game_3 final : public Level {
 public:
  explicit Game_3(LevelHost& levelHost);

  MyVar3& vars = static_cast<MyVar3&>(state());

  // Both spot clips show frame 3 in the room once they are open, without the rewards that have been taken.
  void addDialSpot(const DialSpot& spot);
  void addItemSpot(const ItemSpot& spot);
  void showCounts() override;

 private:
  void addRewards(const char* spotClip, const char* closeUp, const bool* open, const std::vector<Offer>& rewards);
  bool spotOpens(int spot) const override;
  void showZoom(bool open) override;
  void itemLanded(int item) override;
  void setUpGame() override;
};

// Each binds the scripts of one part of the level.
void addTurbineHall(Game_3& game);
void addWorkshop(Game_3& game);
void addPumpRoom(Game_3& game);
void addSwitchRoom(Game_3& game);
void addControlGallery(Game_3& game);
void addStore(Game_3& game);
void addSluiceYard(Game_3& game);
void addPanelPages(Game_3& game);

}  // namespace level3
