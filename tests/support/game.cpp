/*
 * Plays the real game through text commands. The helpers that open, start or resume a level are
 * sequences of run, which feeds the driver line by line and turns an error answer into an
 * exception. The folder and options outlive the driver, so restart gives a new app the saves of
 * the old one.
 */
#include "support/game.h"

#include <fstream>

Game::Game(drive::Driver::Options options) : options_(std::move(options)) {
  options_.dataFolder = folder_.path();
  restart();
}

std::string Game::run(const std::string& commands) {
  std::string lines = commands;
  std::ranges::replace(lines, ';', '\n');
  std::istringstream input(lines);
  std::string value;
  for (std::string line; std::getline(input, line);) {
    const auto answer = driver_->answer(line);
    if (!answer) continue;
    if (answer->starts_with("error")) throw std::runtime_error(line + " -> " + *answer);
    // Cuts off "ok " and keeps the value; a bare "ok" is shorter than three characters and gives
    // an empty one.
    value = answer->substr(std::min<size_t>(answer->size(), 3));
  }
  return value;
}

void Game::tap(const std::string& targets) {
  std::istringstream input(targets);
  for (std::string target; input >> target;) run("tap " + target + "; settle");
}

bool Game::canTap(const std::string& target) { return driver_->answer("where " + target)->starts_with("ok"); }

void Game::openLevel(int level) {
  level_ = level;
  run("wait 9000");
  if (canTap("ad_close")) tap("ad_close");
  tap("play_btn next_btns lmc.m" + std::to_string(level));
}

void Game::newGame(int level) {
  openLevel(level);
  run("tap play_btn");
}

void Game::resumeFrom(int level, const nlohmann::json& saved) {
  std::ofstream(storeFile(level)) << saved;
  openLevel(level);
  run("tap loadbtn");
  // A save that was read with complaints must not pass as a good start.
  if (!log.str().empty()) throw std::runtime_error(log.str());
}

void Game::saveAndResume() {
  run("background");
  restart();
  openLevel(level_);
  tap("loadbtn");
}

void Game::restart() { driver_.emplace(options_, log); }

std::filesystem::path Game::storeFile(int level) const {
  constexpr std::array kStores{"Talvorick.json", "Merrowfane.json", "Ostrelly.json"};
  return folder_.path() / kStores.at(level - 1);
}
