#pragma once

#include "runtime/platform.h"

namespace shell {

// The shell's dealings with the advertising service, which is used on Android only.
class AdvertFlow {
 public:
  explicit AdvertFlow(const rt::Platform& platform);
  AdvertFlow(const AdvertFlow&) = delete;
  AdvertFlow& operator=(const AdvertFlow&) = delete;

  bool used() const { return used_; }

  // Initialises the banner unit and requests a banner.
  void banner_new();
  void showSmartBanner();
  // Disposes the banner.
  void destroyAd();

  void preloadInterstitialAd();
  // Returns whether the service was asked to show one; it is not asked whether one has loaded.
  bool showInterstitial();
  void disposeInterstitial();

  bool adStatus = false;      // an interstitial has been shown, and neither closed nor disposed
  bool isBackground = false;  // the exit confirm is open, so no advert may appear
  bool addisposed = false;    // the interstitial has been disposed since the last choice of a level

 private:
  void onEvent(rt::AdEvent event, rt::AdType type);

  rt::Adverts& service_;
  bool used_;
};

}  // namespace shell
