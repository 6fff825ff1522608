/*
 * Tests that a game can still be won from states saved along a walkthrough, at once or after
 * random input, and that a damaged save is either resumed or set aside. The fixture plays the
 * walkthrough and deals out its saves; each test writes them into fresh games, and winsFrom judges
 * the first two tests. All randomness comes from the fixture's generator, whose seed depends only
 * on level and share, so a failing run can be repeated.
 */
#include <fstream>
#include <iostream>
#include <random>

#include "support/walkthrough.h"

namespace {

using nlohmann::json;

// Each level's saves are dealt out among several tests, which can run side by side.
constexpr int kShares = 4;

class Reliability : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  std::vector<Walkthrough::Save> mySaves(size_t every = 1) const {
    // With every = 8, share 1 takes the saves 8, 40, 72 and so on. The shares start every apart
    // and step by kShares * every, so no save is dealt twice.
    std::vector<Walkthrough::Save> saves;
    for (size_t index = share * every; index < walkthrough.saves().size(); index += kShares * every) {
      saves.push_back(walkthrough.saves()[index]);
    }
    return saves;
  }
  size_t below(size_t limit) { return random() % limit; }

  const int level = std::get<0>(GetParam());
  const int share = std::get<1>(GetParam());
  const Walkthrough walkthrough{level};
  std::mt19937 random{static_cast<unsigned>(level * kShares + share)};
};

TEST_P(Reliability, SavedAnywhereTheGameCanStillBeWon) {
  for (const auto& [bytes, errand] : mySaves()) {
    Game game;
    game.resumeFrom(level, json::parse(bytes));
    ASSERT_TRUE(walkthrough.winsFrom(game, errand)) << "resumed from " << bytes;
  }
}

// Taps, drags, keys and lifecycle events at random, many of them aimed at whatever listens.
class CarelessHands {
 public:
  CarelessHands(Game& game, int level, std::mt19937& random) : game_(game), level_(level), random_(random) {}

  void fumble() {
    constexpr std::array kRare{"key back", "key other", "background", "foreground", "network off", "network on"};
    // Out of 100 rolls, on average 45 tap a control, 10 tap anywhere, 5 press, 7 move, 3 release,
    // 20 wait less than 150 ms, 8 wait less than 1500 ms and 2 do something rare.
    const unsigned roll = random_() % 100;
    if (roll < 45) {
      game_.run("tap " + onAControl());
    } else if (roll < 55) {
      game_.run("tap " + anywhere());
    } else if (roll < 70) {
      game_.run(roll < 60 ? "down " + onAControl() : roll < 67 ? "move " + anywhere() : "up " + anywhere());
    } else if (roll < 98) {
      game_.run("wait " + std::to_string(random_() % (roll < 90 ? 150 : 1500)));
    } else {
      game_.run(kRare.at(random_() % kRare.size()));
    }
    stayInTheLevel();
  }

  void calmDown() {
    game_.run("up 0 0; foreground; network on; wait 100");
    for (const char* button : {"exNo", "vidNo_Btn", "hmeno_Btn", "cls"}) {
      if (game_.canTap(button)) game_.run(std::string("tap ") + button);
    }
    game_.run("settle");
  }

 private:
  void stayInTheLevel() {
    // After quitting or leaving the level, the way back ends in loadbtn at the bottom. If okBtn is
    // up, the network is switched on seven times out of eight, and otherwise the dialog is left
    // standing.
    if (game_.driver().system.hasQuit) {
      game_.restart();
      game_.openLevel(level_);
    } else if (!game_.driver().app().currentLevel()) {
      calmDown();
      game_.tap(rt::numbered("lmc.m", level_));
    } else if (game_.canTap("okBtn") && random_() % 8 != 0) {
      return void(game_.run("network on"));
    } else {
      return;
    }
    game_.run("tap loadbtn");
  }

  static std::string written(rt::Point point) { return std::to_string(point.x) + " " + std::to_string(point.y); }
  // x runs from -10 to 809 and y from -10 to 489. The braces fix that x is drawn first, which
  // keeps a run repeatable.
  std::string anywhere() { return written({random_() % 820 - 10.0, random_() % 500 - 10.0}); }

  std::string onAControl() {
    std::vector<rt::Point> points;
    collectControls(game_.driver().stage().root(), points);
    return points.empty() ? anywhere() : written(points[random_() % points.size()]);
  }

  void collectControls(const rt::Clip& clip, std::vector<rt::Point>& points) {
    if (!clip.visible) return;
    if (clip.listensFor(rt::Event::Click) || clip.listensFor(rt::Event::Press)) {
      const rt::Point middle = clip.bounds().centre();
      const bool opensADialog = middle.y < 52 && middle.x > 650;  // tapped often enough by chance
      if (rt::kStageArea.contains(middle) && !opensADialog) points.push_back(middle);
    }
    for (const auto& child : clip.children()) collectControls(*child, points);
  }

  Game& game_;
  int level_;
  std::mt19937& random_;
};

TEST_P(Reliability, AfterCarelessHandsTheGameCanStillBeWon) {
  // PLIMBARROW_CARELESS_EVENTS asks for a longer run: that many events over all levels.
  const char* asked = std::getenv("PLIMBARROW_CARELESS_EVENTS");
  const auto saves = mySaves(asked ? 1 : 8);
  // Without a request, 30,000 events make 2,500 for each of the twelve tests; with ten saves that
  // is 251 for each. The 1 added makes sure that no save goes without.
  const size_t eventsPerSave = (asked ? std::stoul(asked) : 30'000) / 3 / kShares / saves.size() + 1;
  size_t events = 0;
  for (const auto& [bytes, errand] : saves) {
    Game game;
    game.resumeFrom(level, json::parse(bytes));
    CarelessHands hands(game, level, random);
    for (size_t event = 0; event < eventsPerSave && game.level().once; ++event, ++events) hands.fumble();
    hands.calmDown();
    ASSERT_EQ(game.log.str(), "");
    ASSERT_TRUE(walkthrough.winsFrom(game, errand)) << "started from " << bytes;
  }
  RecordProperty("events", std::to_string(events));
  std::cout << events << " careless events from " << saves.size() << " saves, each then won\n";
}

TEST_P(Reliability, ADamagedSaveResumesOrIsKeptAside) {
  const std::array<json, 8> strangers{nullptr, true, -1, 3, 1e40, "true", json::array(), json::object()};
  const auto anyEntry = [&](json& store) { return std::next(store.begin(), static_cast<int>(below(store.size()))); };
  // The first damage cuts off at least two bytes; the others can leave a store that still parses.
  const std::array<std::function<std::string(std::string)>, 4> damages{
      [&](const std::string& bytes) { return bytes.substr(0, below(bytes.size() - 1)); },
      [&](std::string bytes) {
        bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
        return bytes;
      },
      [&](const std::string& bytes) {
        json store = json::parse(bytes);
        // Drops 1 to 40 entries, which needs a store of at least 40.
        for (size_t dropped = 1 + below(40); dropped > 0; --dropped) store.erase(anyEntry(store));
        return store.dump();
      },
      [&](const std::string& bytes) {
        json store = json::parse(bytes);
        *anyEntry(store) = strangers.at(below(strangers.size()));
        return store.dump();
      }};
  for (const auto& save : mySaves(6)) {
    for (const auto& damage : damages) {
      const std::string bytes = damage(save.bytes);
      SCOPED_TRACE(bytes);
      Game game;
      std::ofstream(game.storeFile(level)) << bytes;
      game.openLevel(level);
      // On frame 2 loadbtn has nothing to resume, and then the damaged bytes must lie unchanged
      // beside the store.
      if (game.run("frame loadbtn") == "2") {
        ASSERT_EQ(rt::readFile(game.storeFile(level).replace_extension(".damaged-1.json")), bytes);
        continue;
      }
      game.tap("loadbtn");
      CarelessHands hands(game, level, random);
      // No win is asked for here, as the damage may have changed what the game needs; the run must
      // just get through without an error.
      for (int event = 0; event < 100 && game.level().once; ++event) hands.fumble();
      hands.calmDown();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Reliability, testing::Combine(testing::Values(1, 2, 3), testing::Range(0, kShares)),
                         [](const auto& test) {
                           return "Level" + std::to_string(std::get<0>(test.param)) + "Share" +
                                  std::to_string(std::get<1>(test.param));
                         });

}  // namespace
