#pragma once

#include "level2/items.h"
#include "level2/my_var2.h"
#include "room/level.h"

namespace level2 {

using namespace room;  // NOLINT(google-build-using-namespace): the vocabulary in which a level is written

// A lock whose `door1` leads to the dials on "a2". It opens from "a3" on, and on "a4" its reward lies ready.
struct DialSpot {
  int spot;
  const char* spotClip;
  const char* closeUp;
  std::vector<int> code;
  const bool* clue;
  bool* solved;
  int clueItem = 0;  // opening the lock discards the item that bears its clue,
  int clueSpot = 0;  // or finishes the spot that shows it
  int rewardFrame;   // the number of "a4"
  const char* reward;
  int gives;
  bool* taken;
};

// Merrowfane, a lakeside farm and shrine at golden hour.
class Game_2 final : public Level {
 public:
  explicit Game_2(LevelHost& levelHost);

  MyVar2& vars = static_cast<MyVar2&>(state());

  // The room picture `box` shows the lock shut on its frame 1 and open on its frame 2.
  RoomLook addDialSpot(const DialSpot& spot);
  // A handler that finishes the spot, provided that all of `onceSet` are set.
  Handler finishes(int spot, std::vector<const bool*> onceSet = {});
  // Ends a use of an item that has two: it leaves the bar after both, and shows again after one.
  void endUse(int item, const FlagList<2>& uses);
  // Flies the tongs to the bar, unless `given` says that this has been done.
  void giveTongsOnce(bool& given);
  // Makes the icons of the inspectable items show how far each has been worked on.
  void showIconStates();
  // Closes the panel a moment after a take on one of its pages. Input comes back when the item has landed.
  void panel_close();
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
