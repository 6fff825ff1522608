#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/driver.h"

// The real game in a folder of its own, played through the driver. Any command that fails throws.
class Game {
 public:
  explicit Game(drive::Driver::Options options = {});

  // Runs commands parted by ';' or by line ends, and returns the last one's value.
  std::string run(const std::string& commands);
  // Taps each target in turn ("md16 mc pt1"), letting the game settle after each.
  void tap(const std::string& targets);
  bool canTap(const std::string& target);
  nlohmann::json get(const std::string& key) { return nlohmann::json::parse(run("get " + key)); }

  // From the splash to the level's start page.
  void openLevel(int level);
  void newGame(int level);
  // Resumes a saved game that holds these keys; all others have their defaults.
  void resumeFrom(int level, const nlohmann::json& saved);
  // Goes to the background, drops the app, and resumes the level in a new one.
  void saveAndResume();
  // Drops the app as it is, and starts a new one on the same folder.
  void restart();

  drive::Driver& driver() { return *driver_; }
  room::Level& level() { return *driver_->app().currentLevel(); }
  std::filesystem::path storeFile(int level) const;

  std::ostringstream log;

 private:
  drive::TemporaryFolder folder_;
  drive::Driver::Options options_;
  std::optional<drive::Driver> driver_;
  int level_ = 0;
};
