#pragma once

#include "runtime/platform.h"

namespace platform {

// The real computer's network, browser and screen saver.
class Desktop final : public rt::System {
 public:
  // Answers by the timers of `clock`. `claimedName` is reported in place of the system's own, unless it is empty.
  Desktop(rt::Clip& clock, std::filesystem::path assets, std::string claimedName)
      : clock_(clock), assets_(std::move(assets)), claimedName_(std::move(claimedName)) {}

  std::string name() const override;
  std::vector<rt::NetworkInterface> networkInterfaces() const override;
  // Hands the address to xdg-open. It has opened unless xdg-open fails, or cannot be run, within a moment.
  void openAddress(const std::string& address, Answer answer) override;
  void keepScreenAwake() override;
  void quit() override;

 private:
  rt::Clip& clock_;
  std::filesystem::path assets_;
  std::string claimedName_;
};

// Where this user's saves belong.
std::filesystem::path userDataFolder(const char* appName);

// `address` itself if it has a scheme, else the file URL of that page among the assets.
std::string urlOf(const std::string& address, const std::filesystem::path& assets);

}  // namespace platform
