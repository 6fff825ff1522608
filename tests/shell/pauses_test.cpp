/*
 * Measures how far the clock, score and countdown move, and whether music plays, as pauses begin,
 * end and overlap. A table of stories pairs driver commands with the pace expected after them, and
 * one test plays them all, with the Android option off and on. The tests after it need a set-up or
 * checks of their own. Taking a pace lets three seconds of game time pass, so the steps of a story
 * build on each other in one running game.
 */
#include "support/game.h"

namespace {

// What a stretch of three seconds adds, and whether music plays at its end.
struct Pace {
  int seconds;
  int points;
  int countdown;
  bool music;

  bool operator==(const Pace&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Pace& pace) {
    return out << pace.seconds << " s, " << pace.points << " points, countdown " << pace.countdown
               << (pace.music ? ", music" : ", silence");
  }
};

constexpr Pace kPlaying{3, 42, 3, true};
constexpr Pace kPlayingInSilence{3, 42, 3, false};
constexpr Pace kPaused{0, 0, 0, true};
constexpr Pace kPausedInSilence{0, 0, 0, false};

Pace paceOf(Game& game) {
  const room::LevelState& state = game.level().state();
  // before is a copy of the counters, while state is a reference that shows their new values after
  // the wait. The level must therefore stay the same object for those three seconds.
  const Pace before{state.timerunss, state.score, state.timeCnt};
  game.run("wait 3000");
  return {state.timerunss - before.seconds, state.score - before.points, before.countdown - state.timeCnt,
          !game.driver().audio.music.empty()};
}

const std::string kOpenPanel = "tap mute_btn; wait 50";
const std::string kClosePanel = "tap cls; wait 50";
const std::string kOffline = "network off; wait 20";

using Story = std::vector<std::pair<std::string, Pace>>;

// In each step the commands run first and the pace is measured afterwards. Some steps repeat
// foreground or network on when nothing is paused: the pace must still be 3 seconds and 42 points,
// so a second resume may not speed up the clock.
const std::vector<Story> kStories{
    {{kOpenPanel, kPaused}, {kClosePanel, kPlaying}, {kOpenPanel, kPaused}, {kClosePanel, kPlaying}},
    {{"tap hm_btn", kPaused}, {"tap hmeno_Btn", kPlaying}},
    {{"tap walk_btn", kPausedInSilence}, {"tap vidNo_Btn", kPlaying}},
    {{"tap walk_btn; tap vid_Btn", kPausedInSilence}, {"background; foreground", kPlaying}},
    // The browser opened behind the game, which kept the focus.
    {{"tap walk_btn; tap vid_Btn", kPausedInSilence}, {"wait 2000", kPlaying}},
    {{"background", kPausedInSilence}, {"foreground", kPlaying}, {"foreground", kPlaying}},
    {{kOffline, kPausedInSilence}, {"network on", kPlaying}, {"network on", kPlaying}},
    {{"network off; wait 5; network on", kPlaying}},
    // One pause ends while another holds.
    {{kOpenPanel + "; background; foreground", kPaused}, {kClosePanel, kPlaying}},
    {{kOpenPanel + ";" + kOffline + "; network on", kPaused}, {kClosePanel, kPlaying}},
    {{"tap hm_btn; background; foreground", kPaused},
     {kOffline + "; network on", kPaused},
     {"tap hmeno_Btn", kPlaying}},
    {{"tap walk_btn; background; foreground", kPausedInSilence},
     {kOffline + "; network on", kPausedInSilence},
     {"tap vidNo_Btn", kPlaying}},
    {{kOffline + "; background; foreground", kPausedInSilence}, {"network on", kPlaying}},
    {{"background;" + kOffline + "; network on", kPausedInSilence}, {"foreground", kPlaying}},
    // Music that is switched off stays off.
    {{kOpenPanel + "; tap mute_bg.bg_snd;" + kClosePanel + "; background; foreground", kPlayingInSilence},
     {"tap walk_btn; tap vidNo_Btn;" + kOffline + "; network on", kPlayingInSilence},
     {kOpenPanel + "; tap mute_bg.bg_snd;" + kClosePanel, kPlaying}},
    // Leaving and coming back.
    {{"tap hm_btn; tap hmeyes_Btn; tap lmc.m1; settle", kPausedInSilence}, {"tap loadbtn", kPlaying}},
    {{"tap hm_btn; tap hmeyes_Btn; tap lmc.m2; settle; tap play_btn", kPlaying}},
};

TEST(Pauses, ClockScoreAndMusicFollowEveryPauseAndOverlap) {
  for (const bool android : {false, true}) {
    for (const Story& story : kStories) {
      Game game({.android = android});
      game.newGame(1);
      ASSERT_EQ(paceOf(game), kPlaying);
      for (const auto& [commands, pace] : story) {
        game.run(commands);
        EXPECT_EQ(paceOf(game), pace) << "after " << commands << ", in the story that begins " << story[0].first;
      }
    }
  }
}

TEST(Pauses, TheExitConfirmOnlySilences) {
  Game game;
  game.newGame(1);
  game.run("key back");
  // The counters run on behind this dialog, and answering exNo does not bring the music back.
  EXPECT_EQ(paceOf(game), kPlayingInSilence);
  game.run("tap exNo");
  EXPECT_EQ(paceOf(game), kPlayingInSilence);
}

TEST(Pauses, AnOutageBeforeAnyGameIsForgotten) {
  Game game;
  game.openLevel(1);
  game.run(kOffline);
  EXPECT_FALSE(game.canTap("play_btn"));
  // The outage came before play began, so once the game runs, a trip to the background and back
  // must leave no pause over from it.
  game.run("network on; tap play_btn; background; foreground");
  EXPECT_EQ(paceOf(game), kPlaying);
}

TEST(Pauses, PlayGoesOnWithNoInterfacesAndNoBrowser) {
  Game game;
  game.driver().system.interfaces.clear();
  game.driver().system.hasBrowser = false;
  game.newGame(1);
  // With nothing to open, vid_Btn has to lead straight back to play just as vidNo_Btn does; in the
  // stories above it leaves the game paused.
  for (const char* answer : {"vidNo_Btn", "vid_Btn"}) {
    game.tap(std::string("walk_btn ") + answer);
    EXPECT_EQ(paceOf(game), kPlaying) << answer;
  }
}

TEST(Pauses, AFinishedLevelEarnsNoMoreWhateverHappensOnTheWayOut) {
  constexpr int kHall = 6;
  constexpr int kCaptainsKey = 34;
  for (const std::string& meanwhile :
       std::vector<std::string>{"wait 10", "background; wait 1000; foreground", kOffline + "; network on"}) {
    Game game;
    game.resumeFrom(1, {{"lastFrame", kHall}, {"array", {kCaptainsKey}}, {"score", 700}});
    game.tap("dor.d4 md34");
    // Uses run and not tap, because tap would settle the game and pass the moment that the loop
    // below looks for.
    game.run("tap mc");
    while (game.get("gameStatus") != true) game.run("wait 50");  // the moment the level is done
    // Copied at the first look that finds gameStatus true, with looks 50 ms apart. The total on
    // the end page must still equal it after the interruption and 15 more seconds.
    const int score = game.level().state().score;
    game.run(meanwhile);
    game.run("wait 15000");
    ASSERT_TRUE(game.level().onEndPage());
    EXPECT_EQ(game.level().clip()["total_txt"].text, std::to_string(score)) << meanwhile;
  }
}

TEST(Pauses, AReplayedGameRunsLikeANewOne) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", 6}, {"c10_hitted", true}, {"gameStatus", true}, {"score", 1234}});
  EXPECT_EQ(game.level().clip()["total_txt"].text, "1234");
  // Showing the end page of a finished save also removes the save.
  EXPECT_FALSE(exists(game.storeFile(1)));
  EXPECT_EQ(paceOf(game), kPausedInSilence);
  game.run("tap again_btn; tap next_btns; expect get score = 0");
  EXPECT_EQ(paceOf(game), kPlaying);
  game.run(kOffline + "; network on");
  EXPECT_EQ(paceOf(game), kPlaying);
}

TEST(Pauses, TheCountdownStartsOverAndTheClockPassesAnHundredMinutes) {
  Game game;
  // Three seconds take timeCnt from 2 past its end to 479, and 5998 + 3 = 6001 seconds read as 100
  // minutes and 1 second.
  game.resumeFrom(1, {{"lastFrame", 4}, {"timeCnt", 2}, {"timerunss", 5998}});
  game.run("wait 3000; expect get timeCnt = 479");
  EXPECT_EQ(game.level().clip()["timer_txt"].text, "100:01");
}

TEST(SoundPanel, ShowsTheLevelsRealFlagsWhichHoldBackMusicAndEffects) {
  for (const std::string soundSwitch : {"mute_bg.bg_snd", "mute_bg.e_snd"}) {
    for (const int level : {1, 3}) {
      const bool staysOff = level == 3;  // the other levels switch the sound back on for a new game
      Game game;
      game.openLevel(level);
      game.tap("mute_btn " + soundSwitch + " cls play_btn");
      game.driver().audio.lastEffect.clear();
      game.tap("Right_btn mute_btn");
      EXPECT_EQ(game.run("frame " + soundSwitch), staysOff ? "2" : "1");
      // Either switch silences the music where it stays off, but effects fall silent only with
      // e_snd.
      EXPECT_EQ(game.driver().audio.music.empty(), staysOff);
      EXPECT_EQ(game.driver().audio.lastEffect.empty(), staysOff && soundSwitch == "mute_bg.e_snd");
    }
  }
}

}  // namespace
