/*
 * Imitates an advert network on a display layer: requests change flags kept per advert type, and
 * replies reach the one listener through short timers on that layer. A unit must be initialised
 * before its load is answered, or the answer is Failed, and an interstitial shows only after a
 * load. Until initialise supplies a listener, an empty one takes the events.
 */
#include "platform/stand_in_adverts.h"

#include <utility>

namespace platform {

using namespace std::chrono_literals;
using rt::AdEvent;
using rt::AdType;

constexpr auto kReplyTime = 20ms;

void StandInAdverts::initialise(const std::string& /*applicationId*/, Listener listener) {
  listener_ = std::move(listener);
}

void StandInAdverts::initialiseUnit(AdType type, const std::string& /*unitId*/) { units_[type].initialised = true; }

void StandInAdverts::load(AdType type) {
  Unit& unit = units_[type];
  unit.loading.cancel();
  // The reference to the unit outlives this call, which works because map entries do not move and
  // dispose resets an entry without erasing it.
  unit.loading = layer_.after(kReplyTime, [this, &unit, type] {
    unit.loaded = unit.initialised;
    if (unit.loaded && type == AdType::Banner) {
      show("banner");
      listener_(AdEvent::SizeMeasured, type);
    }
    listener_(unit.loaded ? AdEvent::Loaded : AdEvent::Failed, type);
  });
}

void StandInAdverts::dispose(AdType type) {
  std::exchange(units_[type], {}).loading.cancel();
  if (rt::Clip* banner = layer_.find("banner"); banner && type == AdType::Banner) banner->remove();
}

void StandInAdverts::showInterstitial() {
  // Showing uses up the load, so a second call does nothing until another load succeeds.
  if (!std::exchange(units_[AdType::Interstitial].loaded, false)) return;
  rt::Clip& advert = show("interstitial");
  advert["ad_close"].on(rt::Event::Click, [this, &advert] {
    advert.remove();
    tellLater(AdEvent::Closed, AdType::Interstitial);
  });
  tellLater(AdEvent::Opened, AdType::Interstitial);
}

void StandInAdverts::placeBanner(rt::Point topLeft) {
  if (rt::Clip* banner = layer_.find("banner")) banner->pose.moveTo(topLeft);
}

rt::Clip& StandInAdverts::show(const char* name) {
  if (!layer_.find(name)) layer_.add(libraries_["adverts"].symbol(name), nullptr);
  if (rt::Clip* interstitial = layer_.find("interstitial")) interstitial->bringToFront();
  return layer_[name];
}

void StandInAdverts::tellLater(AdEvent event, AdType type) {
  layer_.after(kReplyTime, [this, event, type] { listener_(event, type); });
}

}  // namespace platform
