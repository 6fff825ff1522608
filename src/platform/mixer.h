#pragma once

#include "runtime/platform.h"

namespace platform {

// Plays the sounds that sound/library.json lists. The device is opened for the first sound; without one,
// all is silent.
class Mixer final : public rt::Audio {
 public:
  explicit Mixer(const std::filesystem::path& assets);
  ~Mixer() override;

  void play(const std::string& sound) override;
  void loop(const std::string& sound) override;
  void stopAll() override;

 private:
  struct Device;

  // Null if `sound` cannot be played.
  Device* deviceFor(const std::string& sound);

  std::map<std::string, std::filesystem::path> files_;
  std::unique_ptr<Device> device_;
  bool triedToOpen_ = false;
};

}  // namespace platform
