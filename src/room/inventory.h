#pragma once

#include "runtime/clip.h"

namespace room {

class Level;

struct InventoryOptions {
  std::vector<int> inspectable;  // in the order of their pages, from frame 2 of the panel on
  bool clicks = true;            // a press on an icon and a use sound "Button"
  bool secondPressDeselects = true;
  bool marksSlot = true;            // the selected item's slot shows its frame 2
  bool hasCaption = false;          // `ntxt` names the selected item
  bool inspectingDeselects = true;  // the press that opens an item's page leaves it unselected
  bool reopensOwnPage = true;       // a press on an item whose page is open counts as opening it
  rt::Event panelCloseEvent = rt::Event::Press;
  rt::Duration scrollTime = std::chrono::seconds(1);
};

// The bar `pannals` with its scroller, the pick-up animation and the inspection panel.
// Items are named by their ids; the list of those held is the state's `array`.
class Inventory {
 public:
  Inventory(Level& level, InventoryOptions options) : level_(level), options_(std::move(options)) {}

  // Arms the bar and the panel and shows the items held. Once a game.
  void inventrys();

  bool holds(int item) const;
  bool isSelected(int item) const { return selected_ == item; }
  rt::Clip& icon(int item) const;
  // The caption keeps what it shows.
  void deselect();
  void clearCaption();

  // Puts the item first in the list and flies it from the pointer to the bar, with input off.
  void subtakeInv(int item);
  // Shows that a further piece of an item already held has been taken, with input off.
  void subtakeInv1(int item);
  // Puts the item first in the list without any show; its icon appears at the next lay-out.
  void addQuietly(int item);
  // Takes an item that has just been used up out of the bar.
  void coomonremo(int item);
  // Takes the item out of the bar, if it is there.
  void discard(int item);
  // Deselects an item that has more than one use, and hides its icon while it is at work.
  void lend(int item);
  void giveBack(int item);

  // Puts each held item's icon on its slot, and parks the others.
  void layOut();
  void pulse(int item, rt::Duration over, rt::Ease ease, rt::Handler then);
  void closePanel();

 private:
  void pressIcon(int item);
  void inspect(int item);
  void scroll(double by);
  rt::Clip& startFlight(int item, rt::Point from, double scale);
  void flashAndFlyToBar(int item);
  void land(int item);
  rt::Clip& content() const;
  rt::Clip& slotOf(int item) const;

  Level& level_;
  InventoryOptions options_;
  int selected_ = 0;
};

}  // namespace room
