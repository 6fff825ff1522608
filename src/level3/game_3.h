#pragma once

#include "level3/items.h"
#include "level3/my_var3.h"
#include "room/level.h"

namespace level3 {

using namespace room;  // NOLINT(google-build-using-namespace): the vocabulary in which a level is written

// Ostrelly, an abandoned hydroelectric station at dawn.
class Game_3 final : public Level {
 public:
  explicit Game_3(LevelHost& levelHost);

  MyVar3& vars = static_cast<MyVar3&>(state());

  void showCounts() override;

 private:
  bool spotOpens(int spot) const override;
  int pageOf(int item) const override;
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
