/*
 * Keeps an interstitial requested ahead of need and a banner at the foot of the stage. Events from
 * the service drive the repeats: a closed or failed interstitial and a failed banner are each
 * requested anew. While isBackground holds, neither kind is shown or newly loaded through the show
 * methods.
 */
#include "shell/advert_flow.h"

#include "settings.h"

namespace shell {

using rt::AdEvent;
using rt::AdType;

AdvertFlow::AdvertFlow(const rt::Platform& platform)
    : service_(platform.adverts), used_(platform.system.name() == "Android") {
  if (!used_) return;
  // The listener holds this object's address, so the object must not move.
  service_.initialise(settings::kAdApplication, [this](AdEvent event, AdType type) { onEvent(event, type); });
  service_.initialiseUnit(AdType::Banner, settings::bta);
  preloadInterstitialAd();
}

void AdvertFlow::banner_new() {
  if (used_) service_.initialiseUnit(AdType::Banner, settings::bta);
  showSmartBanner();
}

void AdvertFlow::showSmartBanner() {
  if (used_ && !isBackground) service_.load(AdType::Banner);
}

void AdvertFlow::destroyAd() { service_.dispose(AdType::Banner); }

void AdvertFlow::preloadInterstitialAd() {
  if (!used_) return;
  service_.initialiseUnit(AdType::Interstitial, settings::ita);
  service_.load(AdType::Interstitial);
}

bool AdvertFlow::showInterstitial() {
  if (!used_) return false;
  if (isBackground) {
    disposeInterstitial();
    return false;
  }
  adStatus = true;
  service_.showInterstitial();
  return true;
}

void AdvertFlow::disposeInterstitial() {
  // The flags change on every platform; elsewhere than on Android the preload that follows simply
  // returns.
  addisposed = true;
  adStatus = false;
  if (used_) service_.dispose(AdType::Interstitial);
}

void AdvertFlow::onEvent(AdEvent event, AdType type) {
  if (event == AdEvent::Closed) adStatus = false;
  if (type == AdType::Interstitial) {
    if (event == AdEvent::Closed || event == AdEvent::Failed) preloadInterstitialAd();
  } else if (event == AdEvent::Loaded) {
    // The height is subtracted because the service takes the top left corner: 50 high on a stage
    // of 480 gives 430.
    service_.placeBanner({0, rt::kStageArea.height - service_.bannerHeight()});
  } else if (event == AdEvent::Failed) {
    destroyAd();
    banner_new();
  }
}

}  // namespace shell
