#pragma once

#include "platform/file_stores.h"
#include "platform/stand_in_adverts.h"

namespace platform {

// The baked assets beside the running program, or under its prefix. Throws if there are none.
std::filesystem::path findAssets();

// The part of the platform that is the same with and without a window.
class Services {
 public:
  Services(const std::filesystem::path& assets, const std::filesystem::path& dataFolder, std::ostream& log);

  rt::Platform with(rt::Audio& audio, rt::System& system) {
    return {appLayer_, libraries_, audio, stores_, adverts_, system};
  }
  rt::Stage& stage() { return stage_; }

 private:
  rt::Libraries libraries_;
  rt::Symbol layer_;
  rt::Stage stage_;
  rt::Clip& appLayer_;
  FileStores stores_;
  StandInAdverts adverts_;
};

}  // namespace platform
