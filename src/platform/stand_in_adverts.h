#pragma once

#include "runtime/platform.h"

namespace platform {

// Stands in for an advert network: a plain banner and a closable interstitial, with no traffic.
// An interstitial that is showing stays until the player closes it, even if its unit is disposed.
class StandInAdverts final : public rt::Adverts {
 public:
  // Draws on `layer`, with the symbols of the library "adverts".
  StandInAdverts(rt::Clip& layer, rt::Libraries& libraries) : layer_(layer), libraries_(libraries) {}

  void initialise(const std::string& applicationId, Listener listener) override;
  void initialiseUnit(rt::AdType type, const std::string& unitId) override;
  void load(rt::AdType type) override;
  void dispose(rt::AdType type) override;
  void showInterstitial() override;
  void placeBanner(rt::Point topLeft) override;
  double bannerHeight() const override { return 40; }

 private:
  struct Unit {
    bool initialised = false;
    bool loaded = false;
    rt::Timer loading;
  };

  rt::Clip& show(const char* name);
  void tellLater(rt::AdEvent event, rt::AdType type);

  rt::Clip& layer_;
  rt::Libraries& libraries_;
  Listener listener_ = [](rt::AdEvent, rt::AdType) {};
  std::map<rt::AdType, Unit> units_;
};

}  // namespace platform
