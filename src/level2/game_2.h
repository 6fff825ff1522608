#pragma once

#include "level2/items.h"
#include "level2/my_var2.h"
#include "room/level.h"

namespace level2 {

using namespace room;  // NOLINT(google-build-using-namespace): the vocabulary in which a level is written

// Merrowfane, a lakeside farm and shrine at golden hour.
class Game_2 final : public Level {
 public:
  explicit Game_2(LevelHost& levelHost);

  MyVar2& vars = static_cast<MyVar2&>(state());

  // A handler that finishes the spot, provided that all of `onceSet` are set.
  Handler finishes(int spot, std::vector<const bool*> onceSet = {});
  // Ends a use of an item that has two: it leaves the bar after both, and shows again after one.
  void endUse(int item, const FlagList<2>& uses);
  void showZoom(bool open) override;
  void showCounts() override;

 private:
  bool spotOpens(int spot) const override;
  int pageOf(int item) const override;
  void itemLanded(int item) override;
  void setUpGame() override;
  void viewEntered() override;
};

// Each binds the scripts of one part of the level.
void addShrine(Game_2& game);
void addOrchard(Game_2& game);
void addSmithy(Game_2& game);
void addFarmyard(Game_2& game);
void addMillstream(Game_2& game);
void addLake(Game_2& game);
void addPanelPages(Game_2& game);

}  // namespace level2
