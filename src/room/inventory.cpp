/*
 * Keeps the item bar in step with the level state's list of held items: layOut places the icons by
 * each item's position in that list. A pick-up is a chain of tweens: startFlight turns input off,
 * the end handlers start the next stage, and land lays out the bar and calls the level's
 * itemLanded, which has to turn input back on. The selection is one item id, with 0 for none; a
 * press marks it and may go on to open the item's page in the panel.
 */
#include "room/inventory.h"

#include "room/level.h"

namespace room {
namespace {

constexpr int kPlain = 1;  // frames of an icon and of a slot
constexpr int kSelected = 2;
constexpr int kPanelClosed = 1;
constexpr double kPage = 341;  // the height of five slots
constexpr double kLastScrollFrom = -3500;
constexpr double kParked = -500;
constexpr double kPanelParked = 1000;
constexpr rt::Point kShowPoint{390, 200};  // where a taken item is held up
constexpr rt::Point kFirstSlot{40, 90};

}  // namespace

void Inventory::inventrys() {
  selected_ = 0;
  for (int item = 1; item <= level_.state().limits.items; ++item) {
    icon(item).on(Event::Press, [this, item] { pressIcon(item); });
  }
  Clip& bar = level_.clip()["pannals"];
  bar["Up_Arr"].on(Event::Press, [this] {
    // The bar rests at multiples of -341. At -3410 it is still above the limit, so one more press
    // reaches -3751, and there the arrow stops working.
    if (content().pose.y > kLastScrollFrom) scroll(-kPage);
  });
  bar["Down_Arr"].on(Event::Click, [this] {
    if (content().pose.y < 0) scroll(kPage);
  });
  level_.clip()["panel.btn"].on(options_.panelCloseEvent, [this] { closePanel(); });
  level_.clip()["called"].pose.x = level_.clip()["drops"].pose.x = kParked;
  closePanel();
  layOut();
}

bool Inventory::holds(int item) const { return std::ranges::count(level_.state().array, item) != 0; }

Clip& Inventory::content() const { return level_.clip()["pannals.content"]; }

Clip& Inventory::icon(int item) const { return content()[numbered("md", item)]; }

Clip& Inventory::slotOf(int item) const {
  // Counts from 0, so the first item held gets slot 0. An item not held would get the number just
  // after the last one, so ask only for a held one.
  const auto& held = level_.state().array;
  return content()[numbered("nn", static_cast<int>(std::ranges::find(held, item) - held.begin()))];
}

void Inventory::deselect() {
  selected_ = 0;
  for (const auto& iconOrSlot : content().children()) iconOrSlot->gotoAndStop(kPlain);
}

void Inventory::clearCaption() {
  if (options_.hasCaption) level_.clip()["ntxt"].gotoAndStop("end");
}

void Inventory::pressIcon(int item) {
  if (options_.clicks) level_.playSound("Button");
  level_.state().ans = item;
  // Worked out before deselect() clears the selection it depends on.
  const bool deselects = isSelected(item) && options_.secondPressDeselects;
  deselect();
  clearCaption();
  if (!deselects) {
    selected_ = item;
    icon(item).gotoAndStop(kSelected);
    if (options_.marksSlot) slotOf(item).gotoAndStop(kSelected);
    if (options_.hasCaption) level_.clip()["ntxt"].gotoAndStop(item);
  }
  inspect(item);
}

void Inventory::inspect(int item) {
  Clip& panel = level_.clip()["panel"];
  const int page = level_.pageOf(item);
  // The panel opens from its closed frame, or again on the item's own page if the options allow
  // it; another item's open page is left alone.
  if (page == 0 || !(panel.shows(kPanelClosed) || (options_.reopensOwnPage && panel.shows(page)))) return;
  if (options_.inspectingDeselects) {
    selected_ = 0;
    icon(item).gotoAndStop(kPlain);
  }
  panel.pose.x = 0;
  panel.gotoAndStop(page);
}

void Inventory::closePanel() {
  deselect();
  clearCaption();
  Clip& panel = level_.clip()["panel"];
  panel.pose.x = kPanelParked;
  panel.gotoAndStop(kPanelClosed);
}

void Inventory::scroll(double by) {
  level_.DisabledFunc();
  deselect();
  // Counted from the nearest page, in case a pick-up is still bringing the bar back to its first.
  const double from = std::round(content().pose.y / kPage) * kPage;
  // A bar caught at -200 counts as -341, so the up arrow sends it to -682. Input stays off until
  // the tween ends, which keeps a second press from cutting in.
  content().tween({.y = from + by, .over = options_.scrollTime, .then = [this] { level_.EnabledFunc(); }});
}

void Inventory::addQuietly(int item) {
  auto& held = level_.state().array;
  if (!holds(item)) held.insert(held.begin(), item);
}

void Inventory::subtakeInv(int item) {
  addQuietly(item);
  Clip& flash = level_.clip()["drops"];
  flash.pose = {.x = kShowPoint.x, .y = kShowPoint.y, .scaleX = 1.2, .scaleY = 1.2, .alpha = 0};
  flash.tween({.alpha = 0.7, .over = 300ms});
  // A new item takes the first slot, so the bar returns to its first page while the item is in the
  // air.
  content().tween({.y = 0, .over = 200ms});
  startFlight(item, level_.clip().pointer(), 0)
      .tween({.x = kShowPoint.x, .y = kShowPoint.y, .scale = 1.5, .over = 300ms, .then = [this, item] {
                flashAndFlyToBar(item);
              }});
}

void Inventory::subtakeInv1(int item) {
  level_.clip()["drops"].pose = {.x = kShowPoint.x, .y = kShowPoint.y};
  Clip& flying = startFlight(item, kShowPoint, 1);
  const rt::Tween shrink{.scale = 1, .over = 400ms, .then = [this, item] { land(item); }};
  flying.tween({.scale = 1.8, .over = 400ms, .then = [&flying, shrink] { flying.tween(shrink); }});
}

Clip& Inventory::startFlight(int item, rt::Point from, double scale) {
  level_.DisabledFunc();
  level_.playSound("object");
  deselect();
  Clip& flying = level_.clip()["called"];
  flying.gotoAndStop(item);
  flying.pose = {.x = from.x, .y = from.y, .scaleX = scale, .scaleY = scale};
  return flying;
}

void Inventory::flashAndFlyToBar(int item) {
  Clip& flash = level_.clip()["drops"];
  flash.tween({.scale = 1, .alpha = 1, .over = 300ms, .ease = rt::Ease::BounceOut});
  // The wait outlasts the 300 ms bounce, so the flash settles before it is parked.
  flash.after(400ms, [this, &flash, item] {
    flash.pose.x = kParked;
    level_.DisabledFunc();
    level_.clip()["called"].tween({.x = kFirstSlot.x,
                                   .y = kFirstSlot.y,
                                   .scale = 0.4,
                                   .over = 400ms,
                                   .ease = rt::Ease::SineIn,
                                   .then = [this, item] { land(item); }});
  });
}

void Inventory::land(int item) {
  level_.clip()["called"].pose.x = level_.clip()["drops"].pose.x = kParked;
  // Left until now so that the lay-out does not put the icon in the bar before the flight ends.
  layOut();
  level_.itemLanded(item);
}

void Inventory::pulse(int item, rt::Duration over, rt::Ease ease, rt::Handler then) {
  icon(item).pose.setScale(0.8);
  icon(item).tween({.scale = 1, .over = over, .ease = ease, .then = std::move(then)});
}

void Inventory::coomonremo(int item) {
  if (options_.clicks) level_.playSound("Button");
  clearCaption();
  discard(item);
}

void Inventory::discard(int item) {
  deselect();
  // Later items move up one slot at the lay-out; an item not in the list changes nothing there.
  std::erase(level_.state().array, item);
  layOut();
}

void Inventory::lend(int item) {
  deselect();
  // The item stays in the list, so it keeps its slot and still counts as held.
  icon(item).pose.alpha = 0;
}

void Inventory::giveBack(int item) { icon(item).pose.alpha = 1; }

void Inventory::layOut() {
  for (int item = 1; item <= level_.state().limits.items; ++item) {
    icon(item).pose.moveTo(holds(item) ? slotOf(item).pose.position() : rt::Point{kParked, 0});
  }
}

}  // namespace room
