#include "support/walkthrough.h"

#include <fstream>

namespace {

using nlohmann::json;

json without(json state, std::initializer_list<const char*> keys) {
  for (const char* key : keys) state.erase(key);
  return state;
}

json timeless(const room::Level& level) {
  return without(level.state().toJson(), {"score", "timerunss", "min", "sec", "timeCnt", "ans"});
}

// What does not depend on the order in which things were done, nor on how far the exit has played. The stove
// stays in `MArr1`, with nothing left to do, if the game is saved while it heats up.
json progressOf(const room::Level& level) {
  json state = without(timeless(level),
                       {"cframe", "gameStatus", "open11", "TopCount", "HitClip", "downPressed", "MArr1", "MArr3"});
  if (state.contains("WoodpieceCount")) state = without(state, {"WoodpieceCount", "IconCount"});
  // Which catch kept the magnet depends on the order of the catches.
  if (state.contains("magnet_1_hit")) {
    state = without(state, {"magnet_1_hit", "magnet_2_hit", "magnet_3_hit", "magnet_4_hit", "magnet_5_hit"});
  }
  std::sort(state["array"].begin(), state["array"].end());
  return state;
}

bool browsing(const room::Level& level) {
  rt::Clip& clip = level.clip();
  return (clip["Left_btn"].visible || clip["Right_btn"].visible) && clip["panel"].shows(1);
}

bool attempt(Game& game, const std::string& command) { return game.driver().answer(command)->starts_with("ok"); }

void goTo(Game& game, int view) {
  for (int step = 0; step < 3 && game.level().once && !browsing(game.level()); ++step) {
    game.tap(game.level().clip()["panel"].shows(1) ? "Down_btn" : "panel.btn");
  }
  while (game.level().once && game.level().view() != view)
    game.tap(game.level().view() < view ? "Right_btn" : "Left_btn");
}

// Scrolls the bar to the item and presses it, unless it is selected already.
bool pressItem(Game& game, int item) {
  const auto& held = game.level().state().array;
  if (!game.level().inventory.holds(item)) return false;
  if (game.level().inventory.isSelected(item) && game.level().pageOf(item) == 0) return true;
  const auto wantedPage = (std::ranges::find(held, item) - held.begin()) / 5;
  const auto page = [&] { return std::lround(game.level().clip()["content"].pose.y / -341); };
  while (page() != wantedPage) game.tap(page() < wantedPage ? "Up_Arr" : "Down_Arr");
  return attempt(game, "tap " + rt::numbered("md", item));
}

bool isNavigation(const std::string& command) {
  return std::ranges::any_of(std::array{"Left_btn", "Right_btn", "Up_btn", "_Arr", " arr", ".arr", "expect"},
                             [&](const char* word) { return command.find(word) != std::string::npos; });
}

}  // namespace

Walkthrough::Walkthrough(int level) {
  Game game;
  std::set<json> seen;
  const auto underWay = [&] { return game.driver().app().currentLevel() && game.level().once; };
  game.driver().afterStep = [&] {
    if (!underWay() || !seen.insert(timeless(game.level())).second) return;
    game.driver().app().deactivate();
    game.driver().app().activate();
    saves_.push_back({rt::readFile(game.storeFile(level)), std::max<size_t>(errands_.size(), 1) - 1});
    finalProgress_ = progressOf(game.level());
  };
  std::ifstream script(WALKTHROUGHS "/level" + std::to_string(level) + ".txt");
  for (std::string line; std::getline(script, line);) {
    line.erase(std::min(line.find('#'), line.size()));
    if (line.empty()) continue;
    if (underWay() && !isNavigation(line)) {
      if (line.starts_with("tap") && browsing(game.level())) errands_.push_back({game.level().view(), {}});
      if (!errands_.empty()) errands_.back().commands.push_back(line);
    }
    game.run(line);
  }
  if (!game.level().onEndPage()) throw std::runtime_error("the walkthrough does not reach the end page");
}

testing::AssertionResult Walkthrough::winsFrom(Game& game, size_t errand) const {
  json progress = finalProgress_;  // stands if the game is already on its end page
  const auto noteProgress = [&] {
    if (game.level().once && (game.level().state().won() || game.driver().app().clip()["nMc"].shows("a2"))) {
      progress = progressOf(game.level());
    }
  };
  game.driver().afterStep = noteProgress;
  game.run("settle");
  // Careless hands may have left an errand for later (a tool still in a spot, say), so a pass that gets
  // somewhere is followed by another.
  for (json before; game.level().once && before != progressOf(game.level());) {
    before = progressOf(game.level());
    for (const auto& [view, commands] : std::span(errands_).subspan(errand)) {
      goTo(game, view);
      for (const std::string& command : commands) {
        if (!game.level().once) break;
        const bool done =
            command.starts_with("tap md") ? pressItem(game, std::stoi(command.substr(6))) : attempt(game, command);
        if (!done && &command == &commands.front()) break;
      }
      game.run("settle");
    }
  }
  game.driver().afterStep = [] {};
  const bool won = game.level().onEndPage();
  if (!won) progress = progressOf(game.level());
  if (won && progress == finalProgress_) return testing::AssertionSuccess();
  return testing::AssertionFailure() << (won ? "won" : "stuck") << " with " << json::diff(finalProgress_, progress);
}
