/*
 * Opens and closes the close-ups of the spots in the view shown, with `TopCount` as the record of
 * which one is open. A tap goes through `open` to `show`, and the back button through `endFun` to
 * `endFun1`. Both ways set `TopCount` before calling `arm`, which reads it to leave the open spot
 * disarmed.
 */
#include "room/spots.h"

#include "room/level.h"

namespace room {

constexpr int kRoomLook = 1;
constexpr int kCloseUp = 2;
constexpr int kButtonLive = 1;
constexpr int kButtonOff = 2;

const ViewLayout& Spots::view() const { return options_.views.at(level_.view()); }

Clip& Spots::spot(int number) const { return level_.clip()[view().holder][numbered(options_.clipStem, number)]; }

Clip& Spots::backButton() const { return level_.clip()[view().backButton]; }

void Spots::enterView() {
  backButton().on(options_.backEvent, [this] {
    if (options_.backClicks) level_.playSound("Button");
    if (options_.zoomDeselects) level_.inventory.deselect();
    endFun();
  });
  const int open = level_.state().TopCount;
  // A `TopCount` of 0 or one from another view lies outside this view's numbers, so browsing
  // starts and `TopCount` is cleared.
  if (open < view().firstSpot || open > view().lastSpot) return endFun1();
  show(open);
}

void Spots::arm() {
  for (int number = view().firstSpot; number <= view().lastSpot; ++number) {
    setArmed(number, number != level_.state().TopCount && level_.spotOpens(number));
  }
}

void Spots::setArmed(int number, bool armed) {
  Clip* control = &spot(number);
  if (options_.buttonStem) {
    control = &level_.clip()[view().holder][numbered(options_.buttonStem, number)];
    control->gotoAndStop(armed ? kButtonLive : kButtonOff);
  }
  // Passing `this` ties the removal to the handler that was added with it below.
  if (!armed) return control->off(Event::Click, this);
  control->on(
      Event::Click, [this, number] { open(number); }, this);
}

void Spots::open(int number) {
  if (options_.zoomDeselects) level_.inventory.deselect();
  if (options_.openDelay == rt::Duration{}) return show(number);
  // During the delay no spot may take a tap, or two close-ups could be under way. `show` arms the
  // others again.
  for (int other = view().firstSpot; other <= view().lastSpot; ++other) setArmed(other, false);
  spot(number).after(options_.openDelay, [this, number] { show(number); });
}

void Spots::show(int number) {
  level_.state().TopCount = number;
  arm();
  level_.showZoom(true);
  spot(number).bringToFront();
  spot(number).gotoAndStop(kCloseUp);
}

void Spots::endFun() {
  endFun1();
  // The frames change last, when `TopCount` is 0 and browsing is restored.
  for (int number = view().firstSpot; number <= view().lastSpot; ++number) spot(number).gotoAndStop(kRoomLook);
}

void Spots::endFun1() {
  level_.state().TopCount = 0;
  for (int number = view().firstSpot; number <= view().lastSpot; ++number) spot(number).restoreDepth();
  backButton().inputEnabled = true;
  level_.showZoom(false);
  arm();
}

void Spots::setInnerZoom(bool inside) {
  (options_.innerZoomHidesBack ? backButton().visible : backButton().inputEnabled) = !inside;
}

}  // namespace room
