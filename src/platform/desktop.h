#pragma once

#include "runtime/platform.h"

namespace platform {

// The real computer's network, browser and screen saver.
class Desktop final : public rt::System {
 public:
  // `claimedName` is reported in place of the system's own, unless it is empty.
  Desktop(std::filesystem::path assets, std::string claimedName)
      : assets_(std::move(assets)), claimedName_(std::move(claimedName)) {}

  std::string name() const override;
  std::vector<rt::NetworkInterface> networkInterfaces() const override;
  bool openAddress(const std::string& address) override;
  void keepScreenAwake() override;
  void quit() override;

 private:
  std::filesystem::path assets_;
  std::string claimedName_;
};

// Where this user's saves belong.
std::filesystem::path userDataFolder(const char* appName);

// `address` itself if it has a scheme, else the file URL of that page among the assets.
std::string urlOf(const std::string& address, const std::filesystem::path& assets);

}  // namespace platform
