#pragma once

#include "level1/items.h"
#include "level1/my_var1.h"
#include "room/level.h"

namespace level1 {

using namespace room;  // NOLINT(google-build-using-namespace): the vocabulary in which a level is written

// The commonest kind of spot: an item used on `mc` plays an animation, after which `pt1` lies ready.
struct ItemSpot {
  int spot;
  const char* spotClip;
  const char* closeUp;
  int needs;
  bool* used;
  int rewardFrame;
  int gives;
  bool* taken;
};

// Talvorick, a sea captain's house at night.
class Game_1 final : public Level {
 public:
  explicit Game_1(LevelHost& levelHost);

  MyVar1& vars = static_cast<MyVar1&>(state());

  RoomLook addItemSpot(const ItemSpot& spot);
  // Finishes the spot whose close-up is open, which stays in sight until the player steps back.
  void arrSpliceFun(int spot);
  Handler finishes(int spot) {
    return [this, spot] { arrSpliceFun(spot); };
  }
  // Lets one more spot of the view shown open.
  void addObjFun(int spot);

 private:
  bool spotOpens(int spot) const override;
  void setUpGame() override;
  void viewEntered() override;
  std::vector<int>& openSpots() const;
};

// A click turns `handle`, which has an animation of its own; after `delay` the close-up plays on from `play`.
rt::Script turns(const char* handle, bool* flag, rt::Duration delay, Frame play);

// Each binds the scripts of one part of the level.
void addParlour(Game_1& game);
void addWorkshop(Game_1& game);
void addHall(Game_1& game);
void addStudy(Game_1& game);
void addGallery(Game_1& game);
void addCellar(Game_1& game);
void addInterface(Game_1& game);

}  // namespace level1
