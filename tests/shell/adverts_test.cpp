/*
 * Checks when adverts appear, how the game goes on after them, and how they share the screen with
 * the exit confirm. On Android an interstitial has to be closed with ad_close before the game
 * moves on; elsewhere the same moments pass without one. The tests step the game's clock in
 * milliseconds and look just before and at the moment something should appear. The last one swaps
 * in a service that only records the calls made to it.
 */
#include "support/game.h"

namespace {

using rt::AdEvent;
using rt::AdType;
using testing::ElementsAre;

// One step from the end of level 1: opening dor.d4 and using item 34 on mc completes it.
const nlohmann::json kAtTheFrontDoor{{"lastFrame", 6}, {"array", {34}}};

// Polls every 10 ms for at most 2000 steps, 20 seconds of game time. The expect at the end turns a
// frame that never came into a failure.
void waitForFrame(Game& game, const std::string& target, const std::string& frame) {
  for (int step = 0; step < 2000 && game.driver().answer("frame " + target) != "ok " + frame; ++step) {
    game.run("wait 10");
  }
  game.run("expect frame " + target + " = " + frame);
}

TEST(Adverts, EachOfTheThreeMomentsLeadsOnWithAndWithoutAnInterstitial) {
  struct Moment {
    const char* name;
    std::function<void(Game&)> reach;
    const char* leadsTo;
    int millisecondsOnAndroid;
    int millisecondsElsewhere;
  };
  const std::array<Moment, 3> moments{{
      {"splash", [](Game& game) { waitForFrame(game, "mainloadmc", "134"); }, "play_btn", 800, 1750},
      {"level complete",
       [](Game& game) {
         game.resumeFrom(1, kAtTheFrontDoor);
         game.run("tap dor.d4; tap md34; tap mc");
         waitForFrame(game, "ins", "37");
       },
       "again_btn", 460, 460},
      {"back key",
       [](Game& game) {
         game.newGame(1);
         game.run("settle; key back");
       },
       "exYes", 800, 0},
  }};
  for (const Moment& moment : moments) {
    for (const bool android : {false, true}) {
      SCOPED_TRACE(moment.name + std::string(android ? " on Android" : " elsewhere"));
      Game game({.android = android});
      moment.reach(game);
      // Stops the test when the advert is wrongly present or absent, since the delays below are
      // counted from its closing.
      ASSERT_EQ(game.canTap("ad_close"), android);
      if (android) game.run("tap ad_close");
      // A delay of 0 means that the target must be there at once, so there is no earlier moment to
      // look at.
      if (const int delay = android ? moment.millisecondsOnAndroid : moment.millisecondsElsewhere; delay > 0) {
        // Looking 20 ms early and again on time holds the delay to a narrow range: for 800, not
        // yet at 780 but there at 800.
        game.run("wait " + std::to_string(delay - 20));
        EXPECT_FALSE(game.canTap(moment.leadsTo));
        game.run("wait 20");
      }
      EXPECT_TRUE(game.canTap(moment.leadsTo));
    }
  }
}

TEST(Adverts, ASecondKeyDoesNotMakeTheExitConfirmOpenByItselfLater) {
  // A second key once the confirm is open, and one while the first key's advert still shows.
  for (const std::string keys : {"key back; tap ad_close; wait 800; key back",
                                 "key back; wait 500; key back; wait 350; tap ad_close; wait 50"}) {
    SCOPED_TRACE(keys);
    Game game({.android = true});
    game.resumeFrom(1, kAtTheFrontDoor);
    // Finishing the level after exNo brings up another interstitial. If the second key had left a
    // request behind, closing that advert would open the exit confirm in place of again_btn.
    game.run("settle; " + keys + "; tap exNo; tap dor.d4; tap md34; tap mc; settle");
    game.run("wait 2000; tap ad_close; settle");
    EXPECT_TRUE(game.canTap("again_btn"));
    // Once a level has been finished, the key needs no interstitial.
    game.run("key back");
    EXPECT_TRUE(game.canTap("exYes"));
  }
}

TEST(Adverts, TheExitConfirmHoldsTheLevelCompleteAnimation) {
  Game game;
  game.resumeFrom(1, kAtTheFrontDoor);
  game.run("tap dor.d4; tap md34; tap mc");
  waitForFrame(game, "ins", "20");
  // Five seconds would be ample for the animation to move on, so an unchanged frame 20 shows that
  // it is held. After exNo it must run to its end by itself.
  game.run("key back; wait 5000; expect frame ins = 20; tap exNo; settle; expect frame level = 10 finalpages");
}

TEST(Adverts, TheBannerStandsAtTheBottomFromTheLevelSelectOnAndGivesWayToTheExitConfirm) {
  Game game({.android = true});
  game.run("wait 9000; tap ad_close; settle");
  EXPECT_FALSE(game.canTap("banner"));
  game.tap("play_btn next_btns");
  // The answer reads as centre, then size: a band 800 wide and 40 high around y = 460 ends at 480,
  // the bottom edge.
  EXPECT_EQ(game.run("where banner"), "400 460 800 40");
  game.run("key search; tap ad_close; settle");
  EXPECT_FALSE(game.canTap("banner"));
  game.tap("exNo");
  EXPECT_TRUE(game.canTap("banner"));
}

// Answers nothing by itself, so events arrive only when a test calls the stored listener.
struct RecordingAdverts final : rt::Adverts {
  void initialise(const std::string& /*applicationId*/, Listener given) override { listener = std::move(given); }
  void initialiseUnit(AdType type, const std::string& /*unitId*/) override { record("initialise", type); }
  void load(AdType type) override { record("load", type); }
  void dispose(AdType type) override { record("dispose", type); }
  void showInterstitial() override { record("show", AdType::Interstitial); }
  void placeBanner(rt::Point /*topLeft*/) override {}
  double bannerHeight() const override { return 0; }
  void record(const std::string& call, AdType type) {
    calls.push_back(call + (type == AdType::Banner ? " banner" : " interstitial"));
  }

  Listener listener;
  std::vector<std::string> calls;
};

TEST(Adverts, AFailedLoadIsRequestedAgainAtOnce) {
  RecordingAdverts service;
  // The service is declared first because the game keeps using it and must be destroyed before it.
  const Game game({.android = true, .adverts = &service});
  // Drops the calls made while the game started, so that only the answers to the failures are
  // compared.
  service.calls.clear();
  service.listener(AdEvent::Failed, AdType::Banner);
  service.listener(AdEvent::Failed, AdType::Interstitial);
  // The order matters: a failed banner is disposed of before it is set up again, while an
  // interstitial is set up again without that. No time passes in between, so the new request comes
  // from within the event.
  EXPECT_THAT(service.calls, ElementsAre("dispose banner", "initialise banner", "load banner",
                                         "initialise interstitial", "load interstitial"));
}

}  // namespace
